/*
 * Pairs transponders of one list with those of another, using each own entry at most once. The
 * constructor sorts row numbers by polarity and frequency; take and takeSame search that order and
 * mark the row they return, so results depend on the order of calls. The vector passed in is only
 * referenced: it must outlive the object and stay unchanged, as its records are read at each
 * lookup.
 */
#include "transponder_match.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace orbilog {

NearestUnmatched::NearestUnmatched(const std::vector<TpNode>& own)
    : own_(own), matched_(own.size()) {
  order_.reserve(own.size());
  for (std::size_t i = 0; i < own.size(); ++i)
    order_.push_back(i);
  std::sort(order_.begin(), order_.end(), [this](std::size_t a, std::size_t b) {
    return key(a) < key(b) || (key(a) == key(b) && a < b);
  });
}

std::optional<std::size_t> NearestUnmatched::take(const TTpRecord& tp) {
  const Key low{tp.Polarity, std::int64_t{tp.Freq} - kMatchMhz};
  auto it = std::lower_bound(order_.begin(), order_.end(), low,
                             [this](std::size_t i, const Key& k) { return key(i) < k; });
  std::optional<std::size_t> best;
  std::int64_t bestDistance = std::numeric_limits<std::int64_t>::max();
  for (; it != order_.end() && key(*it) <= Key{tp.Polarity, tp.Freq + kMatchMhz}; ++it) {
    if (matched_[*it])
      continue;
    const std::int64_t distance = std::abs(std::int64_t{own_[*it].Record.Freq} - tp.Freq);
    // The scan runs by frequency, not by row, so a tie is settled here: for 11000, row 5 at 10999
    // gives way to row 2 at 11001.
    if (distance < bestDistance || (distance == bestDistance && *it < *best)) {
      best = *it;
      bestDistance = distance;
    }
  }
  if (best)
    matched_[*best] = true;
  return best;
}

std::optional<std::size_t> NearestUnmatched::takeSame(const TTpRecord& tp) {
  const Key same{tp.Polarity, tp.Freq};
  auto it = std::lower_bound(order_.begin(), order_.end(), same,
                             [this](std::size_t i, const Key& k) { return key(i) < k; });
  for (; it != order_.end() && key(*it) == same; ++it) {
    if (!matched_[*it] && own_[*it].Record.SymbolRate == tp.SymbolRate) {
      matched_[*it] = true;
      return *it;
    }
  }
  return std::nullopt;
}

}  // namespace orbilog
