// The transponder chart as a picture: what it shows of one satellite, how
// it is painted into a rectangle, and which transponder a point is on. The
// window, the export and the command line all paint through here, so they
// show the same.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>
#include <vector>

#include "picture_style.h"
#include "sky/band_chart.h"

class QPainter;

namespace orbilog {

// Everything a paint needs, copied out of the list: it stays valid however
// the list changes afterwards.
struct ChartScene {
  bool HasSatellite = false;
  QString Title;
  BandChart Chart;
  std::vector<char> Flagged;  // by transponder row: it has check findings
  bool SatelliteFlagged = false;
  std::optional<std::size_t> Selected;  // the transponder selected in the tree
};

// flagged holds, by transponder row, whether it has check findings.
ChartScene MakeChartScene(const SatNode& sat, std::vector<char> flagged, bool satelliteFlagged);

// The chart's inner parts in a picture of this size.
struct ChartFrame {
  double Left = 0;
  double Width = 0;  // of the axis
  double Top = 0;
  double AxisY = 0;
  double BarHeight = 0;
  double ScaleY = 0;  // baseline of the frequency labels
};
ChartFrame FrameOf(const QSizeF& size, const QFont& font);

void PaintChart(QPainter& painter, const QSizeF& size, const ChartScene& scene,
                const PictureStyle& style, std::optional<std::size_t> hovered = {});

// Where a transponder's bar stands in the picture; empty where it has none.
QRectF BarBox(const ChartScene& scene, const QSizeF& size, const QFont& font,
              std::size_t transponder);

// The transponder under a point of the picture: bars above the axis are the
// horizontal ones.
std::optional<std::size_t> TransponderAt(const ChartScene& scene, const QSizeF& size,
                                         const QFont& font, const QPointF& at);

}  // namespace orbilog
