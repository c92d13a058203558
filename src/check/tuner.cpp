/*
 * Turns a satellite's LNB fields into a list of one or two oscillators and tests frequencies
 * against it, where one oscillator that gives an IF in range is enough.
 */
#include "tuner.h"

namespace orbilog::check {
namespace {

std::int64_t IfOf(std::int32_t freq, std::int32_t lo) {
  // Widened first, as the difference of two 32-bit values can overflow 32 bits.
  std::int64_t difference = static_cast<std::int64_t>(freq) - lo;
  return difference < 0 ? -difference : difference;
}

// How far an IF lies outside the tuner's range; 0 inside it.
std::int64_t DistanceToRange(std::int64_t intermediate) {
  if (intermediate < kTunerIfMin)
    return kTunerIfMin - intermediate;
  if (intermediate > kTunerIfMax)
    return intermediate - kTunerIfMax;
  return 0;
}

}  // namespace

LocalOscillators OscillatorsOf(const TSatRecord& sat) {
  LocalOscillators los;
  los.Lo[los.Count++] = sat.LnbLow;
  // A second entry needs a High that is neither 0 nor a repeat of Low. Low goes in even when 0, so
  // NearestIf can rely on Lo[0].
  if (sat.LnbHigh != 0 && sat.LnbHigh != sat.LnbLow)
    los.Lo[los.Count++] = sat.LnbHigh;
  return los;
}

bool ReachesTuner(std::int32_t freq, const LocalOscillators& los) {
  for (int i = 0; i < los.Count; ++i) {
    if (IfInRange(IfOf(freq, los.Lo[i])))
      return true;
  }
  return false;
}

std::int64_t NearestIf(std::int32_t freq, const LocalOscillators& los) {
  std::int64_t nearest = IfOf(freq, los.Lo[0]);
  for (int i = 1; i < los.Count; ++i) {
    std::int64_t candidate = IfOf(freq, los.Lo[i]);
    // On a tie the earlier oscillator stays. For 13000 with 9750/10600 and a range of 950-2150,
    // the IFs 3250 and 2400 lie 1100 and 250 outside, so 2400 wins.
    if (DistanceToRange(candidate) < DistanceToRange(nearest))
      nearest = candidate;
  }
  return nearest;
}

bool IsCBand(const LocalOscillators& los) {
  for (int i = 0; i < los.Count; ++i) {
    if (los.Lo[i] >= kCBandLoLimit)
      return false;
  }
  return true;
}

}  // namespace orbilog::check
