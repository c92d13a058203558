// When two transponders of one satellite are the same one, and when they
// only share a frequency.
//
// The same transponder has the same frequency, polarisation and symbol
// rate: a second entry of all three is scanned twice for nothing. Lint's
// duplicate check, Remove Duplicate Transponders and import (which drops
// the later one) all ask IdentityOf.
//
// Another symbol rate at the same frequency and polarisation is another
// entry: satellites.xml files carry such pairs for co-located satellites
// and beams. A DVB-S tuner needs the symbol rate to lock, so at a given
// dish only one of them locks, and which one depends on the dish. Both
// stay; lint's same-frequency check asks FrequencyOf.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_set>

#include "data/records.h"

namespace orbilog {

// Frequency and polarisation, every value of both kept apart.
using FrequencyKey = std::uint64_t;

inline FrequencyKey FrequencyOf(const TTpRecord& tp) {
  return (std::uint64_t{static_cast<std::uint32_t>(tp.Freq)} << 32) |
         static_cast<std::uint32_t>(tp.Polarity);
}

struct TransponderIdentity {
  FrequencyKey Frequency = 0;
  std::int32_t SymbolRate = 0;

  friend bool operator==(const TransponderIdentity&, const TransponderIdentity&) = default;
};

inline TransponderIdentity IdentityOf(const TTpRecord& tp) {
  return {FrequencyOf(tp), tp.SymbolRate};
}

inline bool SameTransponder(const TTpRecord& a, const TTpRecord& b) {
  return IdentityOf(a) == IdentityOf(b);
}

// Spreads neighbouring frequencies and symbol rates over a hash table's
// buckets.
struct TransponderIdentityHash {
  std::size_t operator()(const TransponderIdentity& identity) const noexcept;
};

using SeenIdentities = std::unordered_set<TransponderIdentity, TransponderIdentityHash>;

}  // namespace orbilog
