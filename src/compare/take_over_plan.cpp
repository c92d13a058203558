/*
 * Turns the chosen parts of a comparison into a plan of changes, touching neither list.
 * PlanTakeOver gives single edits: fields to copy and rows to remove, add or replace.
 * PlanTakeOverInOrder gives whole transponder lists in the other list's order. Both collect the
 * choices by row or difference number in sorted containers, so parts may come in any order or
 * twice. Old rows belong to the list being changed and new rows to the other, and both must still
 * stand as they did when compared.
 */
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

// Index counts within Fields or within Transponders, depending on What, and Whole ignores it. It
// is only compared with i, so an index past the end chooses nothing.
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
    // A transponder missing from the other list is taken over by removing it here, one missing
    // here by adding it.
    if (t.NewRow == kNotThere)
      plan.RemovedTransponders.push_back(t.OldRow);
    else if (t.OldRow == kNotThere)
      plan.AddedTransponders.push_back(t.NewRow);
    else
      plan.ReplacedTransponders.push_back(t);
  }
  // Sorting through reverse iterators leaves the largest row first: 1, 4, 2 becomes 4, 2, 1. Rows
  // erased one by one in that order do not shift those still to come.
  std::sort(plan.RemovedTransponders.rbegin(), plan.RemovedTransponders.rend());
  return plan;
}

// The transponders of theirs, with the differences not chosen left as mine
// has them.
std::vector<TpNode> InTheirOrder(const SatNode& mine, const SatNode& theirs,
                                 const SatelliteDifference& d, const std::vector<bool>& chosen) {
  // Holds, for each row of theirs, the difference that was not chosen. Null means the row is equal
  // in both or was chosen, and theirs is copied.
  std::vector<const TransponderDifference*> atNew(theirs.Children.size(), nullptr);
  std::vector<bool> keepMine(mine.Children.size(), false);
  for (std::size_t i = 0; i < d.Transponders.size(); ++i) {
    const TransponderDifference& t = d.Transponders[i];
    if (t.NewRow != kNotThere && !chosen[i])
      atNew[t.NewRow] = &t;
    else if (t.NewRow == kNotThere && !chosen[i])
      keepMine[t.OldRow] = true;
  }
  // Take mine A, B, C and theirs C, A, D with nothing chosen. C and A are copied, D is skipped as
  // an addition not chosen, and B, which has no place in theirs, follows at the end: C, A, B.
  std::vector<TpNode> out;
  for (std::size_t row = 0; row < theirs.Children.size(); ++row) {
    const TransponderDifference* left = atNew[row];
    if (left == nullptr)
      out.push_back(theirs.Children[row]);
    else if (left->OldRow != kNotThere)
      out.push_back(mine.Children[left->OldRow]);
  }
  for (std::size_t row = 0; row < mine.Children.size(); ++row) {
    if (keepMine[row])
      out.push_back(mine.Children[row]);
  }
  return out;
}

}  // namespace

InOrderTakeOver PlanTakeOverInOrder(const SatelliteTree& mine, const SatelliteTree& theirs,
                                    const ListDifferences& differences,
                                    const std::vector<TakenPart>& parts) {
  std::map<std::size_t, std::vector<bool>> changed;  // by difference: its transponders chosen
  std::set<std::size_t> added;                       // rows of theirs
  for (const TakenPart& part : parts) {
    // A difference number out of range makes at() throw std::out_of_range.
    const SatelliteDifference& d = differences.Satellites.at(part.Difference);
    if (d.OldRow == kNotThere) {
      added.insert(d.NewRow);
      continue;
    }
    // This plan covers transponders and added satellites only; removed satellites and single
    // fields are passed over.
    if (d.NewRow == kNotThere || part.What == TakenPart::Kind::Field)
      continue;
    std::vector<bool>& chosen = changed[part.Difference];
    // For a part of the same satellite seen before, the size is already right and the flags set
    // earlier stay.
    chosen.resize(d.Transponders.size(), false);
    for (std::size_t i = 0; i < d.Transponders.size(); ++i) {
      if (part.What == TakenPart::Kind::Whole || i == part.Index)
        chosen[i] = true;
    }
  }
  InOrderTakeOver plan;
  for (const auto& [index, chosen] : changed) {
    const SatelliteDifference& d = differences.Satellites[index];
    // A reordered satellite goes in even with no transponder chosen, since the order itself is
    // taken over. One that differs only in its fields is dropped here.
    if (!d.TranspondersReordered && std::find(chosen.begin(), chosen.end(), true) == chosen.end())
      continue;
    plan.Changed.push_back(
        {d.OldRow, InTheirOrder(mine.satellite(d.OldRow), theirs.satellite(d.NewRow), d, chosen)});
  }
  plan.AddedSatellites.assign(added.begin(), added.end());
  return plan;
}

TakeOverPlan PlanTakeOver(const ListDifferences& differences, const std::vector<TakenPart>& parts) {
  std::map<std::size_t, Chosen> changed;  // by difference
  std::set<std::size_t> added;            // rows of the other list
  std::set<std::size_t> removed;          // rows of this list
  for (const TakenPart& part : parts) {
    const SatelliteDifference& d = differences.Satellites.at(part.Difference);
    // For a satellite in one list only, What and Index are not looked at: any part of it takes the
    // whole satellite.
    if (d.OldRow == kNotThere)
      added.insert(d.NewRow);
    else if (d.NewRow == kNotThere)
      removed.insert(d.OldRow);
    else
      Choose(d, part, changed[part.Difference]);
  }
  TakeOverPlan plan;
  for (const auto& [index, chosen] : changed) {
    // An entry can be empty, for example when a satellite was only reordered; it is left out of
    // the plan.
    if (!chosen.Fields.empty() || !chosen.Transponders.empty())
      plan.Changed.push_back(PlanSatellite(differences.Satellites[index], chosen));
  }
  // Removed rows go from last to first, so 1 and 3 come out as 3, 1 and erasing one leaves the
  // next number valid. Added rows keep the other list's order.
  plan.RemovedSatellites.assign(removed.rbegin(), removed.rend());
  plan.AddedSatellites.assign(added.begin(), added.end());
  return plan;
}

}  // namespace orbilog
