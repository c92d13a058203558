/*
 * Carries out each kind of edit through the model and, except for a new order of the satellites,
 * then selects the place that changed. Building a step alters nothing in the tree:
 * QUndoStack::push makes the first call to redo, and undo and redo alternate from there. Steps
 * that add or remove pass nodes back and forth between the tree and themselves, and their
 * destructors release what they hold at that moment. Places are named by row, so a step relies on
 * the tree being as its last run, or its building, left it.
 */
#include "edit_steps.h"

namespace orbilog {

// Undo goes back to the record as it stands now, so the step has to be built before anything is
// changed.
SetSatelliteStep::SetSatelliteStep(StepView view, SatNode& sat, TSatRecord after,
                                   const QString& name, QUndoCommand* parent)
    : QUndoCommand(name, parent),
      view_(std::move(view)),
      sat_(sat),
      before_(sat.Record),
      after_(std::move(after)) {}

void SetSatelliteStep::undo() {
  view_.Model.setRecord(sat_, before_);
  view_.Select(NodeRef{&sat_, -1});
}

void SetSatelliteStep::redo() {
  view_.Model.setRecord(sat_, after_);
  view_.Select(NodeRef{&sat_, -1});
}

// row has to be that of a transponder sat has now, because the record for undo is read from it
// here.
SetTransponderStep::SetTransponderStep(StepView view, SatNode& sat, int row, TTpRecord after,
                                       const QString& name, QUndoCommand* parent)
    : QUndoCommand(name, parent),
      view_(std::move(view)),
      sat_(sat),
      row_(row),
      before_(sat.Children[static_cast<std::size_t>(row)].Record),
      after_(std::move(after)) {}

void SetTransponderStep::apply(const TTpRecord& record) {
  view_.Model.setRecord(NodeRef{&sat_, row_}, record);
  view_.Select(NodeRef{&sat_, row_});
}

void SetTransponderStep::undo() {
  apply(before_);
}

void SetTransponderStep::redo() {
  apply(after_);
}

// An inserting step starts out owning the node; a removing one starts with held_ empty and gets
// the node on its first redo.
SatelliteStep::SatelliteStep(StepView view, int row, std::unique_ptr<SatNode> sat,
                             const QString& name, QUndoCommand* parent)
    : QUndoCommand(name, parent),
      view_(std::move(view)),
      row_(row),
      inserts_(true),
      held_(std::move(sat)) {}

SatelliteStep::SatelliteStep(StepView view, int row, const QString& name, QUndoCommand* parent)
    : QUndoCommand(name, parent), view_(std::move(view)), row_(row), inserts_(false) {}

// A node is held here while a removal is done or an insertion is undone. The release goes through
// the model's tree, so the model has to outlive the step.
SatelliteStep::~SatelliteStep() {
  if (held_)
    view_.Model.tree().release(*held_);
}

// redo passes inserts_ and undo its opposite, so one function serves both kinds of step: undoing a
// removal at row 3 puts the same node back in at row 3.
void SatelliteStep::flip(bool putIn) {
  if (putIn) {
    SatNode& sat = view_.Model.insertSatellite(row_, std::move(held_));
    view_.Select(NodeRef{&sat, -1});
  } else {
    held_ = view_.Model.takeSatellite(row_);
    view_.SelectNear(nullptr, row_);
  }
}

TransponderStep::TransponderStep(StepView view, SatNode& sat, int row, TpNode tp,
                                 const QString& name, QUndoCommand* parent)
    : QUndoCommand(name, parent),
      view_(std::move(view)),
      sat_(sat),
      row_(row),
      inserts_(true),
      held_(std::move(tp)) {}

TransponderStep::TransponderStep(StepView view, SatNode& sat, int row, const QString& name,
                                 QUndoCommand* parent)
    : QUndoCommand(name, parent), view_(std::move(view)), sat_(sat), row_(row), inserts_(false) {}

TransponderStep::~TransponderStep() {
  if (held_)
    view_.Model.tree().release(*held_);
}

void TransponderStep::flip(bool putIn) {
  if (putIn) {
    view_.Model.insertTransponder(sat_, row_, std::move(*held_));
    // Moving the node out leaves the optional engaged; without the reset the destructor would
    // release a node that has gone into the tree.
    held_.reset();
    view_.Select(NodeRef{&sat_, row_});
  } else {
    held_ = view_.Model.takeTransponder(sat_, row_);
    view_.SelectNear(&sat_, row_);
  }
}

RemoveTranspondersStep::RemoveTranspondersStep(StepView view,
                                               std::vector<SatelliteModel::TransponderRows> batch,
                                               const QString& name)
    : QUndoCommand(name), view_(std::move(view)), batch_(std::move(batch)) {}

RemoveTranspondersStep::~RemoveTranspondersStep() {
  for (const auto& rows : batch_) {
    for (const TpNode& tp : rows.Nodes)
      view_.Model.tree().release(tp);
  }
}

// The selection goes where the first of them was, as for one removal.
void RemoveTranspondersStep::redo() {
  // The same batch_ goes to the model both ways, as it carries the taken nodes along with their
  // satellites and rows.
  view_.Model.takeTransponders(batch_);
  // An empty batch has no place to select. The first entry of any other needs at least one row, as
  // front() of an empty list is undefined.
  if (!batch_.empty())
    view_.SelectNear(batch_.front().Sat, batch_.front().Rows.front());
}

void RemoveTranspondersStep::undo() {
  view_.Model.restoreTransponders(batch_);
  if (!batch_.empty())
    view_.Select(NodeRef{batch_.front().Sat, batch_.front().Rows.front()});
}

ReplaceTranspondersStep::ReplaceTranspondersStep(StepView view, SatNode& sat,
                                                 std::vector<TpNode> tps, QUndoCommand* parent)
    : QUndoCommand(parent), view_(std::move(view)), sat_(sat), held_(std::move(tps)) {}

ReplaceTranspondersStep::~ReplaceTranspondersStep() {
  for (const TpNode& tp : held_)
    view_.Model.tree().release(tp);
}

// A swap is its own inverse: held_ has the new transponders before redo and the old ones after it,
// so undo makes the very same call.
void ReplaceTranspondersStep::swap() {
  view_.Model.swapTransponders(sat_, held_);
  view_.Select(NodeRef{&sat_, -1});
}

// A null fromSat_ marks the move of a satellite; redo and undo tell the two kinds of move apart by
// it.
MoveStep::MoveStep(StepView view, int fromRow, int toRow, const QString& name)
    : QUndoCommand(name),
      view_(std::move(view)),
      fromSat_(nullptr),
      toSat_(nullptr),
      from_(fromRow),
      to_(toRow) {}

MoveStep::MoveStep(StepView view, SatNode& fromSat, int fromRow, SatNode& toSat, int toRow,
                   const QString& name)
    : QUndoCommand(name),
      view_(std::move(view)),
      fromSat_(&fromSat),
      toSat_(&toSat),
      from_(fromRow),
      to_(toRow) {}

void MoveStep::redo() {
  if (fromSat_ == nullptr) {
    view_.Model.moveSatellite(from_, to_);
    // Looked up only after the move, when the satellite stands at its final row.
    view_.Select(NodeRef{&view_.Model.tree().satellite(static_cast<std::size_t>(to_)), -1});
  } else {
    view_.Model.moveTransponder(*fromSat_, from_, *toSat_, to_);
    view_.Select(NodeRef{toSat_, to_});
  }
}

void MoveStep::undo() {
  if (fromSat_ == nullptr) {
    // With final rows the way back just trades the two: a move from 1 to 4 is undone by one from 4
    // to 1.
    view_.Model.moveSatellite(to_, from_);
    view_.Select(NodeRef{&view_.Model.tree().satellite(static_cast<std::size_t>(from_)), -1});
  } else {
    view_.Model.moveTransponder(*toSat_, to_, *fromSat_, from_);
    view_.Select(NodeRef{fromSat_, from_});
  }
}

ReorderStep::ReorderStep(StepView view, SatNode* sat, std::vector<std::size_t> order,
                         const QString& name)
    : QUndoCommand(name), view_(std::move(view)), sat_(sat), order_(std::move(order)) {
  // order has to name each row exactly once, or the inverse has gaps. With order {2, 0, 1}, A B C
  // becomes C A B; the inverse is {1, 2, 0}, which makes it A B C again.
  inverse_.resize(order_.size());
  for (std::size_t i = 0; i < order_.size(); ++i)
    inverse_[order_[i]] = i;
}

void ReorderStep::apply(const std::vector<std::size_t>& order) {
  if (sat_ == nullptr) {
    view_.Model.reorderSatellites(order);
  } else {
    view_.Model.reorderTransponders(*sat_, order);
    view_.Select(NodeRef{sat_, -1});
  }
}

void ReorderStep::undo() {
  apply(inverse_);
}

void ReorderStep::redo() {
  apply(order_);
}

}  // namespace orbilog
