/*
 * Paints one satellite's transponders as bars over a frequency axis and finds the bar under a
 * point. MakeChartScene gathers what a paint needs, and FrameOf derives the inner geometry from
 * nothing but the picture's size and the font. PaintChart, BarBox and TransponderAt each call
 * FrameOf afresh, so they agree only when given the same size and font. Bars above the axis are
 * horizontal, those below it vertical.
 */
#include "chart_picture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "byte_text.h"
#include "data/number_conversion.h"
#include "rules/lnb.h"
#include "rules/polarity.h"
#include "rules/position.h"

namespace orbilog {
namespace {

constexpr double kMargin = 8;
constexpr double kSideLabels = 22;  // room for "H" and "V" left of the axis

QString TitleOf(const SatNode& sat) {
  const TSatRecord& r = sat.Record;
  std::size_t horizontal = 0;
  for (const TpNode& tp : sat.Children)
    horizontal += IsHorizontal(tp.Record.Polarity) ? 1u : 0u;
  // Whatever IsHorizontal does not claim is counted as vertical below, so the two counts add up to
  // the total.
  const LocalOscillators los = OscillatorsOf(r);
  QString lnb = los.Count == 2 ? QString("LNB %1/%2").arg(los.Lo[0]).arg(los.Lo[1])
                               : QString("LNB %1").arg(los.Lo[0]);
  return QString("%1   %2   %3   %4 transponders: %5 H, %6 V")
      .arg(BytesToText(sat.text()), SystemText(PositionText(r.Longitude, IsWest(r.West))), lnb)
      .arg(sat.Children.size())
      .arg(horizontal)
      .arg(sat.Children.size() - horizontal);
}

// A step between labelled frequencies that leaves each label room.
double TickStep(double span, double width) {
  // About one label per 64 pixels, but never fewer than two steps. A span of 2050 on 640 pixels
  // allows 10 steps: 200 would give 10.25, so 250 is taken.
  const double most = std::max(2.0, width / 64.0);
  for (double step : {10.0, 20.0, 25.0, 50.0, 100.0, 200.0, 250.0, 500.0, 1000.0, 2000.0}) {
    if (span / step <= most)
      return step;
  }
  // Past the table, the next power of ten that fits: a span of 30000 with 10 steps allowed needs
  // 3000, which gives 10000.
  return std::pow(10.0, std::ceil(std::log10(span / most)));
}

void PaintScale(QPainter& p, const ChartScene& scene, const ChartFrame& f, const QSizeF& size,
                const PictureStyle& style) {
  const QFontMetricsF metrics(style.Font);
  const FrequencyRange& axis = scene.Chart.Axis;
  const double step = TickStep(axis.High - axis.Low, f.Width);
  const QColor grid = Opaque(style.Faint, style.Background);
  const double bottom = f.AxisY + f.BarHeight;
  // Starts at the first multiple of step inside the axis: from 10700 with a step of 250 that is
  // 10750.
  for (double tick = std::ceil(axis.Low / step) * step; tick <= axis.High; tick += step) {
    const double x = f.Left + ChartX(scene.Chart, tick, f.Width);
    // A pen of width 0 is cosmetic in Qt: one pixel wide however the painter is scaled.
    p.setPen(QPen(grid, 0, Qt::DotLine));
    p.drawLine(QPointF(x, f.Top), QPointF(x, bottom));
    const QString label = QString::number(tick, 'f', 0);
    const double w = metrics.horizontalAdvance(label);
    // Centred on its line, but pushed inwards at the picture's edges. The inner max keeps the
    // upper bound from falling below 0 in a picture narrower than the label, which std::clamp does
    // not allow.
    const double left = std::clamp(x - w / 2, 0.0, std::max(0.0, size.width() - w));
    p.setPen(style.Text);
    p.drawText(QPointF(left, f.ScaleY), label);
  }
  p.setPen(QPen(style.Text, 1));
  p.drawLine(QPointF(f.Left, f.AxisY), QPointF(f.Left + f.Width, f.AxisY));
  p.drawText(QPointF(kMargin, f.AxisY - f.BarHeight / 2 + metrics.ascent() / 2), "H");
  p.drawText(QPointF(kMargin, f.AxisY + f.BarHeight / 2 + metrics.ascent() / 2), "V");
  const QString unit = "MHz";
  p.drawText(QPointF(size.width() - kMargin - metrics.horizontalAdvance(unit),
                     f.ScaleY + metrics.height()),
             unit);
}

void PaintReach(QPainter& p, const ChartScene& scene, const ChartFrame& f,
                const PictureStyle& style) {
  const double bottom = f.AxisY + f.BarHeight;
  for (const FrequencyRange& range : scene.Chart.Reachable) {
    const double x1 = f.Left + ChartX(scene.Chart, range.Low, f.Width);
    const double x2 = f.Left + ChartX(scene.Chart, range.High, f.Width);
    // Runs over the full height, behind the bars of both polarities.
    p.fillRect(QRectF(x1, f.Top, x2 - x1, bottom - f.Top), Opaque(style.Reach, style.Background));
  }
  if (!scene.Chart.Switch)
    return;
  const double x = f.Left + ChartX(scene.Chart, *scene.Chart.Switch, f.Width);
  p.setPen(QPen(style.Text, 1, Qt::DashLine));
  p.drawLine(QPointF(x, f.Top), QPointF(x, bottom));
  const QFontMetricsF metrics(style.Font);
  p.drawText(QPointF(x + 3, f.Top + metrics.ascent()), "22 kHz switch");
}

QRectF BarRect(const ChartScene& scene, const ChartFrame& f, const ChartBar& bar) {
  const double x1 = f.Left + ChartX(scene.Chart, bar.Span.Low, f.Width);
  const double x2 = f.Left + ChartX(scene.Chart, bar.Span.High, f.Width);
  // At least a pixel wide, so that a low symbol rate still shows.
  const double w = std::max(1.0, x2 - x1);
  // A widened bar grows evenly about its centre: 100 to 100.4 becomes 99.7 to 100.7, so the
  // frequency it marks does not shift.
  const double x = (x1 + x2) / 2 - w / 2;
  return bar.Horizontal ? QRectF(x, f.AxisY - f.BarHeight, w, f.BarHeight)
                        : QRectF(x, f.AxisY, w, f.BarHeight);
}

bool IsFlagged(const ChartScene& scene, const ChartBar& bar) {
  // Flagged may be shorter than the transponder rows, or empty; a row beyond its end counts as
  // having no findings.
  return bar.Transponder < scene.Flagged.size() && scene.Flagged[bar.Transponder] != 0;
}

QColor BarColour(const ChartScene& scene, const ChartBar& bar, const PictureStyle& style) {
  // A finding outranks the polarity's colour; which side of the axis the bar is on still tells the
  // polarity.
  QColor colour = IsFlagged(scene, bar) ? style.Warning
                  : bar.Horizontal      ? style.Horizontal
                                        : style.Vertical;
  colour.setAlphaF(kBarAlpha);
  return colour;
}

// Frequencies in the bars, turned upright, left out where a label would
// run into its neighbour's.
void PaintLabels(QPainter& p, const ChartScene& scene, const ChartFrame& f,
                 const PictureStyle& style) {
  const QFontMetricsF metrics(style.Font);
  const std::vector<ChartBar>& bars = scene.Chart.Bars;
  std::vector<std::size_t> order(bars.size());
  // Sorts indices rather than the bars, which belong to the scene. Going from low to high
  // frequency lets each label be checked against just the last one drawn on its side.
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return bars[a].Span.Low < bars[b].Span.Low; });
  // One right edge for each side of the axis, as labels above and below cannot meet. The start
  // value lets the first label on each side through.
  double lastRight[2] = {-1e9, -1e9};
  p.setPen(style.Text);
  for (std::size_t i : order) {
    const ChartBar& bar = bars[i];
    const QRectF rect = BarRect(scene, f, bar);
    const double centre = rect.center().x();
    // The text is turned, so its height is what it takes up along the axis. With a height of 12, a
    // label centred at 100 reaches 106, and the next is drawn from a centre of 113 on.
    const double half = metrics.height() / 2;
    double& last = lastRight[bar.Horizontal ? 0 : 1];
    if (centre - half < last + 1)
      continue;
    // Moved only for a label that is drawn, so one left out does not push out the next as well.
    last = centre + half;
    const QString label = QString::number(std::lround((bar.Span.Low + bar.Span.High) / 2));
    const double length = metrics.horizontalAdvance(label);
    p.save();
    // Reads bottom to top, the text's middle on the bar's centre line.
    const double x = centre + (metrics.ascent() - metrics.descent()) / 2;
    // Turned by -90 degrees, the text runs upwards from this point. Above the axis it starts 3
    // pixels over the bar; below, it starts its own length further down, so that its end stays 3
    // pixels clear of the bar.
    const double y = bar.Horizontal ? rect.top() - 3 : rect.bottom() + 3 + length;
    p.translate(x, y);
    p.rotate(-90);
    p.drawText(QPointF(0, 0), label);
    p.restore();
  }
}

