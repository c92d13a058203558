// Which band a satellite is of, and the sources merged by position and band.
#include <algorithm>
#include <cstdlib>

#include "import/scan_mapping.h"
#include "update_parts.h"

namespace orbilog {
namespace {

// Every LO a C-band LNB has lies below this; every Ku one above.
constexpr std::int32_t kCBandLoLimit = 6000;
// Every LO a Ka-band LNB has lies above this (18250 to 21200 and so on).
constexpr std::int32_t kKaBandLoLimit = 17000;

bool AtOneOf(const ScanSatellite& sat, const std::vector<std::int32_t>* only) {
  return only == nullptr || std::find(only->begin(), only->end(), sat.Position) != only->end();
}

}  // namespace

PositionBand ListPositionBand(const TSatRecord& sat) {
  // An LnbHigh of 0 or equal to LnbLow is a single-LO LNB, not a second LO.
  const bool secondLo = sat.LnbHigh != 0 && sat.LnbHigh != sat.LnbLow;
  const bool cBand = sat.LnbLow < kCBandLoLimit && (!secondLo || sat.LnbHigh < kCBandLoLimit);
  const bool kaBand = sat.LnbLow >= kKaBandLoLimit && (!secondLo || sat.LnbHigh >= kKaBandLoLimit);
  return {sat.Longitude, sat.West, cBand ? NamedBand::C : kaBand ? NamedBand::Ka : NamedBand::Ku};
}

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
    const PositionBand where{std::abs(in.Position), in.Position < 0 ? 1 : 0, SourceBand(in)};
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
