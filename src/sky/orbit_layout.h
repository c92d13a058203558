// A list's satellites laid out on the geostationary arc from 180W to 180E,
// as the orbit view draws them: a mark per satellite at its position, and
// satellites too close to share a row stacked in rows of their own.
//
// Positions across the view are in pixels of a view of the given width,
// 180W at its left and 180E at its right.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "data/satellite_tree.h"

namespace orbilog {

struct OrbitMark {
  std::size_t Satellite = 0;  // its row in the list
  double Position = 0;        // degrees, east positive
  int Row = 0;                // 0 nearest the arc
  // Where its label begins: at the mark, or further west where a label
  // beginning there would run past 180E.
  double LabelStart = 0;
};

// gap is the width of a label in degrees: two labels of one row begin at
// least that far apart. Satellites at one position always take rows of
// their own, in list order.
std::vector<OrbitMark> LayOutOrbit(const SatelliteTree& tree, double gap);

double OrbitX(double position, double width);

// The mark of that row nearest x within slack pixels, if any.
std::optional<std::size_t> MarkAt(const std::vector<OrbitMark>& marks, double x, double width,
                                  int row, double slack = 6.0);

// The satellite's position in degrees, east positive, brought into -180 to
// 180: a list may hold 250.0W, which is 110.0E.
double PositionOf(const TSatRecord& sat);

}  // namespace orbilog
