// The transponders seen so far on one satellite, to tell in one pass which
// repeat an earlier one (IdentityOf) and which share an earlier one's
// frequency and polarisation only (FrequencyOf).
//
// Open-addressing hash tables that are reused from satellite to satellite:
// a generation stamp per slot empties one in constant time, so a satellite
// costs no allocation unless it has more transponders than any before.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/satellite_tree.h"
#include "rules/transponder_identity.h"

namespace orbilog::check {

// Keys to the rows they were first added with. Hash gives a 64-bit value
// whose top bits are spread well.
template <typename Key, typename Hash>
class StampedTable {
 public:
  // Empties the table for up to count keys.
  void reset(std::size_t count);

  // The row key was first added with; adds it with row when it is new.
  // Inline: it runs for every transponder.
  std::size_t findOrAdd(const Key& key, std::size_t row) {
    const std::size_t mask = (std::size_t{1} << bits_) - 1;
    std::size_t at = static_cast<std::size_t>(std::uint64_t{Hash{}(key)} >> (64 - bits_));
    while (slots_[at].Stamp == stamp_) {
      if (slots_[at].Held == key)
        return slots_[at].Row;
      at = (at + 1) & mask;
    }
    slots_[at] = {key, row, stamp_};
    return row;
  }

 private:
  struct Slot {
    Key Held;
    std::size_t Row;
    std::uint32_t Stamp;  // in use while it is the table's stamp_
  };

  std::vector<Slot> slots_;
  std::uint32_t stamp_ = 0;
  unsigned bits_ = 0;  // the table in use is the first 1 << bits_ slots
};

// Fibonacci hashing: the top bits of the product spread nearby keys.
struct FrequencyKeyHash {
  std::uint64_t operator()(FrequencyKey key) const { return key * 0x9E3779B97F4A7C15ull; }
};

struct IdentityHash {
  std::uint64_t operator()(const TransponderIdentity& identity) const {
    return TransponderIdentityHash{}(identity);
  }
};

class SeenSet {
 public:
  enum class Repeat { None, Duplicate, SameFrequency };
  // What a transponder is to those before it, and the row of the one it
  // repeats, or of the first of its frequency and polarisation.
  struct Earlier {
    Repeat What;
    std::size_t Row;
  };

  // Empties the set for a satellite of up to count transponders.
  void reset(std::size_t count);

  // Tells what tps[row] is to the rows added before it, and adds it. Inline
  // for the common case, a frequency and polarisation not seen before.
  Earlier add(const std::vector<TpNode>& tps, std::size_t row) {
    const std::size_t first = frequencies_.findOrAdd(FrequencyOf(tps[row].Record), row);
    if (first == row)
      return {Repeat::None, row};
    return addAtSeenFrequency(tps, row, first);
  }

 private:
  Earlier addAtSeenFrequency(const std::vector<TpNode>& tps, std::size_t row, std::size_t first);

  StampedTable<FrequencyKey, FrequencyKeyHash> frequencies_;
  // Only the transponders that share an earlier one's frequency; made ready
  // when a satellite first has one, as most never do.
  StampedTable<TransponderIdentity, IdentityHash> others_;
  std::size_t count_ = 0;
  bool othersReady_ = false;
};

}  // namespace orbilog::check
