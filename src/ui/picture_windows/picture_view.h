// A picture whose items a pointer picks: hovering one frames it and shows
// its caption as a tooltip, a click chooses it. The chart's bars and the
// orbit's labels are such items. The keyboard reaches them too: Tab into
// the picture, the arrow keys go from item to item in reading order with a
// focus mark on the current one, Enter or Space chooses it; a screen reader
// meets them as the picture's children (picture_accessible.h).
#pragma once

#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

namespace orbilog {

class PictureView : public QWidget {
  Q_OBJECT
 public:
  explicit PictureView(QWidget* parent);

  std::optional<std::size_t> hovered() const { return hovered_; }

  // The items as a reader meets them, west to east or low to high.
  virtual std::vector<std::size_t> itemsInOrder() = 0;
  // Where an item stands in the widget.
  virtual QRectF boxOf(std::size_t item) = 0;
  // What a screen reader says of an item: the same as the tree, and the
  // rest of what the picture shows of it.
  virtual QString nameOf(std::size_t item) = 0;
  virtual QString descriptionOf(std::size_t item) = 0;
  // What the picture shows as a whole, for a screen reader; none by default.
  virtual QString summary() { return {}; }
  // The item the tree has selected, if any.
  virtual std::optional<std::size_t> selectedItem() = 0;

  // The item the keyboard is on, while it is one of the items.
  std::optional<std::size_t> currentItem();
  // Puts the keyboard on item and tells a screen reader.
  void focusItem(std::size_t item);
  // Chooses item as a click on it does.
  void chooseItem(std::size_t item) { choose(item); }

 protected:
  // The item under a point of the widget, if any.
  virtual std::optional<std::size_t> itemAt(const QPointF& at) = 0;
  virtual QString captionOf(std::size_t item) = 0;
  virtual void choose(std::size_t item) = 0;
  // For when the items change: the next move tells what is under the cursor.
  void forgetHover() { hovered_.reset(); }
  // Frames the current item while the picture has the focus; the picture
  // painted, a view calls it last.
  void paintFocusMark(QPainter& painter, const QColor& colour);

  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void step(int by, const std::vector<std::size_t>& order);
  // Tells a screen reader which item has the focus.
  void tellFocus();

  std::optional<std::size_t> hovered_;
  std::optional<std::size_t> current_;
};

}  // namespace orbilog
