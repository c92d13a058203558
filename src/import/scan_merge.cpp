// One satellite per orbital place and band: Debian's scan tables keep a
// file per spacecraft, so one place a dish points at comes as several
// files ("Astra-19.2E", "Astra-1KR-19.2E", ...), and a receiver given an
// entry for each makes a muddle of its DiSEqC settings.
#include <map>

#include "data/number_conversion.h"
#include "platform/error.h"
#include "scan_import.h"
#include "scan_mapping.h"

namespace orbilog {
namespace {

// A scan table's name up to its spacecraft part: "Astra" of "Astra-1KR".
std::string Stem(const std::string& name) {
  return name.substr(0, name.find_first_of("-_"));
}

// The first's name, or the stem every scan-table name of the group shares.
std::string MergedName(const std::vector<const ScanSatellite*>& group) {
  const std::string stem = Stem(group.front()->Name);
  for (const ScanSatellite* sat : group) {
    if (!sat->NamedByFile || Stem(sat->Name) != stem || stem.empty())
      return group.front()->Name;
  }
  return stem;
}

std::string Note(const std::vector<const ScanSatellite*>& group, const ScanSatellite& merged) {
  std::string note = "merged into \"" + EscapeControls(merged.Name) + "\" at " +
                     PositionText(merged.Position) + " " + BandName(SourceBand(merged)) + ":";
  for (const ScanSatellite* sat : group)
    note += " \"" + EscapeControls(sat->Name) + "\" (" + EscapeControls(sat->Where) + ")";
  return note;
}

}  // namespace

std::vector<ScanSatellite> MergeByPlace(std::vector<ScanSatellite> satellites,
                                        std::vector<std::string>& notes) {
  // Each place and band, in the order of its first satellite.
  std::map<PositionBand, std::size_t> groupOf;
  std::vector<std::vector<const ScanSatellite*>> groups;
  for (const ScanSatellite& sat : satellites) {
    auto [at, added] = groupOf.try_emplace(SourcePositionBand(sat), groups.size());
    if (added)
      groups.emplace_back();
    groups[at->second].push_back(&sat);
  }
  std::vector<ScanSatellite> merged;
  merged.reserve(groups.size());
  for (const auto& group : groups) {
    ScanSatellite one = *group.front();
    if (group.size() > 1) {
      one.Name = MergedName(group);
      one.Band = SourceBand(*group.front());
      for (std::size_t i = 1; i < group.size(); ++i) {
        const auto& more = group[i]->Transponders;
        one.Transponders.insert(one.Transponders.end(), more.begin(), more.end());
      }
      notes.push_back(Note(group, one));
    }
    merged.push_back(std::move(one));
  }
  return merged;
}

}  // namespace orbilog
