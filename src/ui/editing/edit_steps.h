// The undoable steps of the editor, one QUndoCommand for each kind of change.
//
// A step keeps only what it changed: a record before and after, the node it
// took out of the tree, a move's two places, a new order. Satellite nodes
// keep their address while a step holds them, so later steps may name them.
// A node that a step holds when the step is destroyed is released then, and
// only then, through the tree's deletion report. A step pushed alone is
// named as it is pushed (StepNames); one within another needs no name.
#pragma once

#include <QUndoCommand>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ui/model/satellite_model.h"

namespace orbilog {

// Where a step works and how it shows what it changed.
struct StepView {
  SatelliteModel& Model;
  // Selects the node, with the panels following.
  std::function<void(NodeRef)> Select;
  // After a removal: the node that took row's place under parent (nullptr:
  // among the satellites), else the one before, else the parent.
  std::function<void(SatNode* parent, int row)> SelectNear;
};

// A changed satellite or transponder record: Update.
class SetSatelliteStep : public QUndoCommand {
 public:
  SetSatelliteStep(StepView view, SatNode& sat, TSatRecord after, const QString& name = {},
                   QUndoCommand* parent = nullptr);
  void undo() override;
  void redo() override;

 private:
  StepView view_;
  SatNode& sat_;
  TSatRecord before_, after_;
};

class SetTransponderStep : public QUndoCommand {
 public:
  SetTransponderStep(StepView view, SatNode& sat, int row, TTpRecord after,
                     const QString& name = {}, QUndoCommand* parent = nullptr);
  void undo() override;
  void redo() override;

 private:
  void apply(const TTpRecord& record);
  StepView view_;
  SatNode& sat_;
  int row_;
  TTpRecord before_, after_;
};

// A satellite put in (Add Sat, paste) or taken out (Del Sat, cut) at row.
class SatelliteStep : public QUndoCommand {
 public:
  // Puts sat in at row.
  SatelliteStep(StepView view, int row, std::unique_ptr<SatNode> sat, const QString& name = {},
                QUndoCommand* parent = nullptr);
  // Takes the satellite at row out.
  SatelliteStep(StepView view, int row, const QString& name = {}, QUndoCommand* parent = nullptr);
  ~SatelliteStep() override;
  void undo() override { flip(!inserts_); }
  void redo() override { flip(inserts_); }

 private:
  void flip(bool putIn);
  StepView view_;
  int row_;
  bool inserts_;
  std::unique_ptr<SatNode> held_;
};

// A transponder put in (Add TP, paste) or taken out (Del TP, cut,
// duplicates) at row under sat.
class TransponderStep : public QUndoCommand {
 public:
  TransponderStep(StepView view, SatNode& sat, int row, TpNode tp, const QString& name = {},
                  QUndoCommand* parent = nullptr);
  TransponderStep(StepView view, SatNode& sat, int row, const QString& name = {},
                  QUndoCommand* parent = nullptr);
  ~TransponderStep() override;
  void undo() override { flip(!inserts_); }
  void redo() override { flip(inserts_); }

 private:
  void flip(bool putIn);
  StepView view_;
  SatNode& sat_;
  int row_;
  bool inserts_;
  std::optional<TpNode> held_;
};

// Transponders taken out of many satellites at once (Remove Duplicate
// Transponders), in one change of the model each way; only the taken
// nodes and their rows are kept.
class RemoveTranspondersStep : public QUndoCommand {
 public:
  RemoveTranspondersStep(StepView view, std::vector<SatelliteModel::TransponderRows> batch,
                         const QString& name = {});
  ~RemoveTranspondersStep() override;
  void undo() override;
  void redo() override;

 private:
  StepView view_;
  std::vector<SatelliteModel::TransponderRows> batch_;
};

// A satellite's transponders replaced all at once: an update from scan
// tables. Undo and redo swap the two lists.
class ReplaceTranspondersStep : public QUndoCommand {
 public:
  ReplaceTranspondersStep(StepView view, SatNode& sat, std::vector<TpNode> tps,
                          QUndoCommand* parent);
  ~ReplaceTranspondersStep() override;
  void undo() override { swap(); }
  void redo() override { swap(); }

 private:
  void swap();
  StepView view_;
  SatNode& sat_;
  std::vector<TpNode> held_;
};

// A node moved: a satellite among the satellites, a transponder within its
// satellite or into another. Rows are final rows.
class MoveStep : public QUndoCommand {
 public:
  MoveStep(StepView view, int fromRow, int toRow, const QString& name = {});
  MoveStep(StepView view, SatNode& fromSat, int fromRow, SatNode& toSat, int toRow,
           const QString& name = {});
  void undo() override;
  void redo() override;

 private:
  StepView view_;
  SatNode* fromSat_;  // nullptr for a satellite
  SatNode* toSat_;
  int from_, to_;
};

// A new order of the satellites, or of one satellite's transponders.
class ReorderStep : public QUndoCommand {
 public:
  // order[i] is the row of the node that goes to row i.
  ReorderStep(StepView view, SatNode* sat, std::vector<std::size_t> order,
              const QString& name = {});
  void undo() override;
  void redo() override;

 private:
  void apply(const std::vector<std::size_t>& order);
  StepView view_;
  SatNode* sat_;  // nullptr: the satellites
  std::vector<std::size_t> order_, inverse_;
};

}  // namespace orbilog
