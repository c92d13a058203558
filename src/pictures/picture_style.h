// The colours and the font the chart and the orbit pictures are drawn in,
// taken from a palette so that both read in a light, a dark and a high
// contrast one: each hue is moved toward the palette's text colour until it
// stands out of what it is painted on as well as the WCAG asks, 4.5:1 for
// text and 3:1 for bars, marks and lines.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

#include "sky/band_chart.h"

namespace orbilog {

struct PictureStyle {
  QColor Background;
  QColor Text;
  QColor Faint;  // grid, ticks, secondary text
  QColor Reach;  // what the LNB brings into the tuner
  QColor Horizontal;
  QColor Vertical;
  QColor Warning;  // transponders with check findings
  QColor BelowHorizon;
  QColor C;
  QColor Ku;
  QColor Ka;
  QFont Font;

  QColor bandColour(Band band) const;
};

PictureStyle StyleFrom(const QPalette& palette, const QFont& font);

// How far the chart's bars let through what lies under them, so that where
// bars overlap the overlap shows darker.
inline constexpr float kBarAlpha = 0.7f;
inline constexpr double kTextContrast = 4.5;
inline constexpr double kGraphicContrast = 3.0;

// The WCAG contrast ratio of two opaque colours, from 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

// The colour the reach's shading paints over the background: the chart's
// bars and labels stand on it as well as on the background.
QColor ReachShade(const PictureStyle& style);

// colour as it shows over background, with no see-through left. Qt's
// raster engine hands every see-through fill and every line to its thread
// pool, which for many small ones costs far more than their pixels; solid
// fills take its fast path.
QColor Opaque(const QColor& colour, const QColor& background);

// The small sans-serif face the window was laid out in (Tahoma), or the
// nearest of its look that is installed, at pointSize.
QFont FormFont(int pointSize);

// The font the pictures use when no window lends one: the window's own face.
QFont PictureFont();

}  // namespace orbilog
