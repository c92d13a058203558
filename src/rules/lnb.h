// What a satellite's two LNB values mean: its local oscillators (LOs) are
// its LnbLow, and its LnbHigh where that is neither 0 nor the same as
// LnbLow; both 0 is an LNB not set. Inline alone, with no source file: the
// checks ask it for every satellite of a million-line list.
#pragma once

#include <cstdint>

#include "data/records.h"

namespace orbilog {

struct LocalOscillators {
  std::int32_t Lo[2] = {0, 0};
  int Count = 0;
};

inline LocalOscillators OscillatorsOf(const TSatRecord& sat) {
  LocalOscillators los;
  los.Lo[los.Count++] = sat.LnbLow;
  if (sat.LnbHigh != 0 && sat.LnbHigh != sat.LnbLow)
    los.Lo[los.Count++] = sat.LnbHigh;
  return los;
}

inline bool LnbUnset(const TSatRecord& sat) {
  return sat.LnbLow == 0 && sat.LnbHigh == 0;
}

// The universal Ku LNB these receivers start with: its low oscillator
// below the switch, its high one from it up. Import gives a Ku satellite
// it; the chart marks its switch.
inline constexpr std::int32_t kUniversalLow = 9750;  // MHz
inline constexpr std::int32_t kUniversalHigh = 10600;
inline constexpr std::int32_t kUniversalSwitchMhz = 11700;

inline void SetUniversalLnb(TSatRecord& sat) {
  sat.LnbLow = kUniversalLow;
  sat.LnbHigh = kUniversalHigh;
}

// Whether the LNB's two oscillators are the universal ones, in either
// order.
inline bool IsUniversalLnb(const TSatRecord& sat) {
  return (sat.LnbLow == kUniversalLow && sat.LnbHigh == kUniversalHigh) ||
         (sat.LnbLow == kUniversalHigh && sat.LnbHigh == kUniversalLow);
}

}  // namespace orbilog
