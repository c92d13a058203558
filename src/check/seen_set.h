// The transponders seen so far on one satellite, by frequency and
// polarity, to find repeated ones in one pass.
//
// An open-addressing hash table that is reused from satellite to satellite:
// a generation stamp per slot empties it in constant time, so a satellite
// costs no allocation unless it has more transponders than any before.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orbilog::check {

class SeenSet {
 public:
  // Empties the set for a satellite of up to count transponders.
  void reset(std::size_t count);
  // Adds the pair; false when it was there already.
  bool insert(std::int32_t freq, std::int32_t polarity);

 private:
  void grow(std::size_t slots);

  std::vector<std::uint64_t> keys_;
  std::vector<std::uint32_t> stamps_;  // a slot is in use when it holds stamp_
  std::uint32_t stamp_ = 0;
  unsigned bits_ = 0;  // the table in use is the first 1 << bits_ slots
};

}  // namespace orbilog::check
