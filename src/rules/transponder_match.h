// When a transponder of one list is the same as one of another though its
// values moved: the same polarity, frequencies at most kMatchMhz apart, the
// nearest first and the first in the list on a tie. One rule for the update
// from scan tables and the comparison of two lists.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "data/satellite_tree.h"

namespace orbilog {

// How far apart a transponder's frequency may move and still be the same.
inline constexpr std::int64_t kMatchMhz = 2;

// The transponders of one satellite by polarity and frequency, so that a
// transponder looks only at its few neighbours, however long the list.
class NearestUnmatched {
 public:
  explicit NearestUnmatched(const std::vector<TpNode>& own);

  // The nearest unmatched transponder within reach of tp, the first in the
  // list on a tie; marks it matched. None when there is none.
  std::optional<std::size_t> take(const TTpRecord& tp);
  // The first unmatched transponder of tp's polarity, frequency and symbol
  // rate; marks it matched. None when there is none.
  std::optional<std::size_t> takeSame(const TTpRecord& tp);

  bool matched(std::size_t i) const { return matched_[i]; }

 private:
  using Key = std::pair<std::int32_t, std::int64_t>;
  Key key(std::size_t i) const { return {own_[i].Record.Polarity, own_[i].Record.Freq}; }

  const std::vector<TpNode>& own_;
  std::vector<bool> matched_;
  std::vector<std::size_t> order_;
};

// The match of each of others in turn, by recordOf(other): the very same
// values first, so that a near one does not take another's exact partner
// (two entries of one frequency at other symbol rates, or a sorted
// satellite), then the nearest.
template <class Others, class RecordOf>
std::vector<std::optional<std::size_t>> TakeSameFirst(NearestUnmatched& nearest,
                                                      const Others& others, RecordOf recordOf) {
  std::vector<std::optional<std::size_t>> match;
  match.reserve(others.size());
  for (const auto& other : others)
    match.push_back(nearest.takeSame(recordOf(other)));
  std::size_t i = 0;
  for (const auto& other : others) {
    if (!match[i])
      match[i] = nearest.take(recordOf(other));
    ++i;
  }
  return match;
}

}  // namespace orbilog
