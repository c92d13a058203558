// Planning an update from the grouped sources, and applying it.
#include <algorithm>
#include <iterator>
#include <utility>

#include "import/scan_mapping.h"
#include "rules/position.h"
#include "update_parts.h"

namespace orbilog {
namespace {

// A null list of positions lets every satellite take part; an empty one lets none.
bool AtOneOf(const TSatRecord& sat, const std::vector<std::int32_t>* only) {
  if (only == nullptr)
    return true;
  const std::int64_t position = SignedPosition(sat);
  return std::find(only->begin(), only->end(), position) != only->end();
}

// A satellite only the sources have, as import would make it.
NewSatellite MakeNewSatellite(const SourceGroup& group, DeviceModel model,
                              ImportWarnings& warnings) {
  NewSatellite sat;
  sat.Node = std::make_unique<SatNode>();
  // The record must exist before the next two calls: SetBand works on it, and the limit warning is
  // given it with its band set.
  sat.Node->Record = NamedSatellite(*group.First, warnings);
  SetBand(sat.Node->Record, group.Transponders, *group.First, model, warnings);
  WarnImageLimit(*group.First, sat.Node->Record, group.Transponders.size(), warnings);
  sat.Node->Children.reserve(group.Transponders.size());
  for (const TTpRecord& tp : group.Transponders)
    sat.Node->Children.push_back(TpNode{tp});
  // Nothing in the list was there to match, so the whole group counts as added and the other
  // counts stay zero.
  sat.Counts.Added = group.Transponders.size();
  return sat;
}

// The warnings of the sources that some satellite took, in source order.
ImportWarnings UsedSourceWarnings(SourceGroups& groups, const std::vector<bool>& usedGroups) {
  // Starts all false, so a source that no group lists keeps its warnings out of the plan.
  std::vector<bool> usedSources(groups.Warnings.size());
  for (std::size_t g = 0; g < groups.Groups.size(); ++g) {
    for (std::size_t source : groups.Groups[g].Sources)
      usedSources[source] = usedGroups[g];
  }
  ImportWarnings warnings;
  for (std::size_t i = 0; i < usedSources.size(); ++i) {
    // Moves the warnings out of groups, which is why the caller asks for them once, after its last
    // use of them.
    if (usedSources[i])
      std::move(groups.Warnings[i].begin(), groups.Warnings[i].end(), std::back_inserter(warnings));
  }
  return warnings;
}

}  // namespace

UpdatePlan PlanUpdate(const SatelliteTree& tree, DeviceModel model,
                      const std::vector<ScanSatellite>& sources, const UpdateOptions& options) {
  // Points into options, or is null for no restriction; the same filter serves the sources here
  // and the list's rows below.
  const std::vector<std::int32_t>* only = options.Only ? &*options.Only : nullptr;
  SourceGroups groups = GroupSources(sources, only);
  std::vector<bool> used(groups.Groups.size());
  UpdatePlan plan;
  ImportWarnings later;  // told after the sources' own
  for (std::size_t row = 0; row < tree.satelliteCount(); ++row) {
    const SatNode& sat = tree.satellite(row);
    if (!AtOneOf(sat.Record, only))
      continue;
    // Two rows with the same position and band find the same group, and each is matched against it
    // separately; the group is only read.
    auto it = groups.Index.find(PositionBandOf(sat));
    if (it == groups.Index.end()) {
      // A row that the position filter skipped does not get here, so it appears in neither list
      // and not in the report.
      plan.WithoutSource.push_back(row);
      continue;
    }
    used[it->second] = true;
    const SourceGroup& group = groups.Groups[it->second];
    // Gives the complete new list of transponders, not a difference, so that applying it is a
    // plain swap.
    MatchResult match = MatchTransponders(sat.Children, group.Transponders, options.KeepMissing);
    WarnImageLimit(*group.First, sat.Record, match.Transponders.size(), later);
    plan.Updates.push_back({row, match.Counts, std::move(match.Transponders)});
  }
  for (std::size_t g = 0; options.AddNew && g < groups.Groups.size(); ++g) {
    if (used[g])
      continue;
    // Marks the group as used so that its sources' warnings are told too; without AddNew the loop
    // does not run and they stay untold.
    used[g] = true;
    plan.NewSatellites.push_back(MakeNewSatellite(groups.Groups[g], model, later));
  }
  // Has to follow both loops, since only then is it settled which groups were used.
  plan.Warnings = UsedSourceWarnings(groups, used);
  std::move(later.begin(), later.end(), std::back_inserter(plan.Warnings));
  return plan;
}

void ApplyUpdate(SatelliteTree& tree, SatelliteUpdate& update) {
  // The row is the one planned for, so rows must not have shifted since. Afterwards the update
  // holds the transponders taken out.
  std::swap(tree.satellite(update.Row).Children, update.Transponders);
}

UpdateResult UpdateTransponders(ChannelList list, const std::vector<ScanSatellite>& sources,
                                const UpdateOptions& options) {
  UpdatePlan plan = PlanUpdate(list.Tree, list.Model, sources, options);
  UpdateResult result;
  // Must precede the steps below: the report reads the new satellites' records through their
  // nodes, which are moved into the tree further down.
  result.Report = ReportPlan(list.Tree, plan, options.KeepMissing);
  for (SatelliteUpdate& update : plan.Updates) {
    ApplyUpdate(list.Tree, update);
    // After the swap these are the old transponders, which are dropped with the plan and so are
    // released here.
    for (const TpNode& old : update.Transponders)
      list.Tree.release(old);
  }
  // Appending at the end keeps the order of the sources and shifts no existing row.
  for (NewSatellite& sat : plan.NewSatellites)
    list.Tree.insertSatellite(list.Tree.satelliteCount(), std::move(sat.Node));
  result.Warnings = std::move(plan.Warnings);
  result.List = std::move(list);
  return result;
}

}  // namespace orbilog
