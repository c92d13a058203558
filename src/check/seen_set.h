// The transponders seen so far on one satellite, by their identity, to find
// repeated ones in one pass.
//
// An open-addressing hash table that is reused from satellite to satellite:
// a generation stamp per slot empties it in constant time, so a satellite
// costs no allocation unless it has more transponders than any before.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "rules/transponder_identity.h"

namespace orbilog::check {

class SeenSet {
 public:
  // Empties the set for a satellite of up to count transponders.
  void reset(std::size_t count);

  // Adds the identity; false when it was there already. Inline: it runs
  // for every transponder.
  bool insert(TransponderIdentity key) {
    const std::size_t mask = (std::size_t{1} << bits_) - 1;
    // Fibonacci hashing: the top bits of the product spread nearby keys.
    std::size_t at = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - bits_));
    while (slots_[at].Stamp == stamp_) {
      if (slots_[at].Key == key)
        return false;
      at = (at + 1) & mask;
    }
    slots_[at] = {key, stamp_};
    return true;
  }

 private:
  struct Slot {
    std::uint64_t Key;
    std::uint32_t Stamp;  // in use while it is the set's stamp_
  };

  std::vector<Slot> slots_;
  std::uint32_t stamp_ = 0;
  unsigned bits_ = 0;  // the table in use is the first 1 << bits_ slots
};

}  // namespace orbilog::check
