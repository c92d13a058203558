#include "take_over_plan.h"

#include <algorithm>
#include <map>
#include <set>

namespace orbilog {
namespace {

// What the parts choose of one satellite both lists have; sets, so that a
// part chosen twice counts once and each comes in its order.
struct Chosen {
  std::set<SatelliteField> Fields;
  std::set<std::size_t> Transponders;  // into the difference's Transponders
};

void Choose(const SatelliteDifference& d, const TakenPart& part, Chosen& chosen) {
  if (part.What != TakenPart::Kind::Transponder) {
    for (std::size_t i = 0; i < d.Fields.size(); ++i) {
      if (part.What == TakenPart::Kind::Whole || i == part.Index)
        chosen.Fields.insert(d.Fields[i]);
    }
  }
  if (part.What != TakenPart::Kind::Field) {
    for (std::size_t i = 0; i < d.Transponders.size(); ++i) {
      if (part.What == TakenPart::Kind::Whole || i == part.Index)
        chosen.Transponders.insert(i);
    }
  }
}

SatelliteTakeOver PlanSatellite(const SatelliteDifference& d, const Chosen& chosen) {
  SatelliteTakeOver plan;
  plan.OldRow = d.OldRow;
  plan.NewRow = d.NewRow;
  plan.Fields.assign(chosen.Fields.begin(), chosen.Fields.end());
  for (std::size_t i : chosen.Transponders) {
    const TransponderDifference& t = d.Transponders[i];
    if (t.NewRow == kNotThere)
      plan.RemovedTransponders.push_back(t.OldRow);
    else if (t.OldRow == kNotThere)
      plan.AddedTransponders.push_back(t.NewRow);
    else
      plan.ReplacedTransponders.push_back(t);
  }
  std::sort(plan.RemovedTransponders.rbegin(), plan.RemovedTransponders.rend());
  return plan;
}

}  // namespace

TakeOverPlan PlanTakeOver(const ListDifferences& differences, const std::vector<TakenPart>& parts) {
  std::map<std::size_t, Chosen> changed;  // by difference
  std::set<std::size_t> added;            // rows of the other list
  std::set<std::size_t> removed;          // rows of this list
  for (const TakenPart& part : parts) {
    const SatelliteDifference& d = differences.Satellites.at(part.Difference);
    if (d.OldRow == kNotThere)
      added.insert(d.NewRow);
    else if (d.NewRow == kNotThere)
      removed.insert(d.OldRow);
    else
      Choose(d, part, changed[part.Difference]);
  }
  TakeOverPlan plan;
  for (const auto& [index, chosen] : changed) {
    if (!chosen.Fields.empty() || !chosen.Transponders.empty())
      plan.Changed.push_back(PlanSatellite(differences.Satellites[index], chosen));
  }
  plan.RemovedSatellites.assign(removed.rbegin(), removed.rend());
  plan.AddedSatellites.assign(added.begin(), added.end());
  return plan;
}

}  // namespace orbilog
