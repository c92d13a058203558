#include "rules/tuner.h"

#include <gtest/gtest.h>

namespace orbilog {
namespace {

LocalOscillators Los(std::int32_t low, std::int32_t high) {
  TSatRecord sat = NewSatRecord();
  sat.LnbLow = low;
  sat.LnbHigh = high;
  return OscillatorsOf(sat);
}

// The tuner takes 950-2150 MHz, both ends in; an LNB reaches a frequency
// when some oscillator brings it there, and the nearest IF is the one
// closest to that range.
TEST(Tuner, ReachesTheIfRangeByEitherOscillator) {
  const struct {
    std::int32_t freq, low, high;
    bool reaches;
    std::int64_t nearest;
  } cases[] = {
      {10700, 9750, 10600, true, 950},   // the low end of the range
      {10699, 9750, 9750, false, 949},   // one below it
      {11900, 9750, 9750, true, 2150},   // the high end
      {11901, 9750, 9750, false, 2151},  // one above it
      {12000, 9750, 10600, true, 1400},  // by the high oscillator only
      {3700, 5150, 5150, true, 1450},    // below the oscillator: |Freq - LO|
      {20000, 9750, 10600, false, 9400},
  };
  for (const auto& c : cases) {
    const LocalOscillators los = Los(c.low, c.high);
    EXPECT_EQ(ReachesTuner(c.freq, los), c.reaches) << c.freq;
    EXPECT_EQ(NearestIf(c.freq, los), c.nearest) << c.freq;
  }
}

TEST(Tuner, UniversalLnbInEitherOrder) {
  const struct {
    std::int32_t low, high;
    bool universal;
  } cases[] = {{9750, 10600, true},
               {10600, 9750, true},
               {9750, 9750, false},
               {9750, 10750, false},
               {0, 0, false}};
  for (const auto& c : cases) {
    TSatRecord sat = NewSatRecord();
    sat.LnbLow = c.low;
    sat.LnbHigh = c.high;
    EXPECT_EQ(IsUniversalLnb(sat), c.universal) << c.low << "/" << c.high;
  }
  TSatRecord sat = NewSatRecord();
  SetUniversalLnb(sat);
  EXPECT_TRUE(IsUniversalLnb(sat));
}

}  // namespace
}  // namespace orbilog
