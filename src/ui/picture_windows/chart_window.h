// "Show Chart": the transponders of the selected satellite on a frequency
// axis, in a window of its own beside the main window. It follows the
// selection and every change to the list; hovering a bar shows its
// transponder, a click selects it in the tree.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "picture_host.h"
#include "picture_view.h"
#include "pictures/chart_picture.h"

class QLabel;

namespace orbilog {

class ListMarks;
class SatelliteModel;

class ChartView : public PictureView {
  Q_OBJECT
 public:
  // selected gives the node selected in the tree: the chart is of its
  // satellite, and marks it where it is a transponder.
  ChartView(QWidget* parent, ListMarks& marks, std::function<NodeRef()> selected,
            std::function<void(NodeRef)> select);

  // Shows the list as it is now, at the next paint.
  void invalidate();
  const ChartScene& scene();
  PictureStyle style() const;

  QSize sizeHint() const override { return {880, 360}; }

  std::vector<std::size_t> itemsInOrder() override;
  QRectF boxOf(std::size_t row) override;
  QString nameOf(std::size_t row) override;
  QString descriptionOf(std::size_t row) override;
  QString summary() override { return scene().Title; }
  std::optional<std::size_t> selectedItem() override { return scene().Selected; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  std::optional<std::size_t> itemAt(const QPointF& at) override;
  QString captionOf(std::size_t row) override;
  void choose(std::size_t row) override;

 private:
  ListMarks& marks_;
  SatNode* current() const { return SatelliteByPosition(selected_()); }

  std::function<NodeRef()> selected_;
  std::function<void(NodeRef)> select_;
  ChartScene scene_;
  bool dirty_ = true;
};

class ChartWindow : public QWidget {
  Q_OBJECT
 public:
  ChartWindow(QWidget* window, SatelliteModel& model, ListMarks& marks,
              std::function<NodeRef()> selected, PictureHost host);

  ChartView* view() const { return view_; }
  void refresh();
  void savePicture();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  PictureHost host_;
  ChartView* view_;
};

}  // namespace orbilog
