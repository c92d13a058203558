#include "seen_set.h"

namespace orbilog::check {

template <typename Key, typename Hash>
void StampedTable<Key, Hash>::reset(std::size_t count) {
  // At most half full, so that probes stay short.
  unsigned bits = 4;
  while ((std::size_t{1} << bits) < 2 * count)
    ++bits;
  bits_ = bits;
  if (slots_.size() < (std::size_t{1} << bits)) {
    slots_.assign(std::size_t{1} << bits, Slot{Key{}, 0, 0});
    stamp_ = 0;
  }
  if (++stamp_ == 0) {
    for (Slot& slot : slots_)
      slot.Stamp = 0;
    stamp_ = 1;
  }
}

template class StampedTable<FrequencyKey, FrequencyKeyHash>;
template class StampedTable<TransponderIdentity, IdentityHash>;

void SeenSet::reset(std::size_t count) {
  frequencies_.reset(count);
  count_ = count;
  othersReady_ = false;
}

SeenSet::Earlier SeenSet::addAtSeenFrequency(const std::vector<TpNode>& tps, std::size_t row,
                                             std::size_t first) {
  const TTpRecord& tp = tps[row].Record;
  if (SameTransponder(tps[first].Record, tp))
    return {Repeat::Duplicate, first};
  // The first of a frequency is never among the others: it was matched above.
  if (!othersReady_) {
    others_.reset(count_);
    othersReady_ = true;
  }
  const std::size_t same = others_.findOrAdd(IdentityOf(tp), row);
  return same == row ? Earlier{Repeat::SameFrequency, first} : Earlier{Repeat::Duplicate, same};
}

}  // namespace orbilog::check
