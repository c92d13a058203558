// What the receiver's tuner and the dish's LNB allow: the checks hold each
// transponder to it, and the chart shows what of the band it reaches.
//
// The tuner takes an intermediate frequency (IF) of 950 to 2150 MHz and a
// symbol rate of 1 to 45 Msym/s, the range that DVB-S/S2 frontends declare.
// The LNB turns a transponder's frequency into the IF by its local
// oscillator (LO): IF = |Freq - LO|. A satellite's LOs are its LnbLow, and
// its LnbHigh where that is neither 0 nor the same as LnbLow.
#pragma once

#include <cstdint>

#include "data/records.h"
#include "rules/lnb.h"

namespace orbilog {

inline constexpr std::int64_t kTunerIfMin = 950;       // MHz
inline constexpr std::int64_t kTunerIfMax = 2150;      // MHz
inline constexpr std::int32_t kSymbolRateMin = 1000;   // kS/s
inline constexpr std::int32_t kSymbolRateMax = 45000;  // kS/s

inline bool IfInRange(std::int64_t intermediate) {
  return intermediate >= kTunerIfMin && intermediate <= kTunerIfMax;
}

inline std::int64_t IntermediateFrequency(std::int32_t freq, std::int32_t lo) {
  const std::int64_t difference = static_cast<std::int64_t>(freq) - lo;
  return difference < 0 ? -difference : difference;
}

// Whether some LO brings freq into the tuner's range. Inline: it runs for
// every transponder.
inline bool ReachesTuner(std::int32_t freq, const LocalOscillators& los) {
  return IfInRange(IntermediateFrequency(freq, los.Lo[0])) ||
         (los.Count > 1 && IfInRange(IntermediateFrequency(freq, los.Lo[1])));
}

// Of the IFs the LOs give, the one nearest the tuner's range.
std::int64_t NearestIf(std::int32_t freq, const LocalOscillators& los);

}  // namespace orbilog
