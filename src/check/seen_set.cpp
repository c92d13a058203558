#include "seen_set.h"

#include <algorithm>

namespace orbilog::check {

void SeenSet::reset(std::size_t count) {
  // At most half full, so that probes stay short.
  unsigned bits = 4;
  while ((std::size_t{1} << bits) < 2 * count)
    ++bits;
  bits_ = bits;
  if (keys_.size() < (std::size_t{1} << bits))
    grow(std::size_t{1} << bits);
  if (++stamp_ == 0) {
    std::fill(stamps_.begin(), stamps_.end(), 0u);
    stamp_ = 1;
  }
}

void SeenSet::grow(std::size_t slots) {
  keys_.assign(slots, 0);
  stamps_.assign(slots, 0);
  stamp_ = 0;
}

bool SeenSet::insert(std::int32_t freq, std::int32_t polarity) {
  const std::uint64_t key = (std::uint64_t{static_cast<std::uint32_t>(freq)} << 32) |
                            static_cast<std::uint32_t>(polarity);
  const std::size_t mask = (std::size_t{1} << bits_) - 1;
  // Fibonacci hashing: the top bits of the product spread nearby keys.
  std::size_t slot = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - bits_));
  while (stamps_[slot] == stamp_) {
    if (keys_[slot] == key)
      return false;
    slot = (slot + 1) & mask;
  }
  stamps_[slot] = stamp_;
  keys_[slot] = key;
  return true;
}

}  // namespace orbilog::check
