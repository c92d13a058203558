// When two transponders of one satellite are the same one: same frequency
// and same polarisation. The receiver tunes by those two, so a second entry
// that shares them finds the same signal whatever symbol rate it gives.
// Lint's duplicate check, Remove Duplicate Transponders and import (which
// drops the later one) all ask this.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_set>

#include "data/records.h"

namespace orbilog {

using TransponderIdentity = std::uint64_t;

inline TransponderIdentity IdentityOf(const TTpRecord& tp) {
  return (std::uint64_t{static_cast<std::uint32_t>(tp.Freq)} << 32) |
         static_cast<std::uint32_t>(tp.Polarity);
}

// Spreads neighbouring frequencies over a hash table's buckets.
struct TransponderIdentityHash {
  std::size_t operator()(TransponderIdentity identity) const noexcept;
};

using SeenIdentities = std::unordered_set<TransponderIdentity, TransponderIdentityHash>;

}  // namespace orbilog
