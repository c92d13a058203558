/*
 * Lays satellites out as labels above a longitude axis, paints them, and finds the one under a
 * point. MakeOrbitScene measures the texts, has LayOutOrbit assign the rows and fixes each label's
 * box; painting and hit testing then work from the scene without the list. MarkX gives both of
 * them, and the layout, the same step from degrees to pixels. The scene keeps no font, so
 * PaintOrbit's style must carry the one used for the layout, or texts will not fit their boxes.
 */
#include "orbit_picture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "byte_text.h"
#include "data/number_conversion.h"
#include "rules/position.h"

namespace orbilog {
namespace {

constexpr double kMargin = 8;
constexpr double kSide = 24;      // room for "180W" beside the arc's ends
constexpr double kLeader = 14;    // between the arc and the lowest row
constexpr double kMarkSlack = 6;  // how near the arc a click picks a mark

// Heights follow from the font: a line of 14 pixels gives boxes of 32, rows of 36, a Top of 30 for
// the heading and a Scale of 28 below the arc. LabelWidth is a minimum that MakeOrbitScene
// replaces by the list's own width.
struct Metrics {
  explicit Metrics(const QFont& font) : Font(font), M(font) {
    Line = M.height();
    LabelWidth = M.averageCharWidth() * 12;
    BoxHeight = 2 * Line + 4;
    RowHeight = BoxHeight + 4;
    Top = kMargin + Line + 8;
    Scale = 6 + Line + kMargin;
  }
  QFont Font;
  QFontMetricsF M;
  double Line, LabelWidth, BoxHeight, RowHeight, Top, Scale;

