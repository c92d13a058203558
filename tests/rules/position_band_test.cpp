/*
 * Checks the key made of a satellite's signed position and its band, by comparing the keys of two
 * satellites built for each case. Both parts must match for the keys to be equal; LNB, West and
 * frequency count only through them.
 */
#include "rules/position_band.h"

#include <gtest/gtest.h>

namespace orbilog {
namespace {

// One value fills both LNB fields, so an lnbLow of 0 gives an LNB of 0/0 and leaves the band to
// freq: 0 with 3700 is C, as is 5150 with 11362.
SatNode Sat(std::int32_t longitude, std::int32_t west, std::int32_t lnbLow, std::int32_t freq) {
  SatelliteTree tree;
  TSatRecord record = NewSatRecord();
  record.Longitude = longitude;
  record.West = west;
  record.LnbLow = lnbLow;
  record.LnbHigh = lnbLow;
  TTpRecord tp = NewTpRecord();
  tp.Freq = freq;
  tree.appendTransponder(tree.appendSatellite(record), tp);
  return tree.satellite(0);
}

// Two satellites share a key when they stand at one signed position and
// are of one band, however their LNBs or West say so.
TEST(PositionBand, SharedByOnePositionAndOneBand) {
  const struct {
    const char* what;
    SatNode a, b;
    bool same;
  } cases[] = {
      {"one place, one band", Sat(192, 0, 9750, 11362), Sat(192, 0, 10600, 12000), true},
      {"east and west", Sat(192, 0, 9750, 11362), Sat(192, 1, 9750, 11362), false},
      {"any West but 0 is west", Sat(192, 1, 9750, 11362), Sat(192, 2, 9750, 11362), true},
      {"0.0E is 0.0W", Sat(0, 0, 9750, 11362), Sat(0, 1, 9750, 11362), true},
      {"C and Ku at one place", Sat(192, 0, 5150, 3700), Sat(192, 0, 9750, 11362), false},
      {"no LNB: the transponders' band", Sat(192, 0, 0, 3700), Sat(192, 0, 5150, 11362), true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PositionBandOf(c.a) == PositionBandOf(c.b), c.same) << c.what;
    EXPECT_EQ(PositionBandOf(c.a).Position, SignedPosition(c.a.Record)) << c.what;
  }
}

}  // namespace
}  // namespace orbilog
