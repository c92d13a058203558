/*
 * Lays out the satellites of the list as labels over the orbit's arc in a scrolling view, and
 * works out their look angles once a dish place is entered. Edits of the place and changes to the
 * list end in OrbitView::invalidate(), which queues one rebuild; that sets the view's height from
 * the new scene, and the scroll bar keeps its distance from the foot. A row is a satellite's index
 * in the tree. The view holds the tree by reference, so the tree must outlive it.
 */
#include "orbit_window.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "data/number_conversion.h"
#include "pictures/byte_text.h"
#include "rules/position.h"
#include "ui/base/dish_place.h"
#include "ui/base/tool_window.h"
#include "ui/model/satellite_model.h"

namespace orbilog {
namespace {

// Below the horizon is always said; above it only when sayAbove is set, as the spoken description
// does and the hover caption does not. A free function has no tr() of its own, so the translation
// context is named in each call.
QString AnglesCaption(const Place& dish, double position, bool sayAbove = false) {
  const LookAngles a = LookAnglesFrom(dish, position);
  //: The dish's look angles to a satellite, in degrees
  QString text = QCoreApplication::translate("OrbitWindow", "azimuth %1°, elevation %2°, skew %3°")
                     .arg(a.Azimuth, 0, 'f', 1)
                     .arg(a.Elevation, 0, 'f', 1)
                     .arg(a.Skew, 0, 'f', 1);
  //: %1 is the look angles
  if (!a.AboveHorizon)
    return QCoreApplication::translate("OrbitWindow", "%1: below the horizon").arg(text);
  //: %1 is the look angles
  return sayAbove ? QCoreApplication::translate("OrbitWindow", "%1: above the horizon").arg(text)
                  : text;
}

}  // namespace

OrbitView::OrbitView(QWidget* parent, const SatelliteTree& tree,
                     std::function<void(NodeRef)> select)
    : PictureView(parent), tree_(tree), select_(std::move(select)) {}

void OrbitView::setDish(std::optional<Place> dish) {
  dish_ = dish;
  invalidate();
}

void OrbitView::invalidate() {
  dirty_ = true;
  // Many changes in a row (an import, an update) lay out once.
  if (!pending_) {
    pending_ = true;
    // Queued, so it runs from the event loop after the present handler has returned; pending_
    // keeps further calls from posting more until then. Qt drops the call if the view is destroyed
    // first.
    QMetaObject::invokeMethod(this, &OrbitView::rebuild, Qt::QueuedConnection);
  }
}

// The view is as high as its rows of labels; set here, not while painting.
void OrbitView::rebuild() {
  // Cleared before the layout, so that a change arriving during it can queue another rebuild.
  pending_ = false;
  // Nothing is laid out here for a hidden view; while dirty_ is still set, the next call to
  // scene() does it.
  if (!isVisible())
    return;
  // Rounded up so the last part of a pixel is not cut off: 612.2 needs 613.
  const int needed = static_cast<int>(std::ceil(scene().Height));
  // A new height can resize the view, and resizeEvent() queues another rebuild. The comparison
  // ends that round as soon as the height needed stays the same.
  if (minimumHeight() != needed)
    setMinimumHeight(needed);
  update();
}

const OrbitScene& OrbitView::scene() {
  // The width is compared too, because the labels are laid out for it: a scene made for 880 is not
  // reused at 1000, even if nothing has marked it stale yet.
  if (!dirty_ && scene_.Width == width())
    return scene_;
  dirty_ = false;
  // Inside the scroll area the parent is the viewport. Its height is used because the view's own
  // height is derived from the scene, and would feed back into the next layout.
  const double viewport = parentWidget() != nullptr ? parentWidget()->height() : height();
  scene_ = MakeOrbitScene(tree_, dish_, width(), viewport, font());
  forgetHover();
  return scene_;
}

PictureStyle OrbitView::style() const {
  return StyleFrom(palette(), font());
}

void OrbitView::paintEvent(QPaintEvent* event) {
  const OrbitScene& s = scene();
  QPainter painter(this);
  const PictureStyle look = style();
  PaintOrbit(painter, s, look, hovered(), QRectF(event->rect()));
  paintFocusMark(painter, look.Text);
}

// Marks the scene stale for a change of height as well, which the width check in scene() would not
// notice.
void OrbitView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  invalidate();
}

// Labels carry row numbers from the time of the layout, so they are checked against the tree's
// present count before anyone uses them as an index.
std::optional<std::size_t> OrbitView::itemAt(const QPointF& at) {
  std::optional<std::size_t> row = SatelliteAt(scene(), at);
  if (row && *row >= tree_.satelliteCount())
    return std::nullopt;
  return row;
}

std::vector<std::size_t> OrbitView::itemsInOrder() {
  std::vector<std::size_t> rows;
  for (const OrbitLabel& label : scene().Labels) {
    if (label.Satellite < tree_.satelliteCount())
      rows.push_back(label.Satellite);
  }
  return rows;
}

// Looks the label up by its satellite, as a label's place in the scene need not be its row. A row
// without a label gives an empty rectangle.
QRectF OrbitView::boxOf(std::size_t row) {
  for (const OrbitLabel& label : scene().Labels) {
    if (label.Satellite == row)
      return label.Box;
  }
  return {};
}

QString OrbitView::nameOf(std::size_t row) {
  return BytesToText(tree_.satellite(row).Record.Name);
}

