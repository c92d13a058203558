#include "seen_set.h"

namespace orbilog::check {

void SeenSet::reset(std::size_t count) {
  // At most half full, so that probes stay short.
  unsigned bits = 4;
  while ((std::size_t{1} << bits) < 2 * count)
    ++bits;
  bits_ = bits;
  if (slots_.size() < (std::size_t{1} << bits)) {
    slots_.assign(std::size_t{1} << bits, Slot{0, 0});
    stamp_ = 0;
  }
  if (++stamp_ == 0) {
    for (Slot& slot : slots_)
      slot.Stamp = 0;
    stamp_ = 1;
  }
}

}  // namespace orbilog::check
