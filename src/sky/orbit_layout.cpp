/*
 * Turns a satellite list into marks along the geostationary arc and finds the mark near a point.
 * LayOutOrbit takes degrees from PositionOf and shares out rows by label width. MarkAt turns those
 * degrees into pixels with OrbitX, so its width must be that of the view x was measured in.
 */
#include "orbit_layout.h"

#include <algorithm>
#include <cmath>

#include "rules/position.h"

namespace orbilog {

double PositionOf(const TSatRecord& sat) {
  return std::remainder(PositionDegrees(sat), 360.0);
}

std::vector<OrbitMark> LayOutOrbit(const SatelliteTree& tree, double gap) {
  std::vector<OrbitMark> marks;
  marks.reserve(tree.satelliteCount());
  for (std::size_t row = 0; row < tree.satelliteCount(); ++row) {
    const double position = PositionOf(tree.satellite(row).Record);
    marks.push_back({row, position, 0, std::min(position, 180.0 - gap)});
  }
  // West to east, ties in list order; each mark takes the lowest row whose
  // last label begins far enough west of its own.
  std::stable_sort(marks.begin(), marks.end(),
                   [](const OrbitMark& a, const OrbitMark& b) { return a.Position < b.Position; });
  std::vector<double> lastInRow;
  for (OrbitMark& mark : marks) {
    std::size_t row = 0;
    // With a gap of 10, marks at 170 and 175 both begin their labels at 170, so the second opens a
    // new row. The test for equality keeps equal starts apart even when gap is 0.
    while (row < lastInRow.size() &&
           (mark.LabelStart == lastInRow[row] || mark.LabelStart - lastInRow[row] < gap))
      ++row;
    if (row == lastInRow.size())
      lastInRow.push_back(mark.LabelStart);
    lastInRow[row] = mark.LabelStart;
    mark.Row = static_cast<int>(row);
  }
  return marks;
}

double OrbitX(double position, double width) {
  return (position + 180.0) / 360.0 * width;
}

std::optional<std::size_t> MarkAt(const std::vector<OrbitMark>& marks, double x, double width,
                                  int row, double slack) {
  std::optional<std::size_t> found;
  double nearest = slack;
  for (const OrbitMark& mark : marks) {
    const double distance = std::fabs(OrbitX(mark.Position, width) - x);
    // On a tie the later mark wins.
    if (mark.Row == row && distance <= nearest) {
      found = mark.Satellite;
      nearest = distance;
    }
  }
  return found;
}

}  // namespace orbilog