void PaintBars(QPainter& p, const ChartScene& scene, const ChartFrame& f, const PictureStyle& style,
               std::optional<std::size_t> hovered) {
  // Fill, hatching and frames are separate passes, so that no bar filled later covers the marks of
  // one it overlaps.
  for (const ChartBar& bar : scene.Chart.Bars)
    p.fillRect(BarRect(scene, f, bar), BarColour(scene, bar, style));
  // A finding is hatched as well as coloured, for eyes that tell no hues.
  for (const ChartBar& bar : scene.Chart.Bars) {
    if (IsFlagged(scene, bar))
      p.fillRect(BarRect(scene, f, bar), QBrush(style.Text, Qt::BDiagPattern));
  }
  // The selected and the hovered bar framed, so that they stand out of an
  // overlap.
  for (const ChartBar& bar : scene.Chart.Bars) {
    // Both are optionals: an empty one equals no index, so nothing is framed for it.
    if (bar.Transponder == hovered || bar.Transponder == scene.Selected) {
      p.setPen(QPen(style.Text, 2));
      p.drawRect(BarRect(scene, f, bar));
    }
  }
}

}  // namespace

ChartScene MakeChartScene(const SatNode& sat, std::vector<char> flagged, bool satelliteFlagged) {
  ChartScene scene;
  scene.HasSatellite = true;
  scene.Title = TitleOf(sat);
  scene.Chart = LayOutChart(sat);
  // Selected stays empty here; a caller that wants a bar framed sets it on the scene afterwards.
  scene.Flagged = std::move(flagged);
  scene.SatelliteFlagged = satelliteFlagged;
  return scene;
}

