// Matching a satellite's transponders with its source's, nearest first.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <utility>

#include "rules/transponder_match.h"
#include "update_parts.h"

namespace orbilog {

MatchResult MatchTransponders(const std::vector<TpNode>& own, const std::vector<TTpRecord>& source,
                              bool keepMissing) {
  MatchResult result;
  // Room for the longest possible result: every source transponder, plus all of the satellite's
  // own if none matches and they are kept.
  result.Transponders.reserve(source.size() + (keepMissing ? own.size() : 0));
  NearestUnmatched nearest(own);
  const std::vector<std::optional<std::size_t>> matches =
      TakeSameFirst(nearest, source, [](const TTpRecord& tp) -> const TTpRecord& { return tp; });
  for (std::size_t i = 0; i < source.size(); ++i) {
    const TTpRecord& tp = source[i];
    // Indexes own, and stands at the same place as its source transponder.
    const std::optional<std::size_t>& match = matches[i];
    if (!match)
      ++result.Counts.Added;
    else if (own[*match].Record.Freq == tp.Freq && own[*match].Record.SymbolRate == tp.SymbolRate)
      ++result.Counts.Kept;
    else
      ++result.Counts.Changed;
    // Even a kept match takes the source's record, so values not compared above come from the
    // source.
    result.Transponders.push_back(TpNode{tp});
  }
  // Runs after all matches are taken, as only then is an unmatched transponder really missing.
  // With three own and two matched, Missing is 1.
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
