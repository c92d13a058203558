// A satellite's orbital position as one signed number of tenths of a
// degree, east positive: the list keeps it as a Longitude and a West flag
// (any West but 0 is west, IsWest). In 64 bits, so that no Longitude,
// INT32_MIN among them, overflows on the way.
// Inline alone, with no source file: sorting asks it for every comparison.
#pragma once

#include <cstdint>

#include "data/records.h"

namespace orbilog {

// Any West but 0 is west: the list writes it "W", and every message,
// picture and export says so. (The window's East/West box shows a West of
// 2 blank, which the checks warn of.)
inline bool IsWest(std::int32_t west) {
  return west != 0;
}

// The receiver image sets its west bit for a West of exactly 1 alone, as
// the receiver's own images always have: a West of 2 (which the checks name
// as outside the box's 0-1, and which no list file can hold, its letter
// reading back as 0 or 1) is built as east, so images built before stay
// byte for byte the same.
inline bool ImageWestBit(std::int32_t west) {
  return west == 1;
}

inline std::int64_t SignedPosition(std::int32_t longitude, std::int32_t west) {
  const std::int64_t tenths = longitude;
  return IsWest(west) ? -tenths : tenths;
}

inline std::int64_t SignedPosition(const TSatRecord& sat) {
  return SignedPosition(sat.Longitude, sat.West);
}

// In degrees, as the pictures and the look angles take it.
inline double PositionDegrees(const TSatRecord& sat) {
  return static_cast<double>(SignedPosition(sat)) / 10.0;
}

}  // namespace orbilog
