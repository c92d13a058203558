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

// The font the pictures use when no window lends one: the sans-serif faces
// the window itself is set in.
QFont PictureFont();

}  // namespace orbilog
