// Matching a satellite's transponders with its source's, nearest first.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <utility>

#include "update_parts.h"

namespace orbilog {
namespace {

// How far apart a transponder's frequency may move and still be the same.
constexpr std::int64_t kMatchMhz = 2;

// The list's transponders by polarity and frequency, so that a source
// transponder looks only at its few neighbours, however long the list.
class NearestUnmatched {
 public:
  explicit NearestUnmatched(const std::vector<TpNode>& own) : own_(own), matched_(own.size()) {
    order_.reserve(own.size());
    for (std::size_t i = 0; i < own.size(); ++i)
      order_.push_back(i);
    std::sort(order_.begin(), order_.end(), [this](std::size_t a, std::size_t b) {
      return key(a) < key(b) || (key(a) == key(b) && a < b);
    });
  }

  // The nearest unmatched transponder within reach of tp, the first in the
  // list on a tie; marks it matched. None when there is none.
  std::optional<std::size_t> take(const TTpRecord& tp) {
    const Key low{tp.Polarity, std::int64_t{tp.Freq} - kMatchMhz};
    auto it = std::lower_bound(order_.begin(), order_.end(), low,
                               [this](std::size_t i, const Key& k) { return key(i) < k; });
    std::optional<std::size_t> best;
    std::int64_t bestDistance = std::numeric_limits<std::int64_t>::max();
    for (; it != order_.end() && key(*it) <= Key{tp.Polarity, tp.Freq + kMatchMhz}; ++it) {
      if (matched_[*it])
        continue;
      const std::int64_t distance = std::abs(std::int64_t{own_[*it].Record.Freq} - tp.Freq);
      if (distance < bestDistance || (distance == bestDistance && *it < *best)) {
        best = *it;
        bestDistance = distance;
      }
    }
    if (best)
      matched_[*best] = true;
    return best;
  }

  bool matched(std::size_t i) const { return matched_[i]; }

 private:
  using Key = std::pair<std::int32_t, std::int64_t>;
  Key key(std::size_t i) const { return {own_[i].Record.Polarity, own_[i].Record.Freq}; }

  const std::vector<TpNode>& own_;
  std::vector<bool> matched_;
  std::vector<std::size_t> order_;
};

}  // namespace

MatchResult MatchTransponders(const std::vector<TpNode>& own, const std::vector<TTpRecord>& source,
                              bool keepMissing) {
  MatchResult result;
  result.Transponders.reserve(source.size() + (keepMissing ? own.size() : 0));
  NearestUnmatched nearest(own);
  for (const TTpRecord& tp : source) {
    auto match = nearest.take(tp);
    if (!match)
      ++result.Counts.Added;
    else if (own[*match].Record.Freq == tp.Freq && own[*match].Record.SymbolRate == tp.SymbolRate)
      ++result.Counts.Kept;
    else
      ++result.Counts.Changed;
    result.Transponders.push_back(TpNode{tp});
  }
  for (std::size_t i = 0; i < own.size(); ++i) {
    if (nearest.matched(i))
      continue;
    ++result.Counts.Missing;
    if (keepMissing)
      result.Transponders.push_back(own[i]);
  }
  return result;
}

}  // namespace orbilog
