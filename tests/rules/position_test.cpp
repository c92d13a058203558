#include "rules/position.h"

#include <gtest/gtest.h>

#include <climits>

namespace orbilog {
namespace {

TEST(Position, SignedEastPositiveWithoutOverflow) {
  const struct {
    std::int32_t longitude, west;
    std::int64_t tenths;
  } cases[] = {
      {0, 0, 0},
      {192, 0, 192},
      {50, 1, -50},
      {0, 1, 0},
      {50, 2, -50},  // any West but 0, as the East/West box shows it
      {INT32_MAX, 1, -std::int64_t{INT32_MAX}},
      {INT32_MIN, 0, INT32_MIN},
      {INT32_MIN, 1, -std::int64_t{INT32_MIN}},
  };
  for (const auto& c : cases) {
    TSatRecord sat = NewSatRecord();
    sat.Longitude = c.longitude;
    sat.West = c.west;
    EXPECT_EQ(SignedPosition(sat), c.tenths) << c.longitude << " " << c.west;
    EXPECT_DOUBLE_EQ(PositionDegrees(sat), static_cast<double>(c.tenths) / 10.0);
  }
}

// The list, the window and every text take any West but 0 as west; the
// image's west bit is set for exactly 1.
TEST(Position, WestOfTheListAndOfTheImage) {
  const struct {
    std::int32_t west;
    bool isWest, imageBit;
  } cases[] = {
      {0, false, false}, {1, true, true},          {2, true, false},
      {-1, true, false}, {INT32_MIN, true, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsWest(c.west), c.isWest) << c.west;
    EXPECT_EQ(ImageWestBit(c.west), c.imageBit) << c.west;
  }
}

}  // namespace
}  // namespace orbilog
