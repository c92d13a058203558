// A picture whose items a pointer picks: hovering one frames it and shows
// its caption as a tooltip, a click chooses it. The chart's bars and the
// orbit's labels are such items.
#pragma once

#include <QString>
#include <QWidget>
#include <optional>

namespace orbilog {

class PictureView : public QWidget {
  Q_OBJECT
 public:
  explicit PictureView(QWidget* parent);

  std::optional<std::size_t> hovered() const { return hovered_; }

 protected:
  // The item under a point of the widget, if any.
  virtual std::optional<std::size_t> itemAt(const QPointF& at) = 0;
  virtual QString captionOf(std::size_t item) = 0;
  virtual void choose(std::size_t item) = 0;
  // For when the items change: the next move tells what is under the cursor.
  void forgetHover() { hovered_.reset(); }

  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  std::optional<std::size_t> hovered_;
};

}  // namespace orbilog
