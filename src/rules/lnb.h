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

}  // namespace orbilog
