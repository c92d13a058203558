#include "take_over.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

namespace orbilog {
namespace {

// What one satellite of both lists takes over.
struct SatellitePlan {
  std::set<SatelliteField> Fields;
  std::set<std::size_t> Transponders;  // into the difference's Transponders
};

}  // namespace

QUndoCommand* TakeOverStep(StepView view, SatelliteTree& tree, const SatelliteTree& other,
                           const ListDifferences& differences,
                           const std::vector<TakenPart>& parts) {
  std::map<std::size_t, SatellitePlan> changed;  // by difference
  std::set<std::size_t> added;                   // rows of other
  std::set<std::size_t> removed;                 // rows of tree
  for (const TakenPart& part : parts) {
    const SatelliteDifference& d = differences.Satellites.at(part.Difference);
    if (d.OldRow == kNotThere) {
      added.insert(d.NewRow);
      continue;
    }
    if (d.NewRow == kNotThere) {
      removed.insert(d.OldRow);
      continue;
    }
    SatellitePlan& plan = changed[part.Difference];
    if (part.What != TakenPart::Kind::Transponder) {
      for (std::size_t i = 0; i < d.Fields.size(); ++i) {
        if (part.What == TakenPart::Kind::Whole || i == part.Index)
          plan.Fields.insert(d.Fields[i]);
      }
    }
    if (part.What != TakenPart::Kind::Field) {
      for (std::size_t i = 0; i < d.Transponders.size(); ++i) {
        if (part.What == TakenPart::Kind::Whole || i == part.Index)
          plan.Transponders.insert(i);
      }
    }
  }
  auto step = std::make_unique<QUndoCommand>();
  // Values first, which move no row; then removals from the last row up,
  // and additions after what is left, so that each row is right when its
  // step runs.
  for (const auto& [index, plan] : changed) {
    const SatelliteDifference& d = differences.Satellites[index];
    SatNode& sat = tree.satellite(d.OldRow);
    const SatNode& theirs = other.satellite(d.NewRow);
    if (!plan.Fields.empty()) {
      TSatRecord record = sat.Record;
      for (SatelliteField field : plan.Fields)
        CopyField(field, theirs.Record, record);
      new SetSatelliteStep(view, sat, std::move(record), "", step.get());
    }
    std::vector<std::size_t> gone;
    std::vector<std::size_t> come;
    for (std::size_t i : plan.Transponders) {
      const TransponderDifference& t = d.Transponders[i];
      if (t.NewRow == kNotThere) {
        gone.push_back(t.OldRow);
      } else if (t.OldRow == kNotThere) {
        come.push_back(t.NewRow);
      } else {
        new SetTransponderStep(view, sat, static_cast<int>(t.OldRow),
                               theirs.Children[t.NewRow].Record, "", step.get());
      }
    }
    std::sort(gone.rbegin(), gone.rend());
    for (std::size_t row : gone)
      new TransponderStep(view, sat, static_cast<int>(row), "", step.get());
    int row = static_cast<int>(sat.Children.size() - gone.size());
    for (std::size_t theirRow : come)
      new TransponderStep(view, sat, row++, theirs.Children[theirRow], "", step.get());
  }
  for (auto it = removed.rbegin(); it != removed.rend(); ++it)
    new SatelliteStep(view, static_cast<int>(*it), "", step.get());
  int row = static_cast<int>(tree.satelliteCount() - removed.size());
  for (std::size_t theirRow : added)
    new SatelliteStep(view, row++, std::make_unique<SatNode>(other.satellite(theirRow)), "",
                      step.get());
  if (step->childCount() == 0)
    return nullptr;
  return step.release();
}

}  // namespace orbilog
