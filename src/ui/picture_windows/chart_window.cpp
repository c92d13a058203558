/*
 * Draws the transponders of the satellite selected in the tree as a chart, and hosts that chart in
 * a window that can save it as a picture. Changes only mark the cached scene stale; the next call
 * to scene() builds it anew, and painting, hit tests, reading order and spoken text all work from
 * that one scene. A row is an index into the satellite's Children throughout, and is paired with
 * the current satellite to name a node. The window passes on changes of the model and of the
 * marks, and marks the scene stale whenever it is shown.
 */
#include "chart_window.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "pictures/byte_text.h"
#include "rules/band.h"
#include "rules/polarity.h"
#include "ui/base/tool_window.h"
#include "ui/model/list_marks.h"
#include "ui/model/satellite_model.h"

namespace orbilog {
namespace {

// The magnitude is taken, so a rate stored as negative still gives a positive width: 27500 and
// -27500 both become 27.5 before kOccupiedPerSymbol is applied.
QString WidthText(const TTpRecord& tp) {
  //: %1 is the width the transponder takes on the band, in MHz
  return ChartView::tr("%1 MHz wide")
      .arg(std::fabs(static_cast<double>(tp.SymbolRate)) / 1000.0 * kOccupiedPerSymbol, 0, 'f', 1);
}

}  // namespace

ChartView::ChartView(QWidget* parent, ListMarks& marks, std::function<NodeRef()> selected,
                     std::function<void(NodeRef)> select)
    : PictureView(parent),
      marks_(marks),
      selected_(std::move(selected)),
      select_(std::move(select)) {
  setMinimumSize(360, 220);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ChartView::invalidate() {
  dirty_ = true;
  update();
}

const ChartScene& ChartView::scene() {
  if (!dirty_)
    return scene_;
  // Cleared before the build, so that a nested call to scene() would return the cached scene
  // rather than build again without end.
  dirty_ = false;
  SatNode* sat = current();
  if (sat == nullptr) {
    scene_ = ChartScene{};
  } else {
    std::vector<char> flagged(sat->Children.size());
    for (std::size_t row = 0; row < flagged.size(); ++row)
      flagged[row] = marks_.mark(NodeRef{sat, static_cast<int>(row)}) != NodeMarks::Mark::None;
    // A transponder index of -1 names the satellite itself. Only Mark::Own counts for it, while a
    // transponder is flagged by any mark other than None.
    const bool own = marks_.mark(NodeRef{sat, -1}) == NodeMarks::Mark::Own;
    scene_ = MakeChartScene(*sat, std::move(flagged), own);
    // With the satellite itself selected the chart is the same, but no bar is set as the selected
    // one here.
    const NodeRef node = selected_();
    if (node.isTransponder())
      scene_.Selected = static_cast<std::size_t>(node.Tp);
  }
  // The bar under the cursor may be another one now; the next move tells.
  forgetHover();
  return scene_;
}

PictureStyle ChartView::style() const {
  return StyleFrom(palette(), font());
}

void ChartView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const PictureStyle look = style();
  PaintChart(painter, size(), scene(), look, hovered());
  paintFocusMark(painter, look.Text);
}

// The scene stays valid: the size is no part of it, but is handed to PaintChart, TransponderAt and
// BarBox at each call. Only the hovered bar may have moved away from the cursor.
void ChartView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  forgetHover();
}

// The hit test reads the cached scene, the check after it the satellite as it is now. A row past
// the end of Children is dropped here, since callers go on to use it as an index.
std::optional<std::size_t> ChartView::itemAt(const QPointF& at) {
  const ChartScene& s = scene();
  std::optional<std::size_t> row = TransponderAt(s, size(), font(), at);
  SatNode* sat = current();
  if (row && (sat == nullptr || *row >= sat->Children.size()))
    return std::nullopt;
  return row;
}

// Left to right by centre frequency, sorted in a copy so that the scene keeps its own order. Low +
// High is twice the centre and orders the same: 10700 to 10740 gives 21440 and comes before 10720
// to 10760 with 21480. At equal centres horizontal comes first, and the stable sort leaves
// remaining ties in scene order.
std::vector<std::size_t> ChartView::itemsInOrder() {
  std::vector<ChartBar> bars = scene().Chart.Bars;
  std::stable_sort(bars.begin(), bars.end(), [](const ChartBar& a, const ChartBar& b) {
    const double left = a.Span.Low + a.Span.High, right = b.Span.Low + b.Span.High;
    return left != right ? left < right : a.Horizontal && !b.Horizontal;
  });
  std::vector<std::size_t> rows;
  SatNode* sat = current();
  for (const ChartBar& bar : bars) {
    if (sat != nullptr && bar.Transponder < sat->Children.size())
      rows.push_back(bar.Transponder);
  }
  return rows;
}

