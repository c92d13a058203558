// "Show Orbit": every satellite of the list on the geostationary arc, in a
// window of its own. With the dish's place entered (and remembered for the
// next start), each label shows where the satellite stands in the dish's
// sky, and those below its horizon are greyed. A click selects the
// satellite in the tree.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "picture_host.h"
#include "picture_view.h"
#include "pictures/orbit_picture.h"

class QLabel;
class QLineEdit;
class QScrollArea;

namespace orbilog {

class SatelliteModel;

class OrbitView : public PictureView {
  Q_OBJECT
 public:
  OrbitView(QWidget* parent, const SatelliteTree& tree, std::function<void(NodeRef)> select);

  void setDish(std::optional<Place> dish);
  // Lays the list out again: at once when shown, else when next shown.
  void invalidate();
  const OrbitScene& scene();
  PictureStyle style() const;

  std::vector<std::size_t> itemsInOrder() override;
  QRectF boxOf(std::size_t row) override;
  QString nameOf(std::size_t row) override;
  QString descriptionOf(std::size_t row) override;
  // The orbit follows no selection.
  std::optional<std::size_t> selectedItem() override { return std::nullopt; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  std::optional<std::size_t> itemAt(const QPointF& at) override;
  QString captionOf(std::size_t row) override;
  void choose(std::size_t row) override;

 private:
  void rebuild();

  const SatelliteTree& tree_;
  std::function<void(NodeRef)> select_;
  std::optional<Place> dish_;
  OrbitScene scene_;
  bool dirty_ = true;
  bool pending_ = false;
};

class OrbitWindow : public QWidget {
  Q_OBJECT
 public:
  OrbitWindow(QWidget* window, SatelliteModel& model, const SatelliteTree& tree, PictureHost host);

  OrbitView* view() const { return view_; }
  QLineEdit* latitude() const { return latitude_; }
  QLineEdit* longitude() const { return longitude_; }
  void refresh();
  void savePicture();

 private:
  void placeEdited();

  PictureHost host_;
  QLineEdit* latitude_;
  QLineEdit* longitude_;
  QLabel* placeNote_;
  QScrollArea* scroll_;
  OrbitView* view_;
  int fromFoot_ = 0;  // how far the view is scrolled up from the arc
};

}  // namespace orbilog