  // A text's width as the sum of its characters' widths, kerning left out:
  // shaping each of thousands of names costs more than a long list's
  // whole layout may. The labels leave a few pixels to spare for it.
  double estimate(const QString& text) {
    // Filled on the first call, so a Metrics made just for painting never measures the 256
    // characters.
    if (Widths.empty()) {
      Widths.resize(256);
      for (int c = 0; c < 256; ++c)
        Widths[static_cast<std::size_t>(c)] = M.horizontalAdvance(QChar(c));
    }
    double width = 0;
    for (QChar c : text)
      width += c.unicode() < 256 ? Widths[c.unicode()] : M.horizontalAdvance(c);
    return width;
  }
  std::vector<double> Widths;
};

double AxisLeft() {
  return kSide;
}

double AxisWidth(double width) {
  // At least one pixel, since MakeOrbitScene divides by it: a picture 48 pixels wide or less would
  // otherwise leave zero or a negative width.
  return std::max(1.0, width - 2 * kSide);
}

double MarkX(double position, double width) {
  return AxisLeft() + OrbitX(position, AxisWidth(width));
}

// Ports 2 and 3 give "1.0:2 1.1:3". A port of 0 is left out, and an empty text tells LabelOf and
// PaintLabel that there is no badge.
QString Badge(const TSatRecord& sat) {
  QStringList parts;
  if (sat.Diseqc10Port > 0)
    parts << QString("1.0:%1").arg(sat.Diseqc10Port);
  if (sat.Diseqc11Port > 0)
    parts << QString("1.1:%1").arg(sat.Diseqc11Port);
  return parts.join(' ');
}

QString AnglesText(const LookAngles& a) {
  return QString("az %1  el %2").arg(a.Azimuth, 0, 'f', 1).arg(a.Elevation, 0, 'f', 1);
}

// The sign becomes a letter: a latitude of -33.87 reads "33.87S". Zero counts as north or east.
QString PlaceText(const Place& dish) {
  auto part = [](double value, char plus, char minus) {
    return QString::number(std::fabs(value), 'f', 2) + QChar(value < 0 ? minus : plus);
  };
  return part(dish.Latitude, 'N', 'S') + " " + part(dish.Longitude, 'E', 'W');
}

OrbitLabel LabelOf(const SatNode& sat, const OrbitMark& mark, const std::optional<Place>& dish,
                   Metrics& m) {
  OrbitLabel label;
  label.Satellite = mark.Satellite;
  label.Position = mark.Position;
  label.Badge = Badge(sat.Record);
  label.SatelliteBand = BandOf(sat);
  const double badge = label.Badge.isEmpty() ? 0 : m.estimate(label.Badge) + 10;
  // What the name may take: a label 120 wide with a badge estimated at 40 leaves 120 - 8 - 50 = 62
  // pixels.
  const double room = m.LabelWidth - 8 - badge;
  label.Name = BytesToText(sat.text());
  // Eliding shapes the text, which is slow, so it is done just for names whose estimate is too
  // wide.
  if (m.estimate(label.Name) > room)
    label.Name = m.M.elidedText(label.Name, Qt::ElideRight, room);
  if (dish) {
    const LookAngles angles = LookAnglesFrom(*dish, mark.Position);
    label.Detail = AnglesText(angles);
    label.BelowHorizon = !angles.AboveHorizon;
  } else {
    label.Detail = SystemText(PositionText(sat.Record.Longitude, IsWest(sat.Record.West)));
  }
  return label;
}

void PaintArc(QPainter& p, const OrbitScene& scene, const PictureStyle& style, const Metrics& m) {
  const double left = AxisLeft();
  const double right = left + AxisWidth(scene.Width);
  p.setPen(QPen(style.Faint, 1));
  p.drawLine(QPointF(left, scene.ArcY), QPointF(right, scene.ArcY));
  if (scene.Dish) {
    // The part of the arc above the dish's horizon, drawn bold.
    p.setPen(QPen(style.Text, 3));
    std::optional<double> from;
    // Half-degree steps counted in whole tenths, so no rounding error builds up and the last step
    // is exactly 180.
    for (int tenth = -1800; tenth <= 1800; tenth += 5) {
      const double lon = tenth / 10.0;
      const bool up = LookAnglesFrom(*scene.Dish, lon).AboveHorizon;
      if (up && !from)
        from = lon;
      // A visible stretch ends at the sample before the first one below the horizon, or at 180 if
      // still up. Up from -30 to 45.5 and down at 46 draws -30 to 45.5. A stretch across 180 is
      // drawn as two pieces, one at each end of the arc.
      if ((!up || tenth == 1800) && from) {
        p.drawLine(QPointF(MarkX(*from, scene.Width), scene.ArcY),
                   QPointF(MarkX(up ? lon : lon - 0.5, scene.Width), scene.ArcY));
        from.reset();
      }
    }
  }
  for (int degrees = -180; degrees <= 180; degrees += 10) {
    const double x = MarkX(degrees, scene.Width);
    const bool major = degrees % 30 == 0;
    p.setPen(QPen(major ? style.Text : style.Faint, 1));
    p.drawLine(QPointF(x, scene.ArcY), QPointF(x, scene.ArcY + (major ? 5 : 3)));
    if (!major)
      continue;
    const QString text =
        degrees == 0 ? "0" : QString("%1%2").arg(std::abs(degrees)).arg(degrees < 0 ? 'W' : 'E');
    const double w = m.M.horizontalAdvance(text);
    p.drawText(QPointF(x - w / 2, scene.ArcY + 6 + m.M.ascent()), text);
  }
}

void PaintHeading(QPainter& p, const OrbitScene& scene, const PictureStyle& style,
                  const Metrics& m) {
  QString title = QString("%1 satellites").arg(scene.Labels.size());
  if (scene.Dish)
    title += QString(", seen from %1").arg(PlaceText(*scene.Dish));
  p.setPen(style.Text);
  const double baseline = kMargin + m.M.ascent();
  p.drawText(QPointF(kMargin, baseline), title);
  // The legend, right-aligned: a swatch a band, then what a badge says.
  const QString badges = "badge: DiSEqC version:port";
  double x = scene.Width - kMargin - m.M.horizontalAdvance(badges);
  p.drawText(QPointF(x, baseline), badges);
  // x moves leftward from the badge text, so the bands are taken in reverse and read C, Ku, Ka on
  // the picture.
  for (Band band : {Band::Ka, Band::Ku, Band::C}) {
    const QString name = BandName(band);
    x -= m.M.horizontalAdvance(name) + 24;
    p.fillRect(QRectF(x, kMargin + 2, m.Line - 4, m.Line - 4), style.bandColour(band));
    p.setPen(style.Text);
    p.drawText(QPointF(x + m.Line, baseline), name);
  }
}

void PaintLabel(QPainter& p, const OrbitLabel& label, const PictureStyle& style, const Metrics& m,
                bool hovered) {
  const QColor band =
      label.BelowHorizon ? style.BelowHorizon : style.bandColour(label.SatelliteBand);
  const QColor text = label.BelowHorizon ? style.BelowHorizon : style.Text;
  // The frame as two fills, which take the raster engine's fast path.
  const double frame = hovered ? 2 : 1;
  p.fillRect(label.Box, hovered ? style.Text : band);
  // The inner fill leaves 1 pixel of the first fill showing as the frame, or 2 when hovered. The
  // band's strip must come after it, or it would be covered.
  p.fillRect(label.Box.adjusted(frame, frame, -frame, -frame), style.Background);
  p.fillRect(QRectF(label.Box.left(), label.Box.top(), 3, label.Box.height()), band);
  const double x = label.Box.left() + 6;
  const double first = label.Box.top() + 2 + m.M.ascent();
  p.setPen(text);
  p.drawText(QPointF(x, first), label.Name);
  p.setPen(label.BelowHorizon ? style.BelowHorizon : style.Faint);
  p.drawText(QPointF(x, first + m.Line), label.Detail);
  if (label.Badge.isEmpty())
    return;
  // The badge takes its text's width plus 8 pixels with the gap at its right, within the 10 that
  // LabelOf set aside.
  const double w = m.M.horizontalAdvance(label.Badge) + 6;
  const QRectF badge(label.Box.right() - w - 2, label.Box.top() + 2, w, m.Line);
  p.fillRect(badge, band);
  p.setPen(style.Background);
  p.drawText(badge, Qt::AlignCenter, label.Badge);
}

}  // namespace

QString PortText(const TSatRecord& sat) {
  QStringList parts;
  if (sat.Diseqc10Port > 0)
    parts << QString("DiSEqC 1.0 port %1").arg(sat.Diseqc10Port);
  if (sat.Diseqc11Port > 0)
    parts << QString("DiSEqC 1.1 port %1").arg(sat.Diseqc11Port);
  return parts.join(", ");
}

// As wide as the widest name with its badge needs, a name counted at most
// as wide as fifteen average characters, so that one long name does not
// widen every label.
double LabelWidthFor(const SatelliteTree& tree, bool dish, Metrics& m) {
  const double longestName = m.M.averageCharWidth() * 15;
  // Starts from the detail line's widest text, which has to fit as well as the name.
  double widest = m.M.horizontalAdvance(dish ? "az 359.9  el -89.9" : "180.0W");
  for (std::size_t row = 0; row < tree.satelliteCount(); ++row) {
    const TSatRecord& sat = tree.satellite(row).Record;
    const QString badge = Badge(sat);
    const double name = std::min(longestName, m.estimate(BytesToText(sat.Name)));
    widest = std::max(widest, name + (badge.isEmpty() ? 0 : m.estimate(badge) + 10));
  }
  // The 14 covers the 8 that LabelOf takes off and 6 to spare. A name of 90 with a badge of 30
  // gives 90 + 40 + 14 = 144, and LabelOf then finds room for 96.
  return std::max(m.LabelWidth, widest + 14);
}

OrbitScene MakeOrbitScene(const SatelliteTree& tree, std::optional<Place> dish, double width,
                          double minHeight, const QFont& font) {
  Metrics m(font);
  // Must come before the gap and the labels, which both read the width.
  m.LabelWidth = LabelWidthFor(tree, dish.has_value(), m);
  OrbitScene scene;
  scene.Width = width;
  scene.Dish = dish;
  // A label's width and 4 pixels between labels, as degrees: 116 wide on an axis of 720 pixels
  // gives 120 / 720 * 360 = 60.
  const double gap = (m.LabelWidth + 4) / AxisWidth(width) * 360.0;
  const std::vector<OrbitMark> marks = LayOutOrbit(tree, gap);
  int rows = 0;
  for (const OrbitMark& mark : marks)
    rows = std::max(rows, mark.Row + 1);
  // The lower of where the rows push the arc and where minHeight puts it. Three rows of 36 need 30
  // + 108 + 14 = 152, but a minHeight of 400 with a Scale of 28 gives 372.
  scene.ArcY = std::max(m.Top + rows * m.RowHeight + kLeader, minHeight - m.Scale);
  scene.Height = scene.ArcY + m.Scale;
  scene.Labels.reserve(marks.size());
  for (const OrbitMark& mark : marks) {
    OrbitLabel label = LabelOf(tree.satellite(mark.Satellite), mark, dish, m);
    const double x = MarkX(mark.LabelStart, width);
    // Row 0 is the lowest, and higher rows climb from there: with the arc at 372, row 2 has its
    // bottom at 372 - 14 - 72 = 286.
    const double bottom = scene.ArcY - kLeader - mark.Row * m.RowHeight;
    label.Box = QRectF(x, bottom - m.BoxHeight, m.LabelWidth, m.BoxHeight);
    scene.Labels.push_back(std::move(label));
  }
  return scene;
}

void PaintOrbit(QPainter& painter, const OrbitScene& scene, const PictureStyle& style,
                std::optional<std::size_t> hovered, std::optional<QRectF> part) {
  const Metrics m(style.Font);
  painter.save();
  painter.setFont(style.Font);
  const QRectF all(0, 0, scene.Width, scene.Height);
  const QRectF visible = part.value_or(all);
  painter.fillRect(visible, style.Background);
  // Only what the part shows: a printed page keeps the text it clips.
  if (visible.top() < m.Top)
    PaintHeading(painter, scene, style, m);
  // Leaders cut to the part painted, as solid fills (see Opaque).
  const double lowest = std::min(scene.ArcY, visible.bottom());
  const QColor leader = Opaque(style.Faint, style.Background);
  // Leaders are painted before any label, because one from an upper row may pass behind the boxes
  // below it.
  for (const OrbitLabel& label : scene.Labels) {
    const double x = std::floor(MarkX(label.Position, scene.Width));
    const double top = std::max(label.Box.bottom(), visible.top());
    if (x >= visible.left() - 1 && x <= visible.right() + 1 && top < lowest)
      painter.fillRect(QRectF(x, top, 1, lowest - top), leader);
  }
  // The 3 pixels allow for the marks, which reach 2.5 above the arc.
  if (visible.bottom() >= scene.ArcY - 3)
    PaintArc(painter, scene, style, m);
  // After the arc, so that the marks lie on top of its line.
  for (const OrbitLabel& label : scene.Labels) {
    const double x = MarkX(label.Position, scene.Width);
    const QColor band =
        label.BelowHorizon ? style.BelowHorizon : style.bandColour(label.SatelliteBand);
    if (visible.bottom() >= scene.ArcY - 3)
      painter.fillRect(QRectF(x - 2.5, scene.ArcY - 2.5, 5, 5), band);
    if (label.Box.intersects(visible))
      PaintLabel(painter, label, style, m, hovered && *hovered == label.Satellite);
  }
  painter.restore();
}

std::optional<std::size_t> SatelliteAt(const OrbitScene& scene, const QPointF& at) {
  for (const OrbitLabel& label : scene.Labels) {
    if (label.Box.contains(at))
      return label.Satellite;
  }
  // Labels were tried first, so a point away from both them and the arc finds nothing.
  if (std::fabs(at.y() - scene.ArcY) > kMarkSlack)
    return std::nullopt;
  std::optional<std::size_t> found;
  double nearest = kMarkSlack;
  for (const OrbitLabel& label : scene.Labels) {
    const double distance = std::fabs(MarkX(label.Position, scene.Width) - at.x());
    // A mark exactly 6 pixels away still counts. Of equally near ones the last wins, which is also
    // the one painted on top.
    if (distance <= nearest) {
      found = label.Satellite;
      nearest = distance;
    }
  }
  return found;
}

}  // namespace orbilog
