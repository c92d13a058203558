#include "sky/orbit_layout.h"

#include <gtest/gtest.h>

namespace orbilog {
namespace {

SatelliteTree Satellites(std::initializer_list<std::pair<std::int32_t, bool>> positions) {
  SatelliteTree tree;
  for (auto [tenths, west] : positions) {
    TSatRecord record = NewSatRecord();
    record.Longitude = tenths;
    record.West = west ? 1 : 0;
    tree.appendSatellite(record);
  }
  return tree;
}

TEST(OrbitLayout, PlacesEachSatelliteByItsPositionFromWestToEast) {
  EXPECT_DOUBLE_EQ(OrbitX(-180, 720), 0);
  EXPECT_DOUBLE_EQ(OrbitX(0, 720), 360);
  EXPECT_DOUBLE_EQ(OrbitX(180, 720), 720);
  const auto marks = LayOutOrbit(Satellites({{192, false}, {300, true}, {1800, false}}), 5);
  ASSERT_EQ(marks.size(), 3u);
  EXPECT_EQ(marks[0].Satellite, 1u);
  EXPECT_DOUBLE_EQ(marks[0].Position, -30.0);
  EXPECT_EQ(marks[1].Satellite, 0u);
  EXPECT_DOUBLE_EQ(marks[1].Position, 19.2);
  EXPECT_DOUBLE_EQ(marks[2].Position, 180.0);
}

TEST(OrbitLayout, SatellitesTooCloseForOneRowStackWithoutHidingEachOther) {
  struct {
    double gap;
    std::vector<int> rows;  // by list row
  } cases[] = {
      {5.0, {0, 1, 0, 2, 0}},  // two at 19.2E, one at 19.3E, 13.0E and 30.0W apart
      {0.0, {0, 1, 0, 0, 0}},  // one position is never shared, whatever the gap
      {50.0, {2, 3, 1, 4, 0}},
  };
  const SatelliteTree tree =
      Satellites({{192, false}, {192, false}, {130, false}, {193, false}, {300, true}});
  for (const auto& c : cases) {
    const auto marks = LayOutOrbit(tree, c.gap);
    std::vector<int> rows(marks.size());
    for (const OrbitMark& mark : marks)
      rows[mark.Satellite] = mark.Row;
    EXPECT_EQ(rows, c.rows) << "gap " << c.gap;
  }
}

TEST(OrbitLayout, LabelsNearTheEastEndBeginFurtherWestAndStillKeepTheirGap) {
  // 170.0E's label would run past 180E by 10 degrees of a gap of 20.
  const auto marks = LayOutOrbit(Satellites({{1500, false}, {1700, false}, {1800, false}}), 20);
  ASSERT_EQ(marks.size(), 3u);
  EXPECT_DOUBLE_EQ(marks[0].LabelStart, 150.0);
  EXPECT_DOUBLE_EQ(marks[1].LabelStart, 160.0);
  EXPECT_DOUBLE_EQ(marks[2].LabelStart, 160.0);
  EXPECT_EQ(marks[0].Row, 0);
  EXPECT_EQ(marks[1].Row, 1);  // 10 degrees after 150.0E's label: too near
  EXPECT_EQ(marks[2].Row, 2);
}

TEST(OrbitLayout, PositionsPastHalfTheArcComeRoundToIt) {
  const auto marks = LayOutOrbit(Satellites({{2500, true}, {1800, true}, {3600, false}}), 1);
  std::vector<double> positions(marks.size());
  for (const OrbitMark& mark : marks)
    positions[mark.Satellite] = mark.Position;
  EXPECT_DOUBLE_EQ(positions[0], 110.0);
  EXPECT_DOUBLE_EQ(positions[1], -180.0);
  EXPECT_DOUBLE_EQ(positions[2], 0.0);
}

TEST(OrbitLayout, APointOnAMarkGivesItsSatellite) {
  const SatelliteTree tree = Satellites({{192, false}, {192, false}, {130, false}});
  const auto marks = LayOutOrbit(tree, 5);
  const double width = 1440;
  const double astra = OrbitX(19.2, width);
  EXPECT_EQ(MarkAt(marks, astra, width, 0), 0u);
  EXPECT_EQ(MarkAt(marks, astra + 5, width, 1), 1u);
  EXPECT_EQ(MarkAt(marks, astra, width, 2), std::nullopt);
  EXPECT_EQ(MarkAt(marks, OrbitX(13.0, width) - 3, width, 0), 2u);
  EXPECT_EQ(MarkAt(marks, OrbitX(16.0, width), width, 0), std::nullopt);
}

}  // namespace
}  // namespace orbilog
