// Made by update_sources.cpp (grouping) and update_matching.cpp (matching).
//
// The pieces of the transponder update: grouping the sources by position
// and band, and matching one satellite's transponders. Internal to
// src/update.
#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "rules/position_band.h"
#include "transponder_update.h"

namespace orbilog {

// The sources at one position and band, merged.
struct SourceGroup {
  const ScanSatellite* First = nullptr;  // whose name a new satellite takes
  std::vector<TTpRecord> Transponders;
  std::vector<std::size_t> Sources;  // indexes into the sources read
};

struct SourceGroups {
  std::map<PositionBand, std::size_t> Index;  // into Groups
  std::vector<SourceGroup> Groups;            // in order of first source
  std::vector<ImportWarnings> Warnings;       // per source read, empty when left out

  const SourceGroup* find(const PositionBand& where) const;
};

// Maps and merges the sources; those not at a position of only are left out.
SourceGroups GroupSources(const std::vector<ScanSatellite>& sources,
                          const std::vector<std::int32_t>* only);

struct MatchResult {
  TransponderCounts Counts;
  std::vector<TpNode> Transponders;
};

// The transponders a satellite with own gets from source, and the counts.
MatchResult MatchTransponders(const std::vector<TpNode>& own, const std::vector<TTpRecord>& source,
                              bool keepMissing);

}  // namespace orbilog
