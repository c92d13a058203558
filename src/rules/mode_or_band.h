// What a satellite's ModeOrBand holds, which is the receiver model's to
// say: a DiSEqC mode on RX2135S and RX4357S, a band type on RX5173K, each
// an index into the window's list of that name. Inline alone.
#pragma once

#include <cstdint>

#include "data/records.h"

namespace orbilog {

// The DiSEqC mode list: "DisEqC 1.0 1.1", "Unicable A", "Unicable B".
inline constexpr std::int32_t kModeDiseqc = 0;
inline constexpr std::int32_t kModeUnicableA = 1;
inline constexpr std::int32_t kModeUnicableB = 2;
// The band type list: "C", "Ku".
inline constexpr std::int32_t kBandC = 0;
inline constexpr std::int32_t kBandKu = 1;

inline bool HasDiseqcMode(DeviceModel model) {
  return model != DeviceModel::RX5173K;
}

// Whether the satellite is reached through a Unicable user band.
inline bool IsUnicable(const TSatRecord& sat, DeviceModel model) {
  return HasDiseqcMode(model) &&
         (sat.ModeOrBand == kModeUnicableA || sat.ModeOrBand == kModeUnicableB);
}

}  // namespace orbilog
