// The sources merged by position and band, and where a list satellite stands.
#include <algorithm>

#include "import/scan_mapping.h"
#include "rules/position.h"
#include "update_parts.h"

namespace orbilog {
namespace {

bool AtOneOf(const ScanSatellite& sat, const std::vector<std::int32_t>* only) {
  return only == nullptr || std::find(only->begin(), only->end(), sat.Position) != only->end();
}

}  // namespace

const SourceGroup* SourceGroups::find(const PositionBand& where) const {
  auto it = Index.find(where);
  return it == Index.end() ? nullptr : &Groups[it->second];
}

SourceGroups GroupSources(const std::vector<ScanSatellite>& sources,
                          const std::vector<std::int32_t>* only) {
  SourceGroups result;
  result.Warnings.resize(sources.size());
  // Duplicates are dropped across all the sources a group merges.
  std::vector<SeenTransponders> seen;
  for (std::size_t i = 0; i < sources.size(); ++i) {
    const ScanSatellite& in = sources[i];
    // A satellites.xml entry without transponders tells nothing of them;
    // taken as a source, it would empty the satellite.
    if (!AtOneOf(in, only) || in.Transponders.empty())
      continue;
    const PositionBand where = SourcePositionBand(in);
    auto [it, isNew] = result.Index.try_emplace(where, result.Groups.size());
    if (isNew) {
      result.Groups.push_back({&in, {}, {}});
      seen.emplace_back();
    }
    SourceGroup& group = result.Groups[it->second];
    group.Sources.push_back(i);
    AppendMapped(in, seen[it->second], group.Transponders, result.Warnings[i]);
  }
  return result;
}

}  // namespace orbilog
