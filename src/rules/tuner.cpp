#include "tuner.h"

namespace orbilog {
namespace {

// How far an IF lies outside the tuner's range; 0 inside it.
std::int64_t DistanceToRange(std::int64_t intermediate) {
  if (intermediate < kTunerIfMin)
    return kTunerIfMin - intermediate;
  if (intermediate > kTunerIfMax)
    return intermediate - kTunerIfMax;
  return 0;
}

}  // namespace

std::int64_t NearestIf(std::int32_t freq, const LocalOscillators& los) {
  std::int64_t nearest = IntermediateFrequency(freq, los.Lo[0]);
  for (int i = 1; i < los.Count; ++i) {
    std::int64_t candidate = IntermediateFrequency(freq, los.Lo[i]);
    if (DistanceToRange(candidate) < DistanceToRange(nearest))
      nearest = candidate;
  }
  return nearest;
}

}  // namespace orbilog