QRectF ChartView::boxOf(std::size_t row) {
  return BarBox(scene(), size(), font(), row);
}

QString ChartView::nameOf(std::size_t row) {
  return BytesToText(NodeRef{current(), static_cast<int>(row)}.text());
}

// Where the bar stands, in words: its band and, with a universal LNB, which
// of its halves; its polarisation; its width; and what the checks found.
QString ChartView::descriptionOf(std::size_t row) {
  const ChartScene& s = scene();
  const NodeRef node{current(), static_cast<int>(row)};
  // The record is read without a check, so row must be a transponder of the current satellite, as
  // the rows from itemsInOrder() and itemAt() are.
  const TTpRecord& tp = node.tp()->Record;
  const double mhz = tp.Freq;
  const QString band = BandName(s.Chart.SatelliteBand);
  QStringList parts;
  // Without a switch frequency the band is named whole. A frequency equal to the switch counts as
  // high band: with a switch at 11700, 11699 is low and 11700 high.
  if (!s.Chart.Switch)
    //: %1 is the band's name: C, Ku or Ka
    parts << tr("%1 band").arg(band);
  else if (mhz < *s.Chart.Switch)
    //: %1 is the band's name: C, Ku or Ka
    parts << tr("%1 band, low band").arg(band);
  else
    //: %1 is the band's name: C, Ku or Ka
    parts << tr("%1 band, high band").arg(band);
  // Both ends of a range belong to it, and one matching range is enough. With no ranges at all the
  // transponder counts as out of reach.
  const bool reached =
      std::any_of(s.Chart.Reachable.begin(), s.Chart.Reachable.end(),
                  [&](const FrequencyRange& r) { return r.Low <= mhz && mhz <= r.High; });
  if (!reached)
    parts << tr("outside what the LNB brings into the tuner");
  parts << (IsHorizontal(tp.Polarity) ? tr("horizontal") : tr("vertical"));
  parts << WidthText(tp);
  const QString findings = marks_.tooltip(node);
  if (!findings.isEmpty())
    parts << findings;
  return parts.join(", ");
}

QString ChartView::captionOf(std::size_t row) {
  SatNode* sat = current();
  const NodeRef node{sat, static_cast<int>(row)};
  QString text = BytesToText(node.text()) + "\n" + WidthText(node.tp()->Record);
  const QString findings = marks_.tooltip(node);
  if (!findings.isEmpty())
    text += "\n" + findings;
  return text;
}

// The scene is not touched here; the bar is marked as selected once the view is invalidated and
// the scene asks selected_() again.
void ChartView::choose(std::size_t row) {
  select_(NodeRef{current(), static_cast<int>(row)});
}

ChartWindow::ChartWindow(QWidget* window, SatelliteModel& model, ListMarks& marks,
                         std::function<NodeRef()> selected, PictureHost host)
    : QWidget(window, Qt::Window), host_(std::move(host)) {
  setWindowTitle(tr("Transponder Chart"));
  // host has been moved from by now, so the callback must come from host_.
  view_ = new ChartView(this, marks, std::move(selected), host_.Select);
  auto* save = new QPushButton(tr("Save Picture..."), this);
  save->setObjectName("savePicture");
  connect(save, &QPushButton::clicked, this, &ChartWindow::savePicture);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(save);
  AddCloseKeys(this, buttons);
  auto* column = new QVBoxLayout(this);
  column->addWidget(view_, 1);
  column->addLayout(buttons);
  FollowChanges(model, this, [this] { refresh(); });
  // Having this window as context ends the connection when the window is destroyed, so the lambda
  // cannot run on a dead one.
  connect(&marks, &ListMarks::changed, this, [this] { refresh(); });
  resize(900, 420);
}

void ChartWindow::refresh() {
  view_->invalidate();
}

void ChartWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  refresh();
}

void ChartWindow::savePicture() {
  // The picture is of the satellite, not of what the tree selects in it.
  ChartScene scene = view_->scene();
  // Cleared in a copy, so the bar stays marked in the view.
  scene.Selected.reset();
  const PictureStyle style = view_->style();
  // The view's own size gives the saved picture the proportions seen on the screen. The paint
  // function captures these locals by reference and may be used only until savePicture() returns.
  const QSize size = view_->size();
  AskAndSavePicture(
      host_, "chart.png", size, [&](QPainter& painter) { PaintChart(painter, size, scene, style); },
      windowTitle());
}

}  // namespace orbilog
