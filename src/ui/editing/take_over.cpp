/*
 * Turns a planned take-over into one parent QUndoCommand whose children make the single changes.
 * Nothing runs while the children are built, so the counts read here are those of the untouched
 * tree, and a row given to a child has to be right for when its turn comes. Qt redoes children in
 * the order they were made and undoes them in reverse. The parent owns its children, and the
 * caller owns the parent.
 */
#include "take_over.h"

#include <memory>

namespace orbilog {
namespace {

// The steps of one satellite both lists have, in the plan's order.
void TakeOverSatellite(const StepView& view, SatNode& sat, const SatNode& theirs,
                       const SatelliteTakeOver& plan, QUndoCommand* step) {
  if (!plan.Fields.empty()) {
    // Starts from this list's record, so that fields not taken over keep their values.
    TSatRecord record = sat.Record;
    for (SatelliteField field : plan.Fields)
      CopyField(field, theirs.Record, record);
    new SetSatelliteStep(view, sat, std::move(record), "", step);
  }
  // Replacements go by old rows, so they come before the removals that shift them.
  for (const TransponderDifference& t : plan.ReplacedTransponders)
    new SetTransponderStep(view, sat, static_cast<int>(t.OldRow), theirs.Children[t.NewRow].Record,
                           "", step);
  // The plan's order matters: with rows 2 and 5, taking 5 first leaves 2 right, while taking 2
  // first would shift the other to 4.
  for (std::size_t row : plan.RemovedTransponders)
    new TransponderStep(view, sat, static_cast<int>(row), "", step);
  // sat still has all its transponders here, so the removals are subtracted: with 10 of them and 3
  // removed, additions go to rows 7, 8 and on.
  int row = static_cast<int>(sat.Children.size() - plan.RemovedTransponders.size());
  for (std::size_t theirRow : plan.AddedTransponders)
    new TransponderStep(view, sat, row++, theirs.Children[theirRow], "", step);
}

// Copies of the other's satellites, one after another from row on.
void AddSatellites(const StepView& view, std::size_t row, const SatelliteTree& other,
                   const std::vector<std::size_t>& theirRows, QUndoCommand* step) {
  // Each step owns a copy, so it does not need other's nodes later.
  for (std::size_t theirRow : theirRows)
    new SatelliteStep(view, static_cast<int>(row++),
                      std::make_unique<SatNode>(other.satellite(theirRow)), "", step);
}

}  // namespace

QUndoCommand* TakeOverStep(StepView view, SatelliteTree& tree, const SatelliteTree& other,
                           const ListDifferences& differences,
                           const std::vector<TakenPart>& parts) {
  const TakeOverPlan plan = PlanTakeOver(differences, parts);
  if (plan.empty())
    return nullptr;
  auto step = std::make_unique<QUndoCommand>();
  // Satellites are looked up by old row now, before any removal runs; the steps keep the node
  // itself.
  for (const SatelliteTakeOver& sat : plan.Changed)
    TakeOverSatellite(view, tree.satellite(sat.OldRow), other.satellite(sat.NewRow), sat,
                      step.get());
  for (std::size_t row : plan.RemovedSatellites)
    new SatelliteStep(view, static_cast<int>(row), "", step.get());
  // With 20 satellites and 2 removed, the first one added goes to row 18.
  AddSatellites(view, tree.satelliteCount() - plan.RemovedSatellites.size(), other,
                plan.AddedSatellites, step.get());
  return step.release();
}

QUndoCommand* TakeOverInOrderStep(StepView view, SatelliteTree& tree, const SatelliteTree& other,
                                  const ListDifferences& differences,
                                  const std::vector<TakenPart>& parts) {
  // Not const, because the transponders are moved out of the plan into the steps.
  InOrderTakeOver plan = PlanTakeOverInOrder(tree, other, differences, parts);
  if (plan.Changed.empty() && plan.AddedSatellites.empty())
    return nullptr;
  auto step = std::make_unique<QUndoCommand>();
  for (InOrderTakeOver::Satellite& sat : plan.Changed)
    new ReplaceTranspondersStep(view, tree.satellite(sat.OldRow), std::move(sat.Transponders),
                                step.get());
  // This plan removes no satellites, so the present count is the first free row.
  AddSatellites(view, tree.satelliteCount(), other, plan.AddedSatellites, step.get());
  return step.release();
}

}  // namespace orbilog
