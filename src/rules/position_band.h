// Where a satellite stands and which band it is of: the one key by which
// import merges its sources, the update finds a list satellite's sources
// and the comparison pairs the satellites of two lists. Two satellites
// share it when their signed positions (SignedPosition) are equal and
// BandOf gives both one band. Inline alone, with no source file.
#pragma once

#include <compare>
#include <cstdint>

#include "rules/band.h"
#include "rules/position.h"

namespace orbilog {

struct PositionBand {
  std::int64_t Position = 0;  // tenths of a degree, east positive
  orbilog::Band Band = orbilog::Band::Ku;

  friend auto operator<=>(const PositionBand&, const PositionBand&) = default;
};

inline PositionBand PositionBandOf(const SatNode& sat) {
  return {SignedPosition(sat.Record), BandOf(sat)};
}

}  // namespace orbilog
