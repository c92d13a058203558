// A satellite's transponders laid out on a frequency axis, as its chart
// draws them: a bar per transponder, centred on its frequency and as wide as
// the band it occupies, horizontal ones above the axis and vertical ones
// below, and the part of the band that the LNB brings into the tuner.
//
// All frequencies are in MHz. Positions across the chart are in pixels of
// a chart of the given width, the axis running from its left to its right.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "data/satellite_tree.h"
#include "rules/band.h"
#include "rules/lnb.h"

namespace orbilog {

// The band a DVB-S signal occupies: its symbol rate times one and the
// roll-off, 0.35 for DVB-S.
inline constexpr double kOccupiedPerSymbol = 1.35;
// Where a universal LNB switches from its low to its high oscillator.
inline constexpr double kUniversalSwitch = kUniversalSwitchMhz;

struct FrequencyRange {
  double Low = 0;
  double High = 0;
};

struct ChartBar {
  std::size_t Transponder = 0;  // its row under the satellite
  FrequencyRange Span;
  bool Horizontal = false;
};

struct BandChart {
  Band SatelliteBand = Band::Ku;  // BandOf the satellite
  // The satellite's band's downlink range, widened to hold every bar.
  FrequencyRange Axis;
  std::vector<ChartBar> Bars;  // in the satellite's order
  // What the LNB's oscillators bring into the tuner's 950–2150 MHz, within
  // the axis, in rising order and never overlapping.
  std::vector<FrequencyRange> Reachable;
  // kUniversalSwitch, where the LNB is a universal one (IsUniversalLnb).
  std::optional<double> Switch;
};

BandChart LayOutChart(const SatNode& sat);

// Where a frequency stands across a chart of this width, and back.
double ChartX(const BandChart& chart, double frequency, double width);
double ChartFrequency(const BandChart& chart, double x, double width);

// The transponder whose bar of that polarisation covers x, or lies within
// slack pixels of it; of overlapping ones, the one whose centre is nearest.
std::optional<std::size_t> BarAt(const BandChart& chart, double x, double width, bool horizontal,
                                 double slack = 2.0);

}  // namespace orbilog
