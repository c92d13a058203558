// The colours and the font the chart and the orbit pictures are drawn in,
// taken from a palette so that both read in a light and in a dark one.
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