// The position, and with a dish's place, where it stands in its sky.
QString OrbitView::descriptionOf(std::size_t row) {
  const TSatRecord& sat = tree_.satellite(row).Record;
  QString text = SystemText(PositionText(sat.Longitude, IsWest(sat.West)));
  if (dish_)
    text += ", " + AnglesCaption(*dish_, PositionOf(sat), true);
  return text;
}

QString OrbitView::captionOf(std::size_t row) {
  const TSatRecord& sat = tree_.satellite(row).Record;
  QString text = BytesToText(sat.Name) + "\n" +
                 SystemText(PositionText(sat.Longitude, IsWest(sat.West))) +
                 QString(", LNB %1/%2").arg(sat.LnbLow).arg(sat.LnbHigh);
  const QString ports = PortText(sat);
  if (!ports.isEmpty())
    text += "\n" + ports;
  if (dish_)
    text += "\n" + AnglesCaption(*dish_, PositionOf(sat));
  return text;
}

void OrbitView::choose(std::size_t row) {
  // NodeRef takes a mutable node while the view holds the tree as const; the view itself changes
  // nothing through the pointer. The -1 names the satellite rather than one of its transponders.
  select_(NodeRef{const_cast<SatNode*>(&tree_.satellite(row)), -1});
}

OrbitWindow::OrbitWindow(QWidget* window, SatelliteModel& model, const SatelliteTree& tree,
                         PictureHost host)
    : QWidget(window, Qt::Window), host_(std::move(host)) {
  setWindowTitle(tr("Orbit"));
  const DishChoice remembered = RememberedDish();
  latitude_ = new QLineEdit(remembered.Latitude, this);
  longitude_ = new QLineEdit(remembered.Longitude, this);
  latitude_->setObjectName("latitude");
  longitude_->setObjectName("longitude");
  latitude_->setPlaceholderText("52.52N");
  longitude_->setPlaceholderText("13.40E");
  for (QLineEdit* edit : {latitude_, longitude_}) {
    edit->setMaximumWidth(90);
    // textEdited is emitted for the user's typing but not for text set by the program, which is
    // why the constructor calls placeEdited() itself for the remembered place.
    connect(edit, &QLineEdit::textEdited, this, &OrbitWindow::placeEdited);
  }
  placeNote_ = new QLabel(this);
  auto* save = new QPushButton(tr("Save Picture..."), this);
  save->setObjectName("savePicture");
  connect(save, &QPushButton::clicked, this, &OrbitWindow::savePicture);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(tr("Dish latitude"), this));
  top->addWidget(latitude_);
  top->addWidget(new QLabel(tr("longitude"), this));
  top->addWidget(longitude_);
  top->addWidget(placeNote_, 1);
  top->addWidget(save);
  AddCloseKeys(this, top);
  view_ = new OrbitView(this, tree, host_.Select);
  scroll_ = new QScrollArea(this);
  scroll_->setWidget(view_);
  // The view takes the viewport's width, while the minimum height set in rebuild() makes it taller
  // than the viewport and so gives something to scroll.
  scroll_->setWidgetResizable(true);
  // Tab goes straight to the satellites; the keys that scroll move among them.
  scroll_->setFocusPolicy(Qt::NoFocus);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The arc is at the foot of the picture, its labels stacked above it: the
  // view opens at the foot and keeps its distance from it as the stack of a
  // changing list grows or shrinks.
  QScrollBar* bar = scroll_->verticalScrollBar();
  // At 350 of 400 the distance from the foot is 50; when the maximum grows to 500 the bar goes to
  // 450. With the initial 0 it follows the maximum itself. A distance longer than the new range
  // stops at the top.
  connect(bar, &QScrollBar::rangeChanged, this,
          [this, bar](int, int maximum) { bar->setValue(maximum - fromFoot_); });
  connect(bar, &QScrollBar::valueChanged, this,
          [this, bar](int value) { fromFoot_ = bar->maximum() - value; });
  auto* column = new QVBoxLayout(this);
  column->addLayout(top);
  column->addWidget(scroll_, 1);
  FollowChanges(model, this, [this] { refresh(); });
  resize(1000, 480);
  // Comes last, as it uses placeNote_ and view_, which must exist by now.
  placeEdited();
}

void OrbitWindow::refresh() {
  view_->invalidate();
}

void OrbitWindow::placeEdited() {
  const std::optional<Place> dish = PlaceFromFields(latitude_->text(), longitude_->text());
  const bool empty =
      latitude_->text().trimmed().isEmpty() && longitude_->text().trimmed().isEmpty();
  // Text that is not a place is not remembered, so half-typed input leaves the last good place
  // stored. Emptying both fields is remembered, and so clears it.
  if (dish || empty)
    RememberDishPlace(latitude_->text(), longitude_->text());
  placeNote_->setText(dish || empty ? QString() : tr("a place such as 52.52N and 13.40E"));
  // Input that does not parse passes no dish, so the angles go away until the fields hold a place
  // again.
  view_->setDish(dish);
}

void OrbitWindow::savePicture() {
  // A copy, so the picture saved stays the same if the list changes and the view lays out anew in
  // the meantime.
  const OrbitScene scene = view_->scene();
  const PictureStyle style = view_->style();
  // Refused before a file is asked for: one too large could never be made.
  QSize size;
  // Set only after PictureSize() has returned: an exception that Guard catches leaves it false,
  // and size is then not used.
  bool fits = false;
  host_.Guard([&] {
    size = PictureSize(scene.Width, scene.Height);
    fits = true;
  });
  if (!fits)
    return;
  AskAndSavePicture(
      host_, "orbit.png", size, [&](QPainter& painter) { PaintOrbit(painter, scene, style); },
      windowTitle());
}

}  // namespace orbilog