ChartFrame FrameOf(const QSizeF& size, const QFont& font) {
  const QFontMetricsF metrics(font);
  ChartFrame f;
  f.Left = kMargin + kSideLabels;
  // At least 1, so that a very narrow picture does not give an axis of zero or negative width.
  f.Width = std::max(1.0, size.width() - f.Left - 2 * kMargin);
  f.Top = kMargin + metrics.height() + 6;
  // Leaves room for one more line beneath the frequency labels, where PaintScale writes the unit.
  f.ScaleY = size.height() - kMargin - metrics.height() - metrics.descent();
  const double bottom = f.ScaleY - metrics.ascent() - 4;
  f.AxisY = (f.Top + bottom) / 2;
  // Each half gives up the length of a five-digit upright label and 6 pixels of gaps. With Top at
  // 30, bottom at 330 and a label 35 long, the bars are 150 - 35 - 6 = 109 high.
  f.BarHeight = std::max(4.0, (bottom - f.Top) / 2 - metrics.horizontalAdvance("00000") - 6);
  return f;
}

void PaintChart(QPainter& painter, const QSizeF& size, const ChartScene& scene,
                const PictureStyle& style, std::optional<std::size_t> hovered) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setFont(style.Font);
  painter.fillRect(QRectF(QPointF(0, 0), size), style.Background);
  const QFontMetricsF metrics(style.Font);
  if (!scene.HasSatellite) {
    // With no satellite only this hint is painted, and this path has to restore the painter
    // itself.
    painter.setPen(style.Faint);
    painter.drawText(QRectF(QPointF(0, 0), size), Qt::AlignCenter,
                     "Select a satellite to see its transponders.");
    painter.restore();
    return;
  }
  // What the shading means, at the right; the title gives way to it.
  const QString reach = "what the LNB brings into the tuner";
  // The legend is placed from the right edge first, because the title's width is what remains to
  // the left of the swatch.
  const double right = size.width() - kMargin - metrics.horizontalAdvance(reach);
  const double swatch = right - metrics.height() - 2;
  painter.fillRect(QRectF(swatch, kMargin + 1, metrics.height() - 2, metrics.height() - 2),
                   style.Reach);
  painter.setPen(style.Text);
  painter.drawText(QPointF(right, kMargin + metrics.ascent()), reach);
  painter.setPen(scene.SatelliteFlagged ? style.Warning : style.Text);
  const QString title =
      metrics.elidedText(scene.Title, Qt::ElideRight, std::max(0.0, swatch - 12 - kMargin));
  painter.drawText(QPointF(kMargin, kMargin + metrics.ascent()), title);
  if (scene.SatelliteFlagged) {
    // Underlined with dashes too, so that the finding is not told by colour alone.
    const double y = kMargin + metrics.ascent() + metrics.underlinePos() + 1;
    painter.setPen(QPen(style.Warning, 1, Qt::DashLine));
    // Measured on the shortened title, so the line ends where the visible text does.
    painter.drawLine(QPointF(kMargin, y), QPointF(kMargin + metrics.horizontalAdvance(title), y));
  }
  const ChartFrame f = FrameOf(size, style.Font);
  // Back to front: the shading would cover the grid if it came later, and the labels come last so
  // that no bar hides them.
  PaintReach(painter, scene, f, style);
  PaintScale(painter, scene, f, size, style);
  PaintBars(painter, scene, f, style, hovered);
  PaintLabels(painter, scene, f, style);
  painter.restore();
}

QRectF BarBox(const ChartScene& scene, const QSizeF& size, const QFont& font,
              std::size_t transponder) {
  const ChartFrame f = FrameOf(size, font);
  for (const ChartBar& bar : scene.Chart.Bars) {
    if (bar.Transponder == transponder)
      return BarRect(scene, f, bar);
  }
  return {};
}

std::optional<std::size_t> TransponderAt(const ChartScene& scene, const QSizeF& size,
                                         const QFont& font, const QPointF& at) {
  if (!scene.HasSatellite)
    return std::nullopt;
  const ChartFrame f = FrameOf(size, font);
  // y grows downwards, so a smaller y is above the axis; a point exactly on the axis counts as
  // vertical.
  const bool horizontal = at.y() < f.AxisY;
  // Points up to 4 pixels past the bars' ends still hit; the labels beyond that do not.
  const double reach = f.BarHeight + 4;
  if (std::fabs(at.y() - f.AxisY) > reach)
    return std::nullopt;
  return BarAt(scene.Chart, at.x() - f.Left, f.Width, horizontal);
}

}  // namespace orbilog
