// Made by satellite_model.cpp, satellite_model_batch.cpp and satellite_model_drag.cpp.
//
// Shows the satellite tree in a view without copying it.
//
// A satellite's index carries no pointer; a transponder's index carries its
// satellite node, and its row is its place under that satellite. Every change
// to the tree goes through this model, so views hear of it.
#pragma once

#include <QAbstractItemModel>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/satellite_tree.h"

namespace orbilog {

// Marks beside nodes, with their tooltips: a node's own findings, or (on a
// satellite) findings of its transponders.
class NodeMarks {
 public:
  enum class Mark { None, Own, Inner };
  virtual ~NodeMarks() = default;
  virtual Mark mark(NodeRef node) const = 0;
  virtual QString tooltip(NodeRef node) const = 0;
};

class SatelliteModel : public QAbstractItemModel {
  Q_OBJECT
 public:
  explicit SatelliteModel(SatelliteTree& tree, QObject* parent = nullptr);

  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool hasChildren(const QModelIndex& parent = {}) const override;

  NodeRef node(const QModelIndex& index) const;
  QModelIndex indexOf(NodeRef node) const;

  SatNode& appendSatellite(TSatRecord record);
  TpNode& appendTransponder(SatNode& sat, TTpRecord record);
  // Removes the node, and a satellite's transponders with it.
  void deleteNode(NodeRef node);
  // Stores a changed record, and with it the node's text.
  void setRecord(SatNode& sat, TSatRecord record);
  void setRecord(NodeRef tp, TTpRecord record);
  // Puts other's nodes in place of the tree's, which are then released.
  void replaceNodes(SatelliteTree& other);
  void clear();

  // The steps that undo needs: nodes taken out whole and put back, moves,
  // and new orders. Rows are final rows: after a move the node stands there.
  SatelliteTree& tree() { return tree_; }
  // The marks the nodes show, if any; not owned.
  void setMarks(const NodeMarks* marks) { marks_ = marks; }
  SatNode& insertSatellite(int row, std::unique_ptr<SatNode> sat);
  std::unique_ptr<SatNode> takeSatellite(int row);
  void insertTransponder(SatNode& sat, int row, TpNode tp);
  TpNode takeTransponder(SatNode& sat, int row);
  // Puts tps in place of sat's transponders, and sat's old ones into tps.
  void swapTransponders(SatNode& sat, std::vector<TpNode>& tps);
  void moveSatellite(int from, int to);
  void moveTransponder(SatNode& from, int fromRow, SatNode& to, int toRow);
  // order[i] is the row of the node that goes to row i.
  void reorderSatellites(const std::vector<std::size_t>& order);
  void reorderTransponders(SatNode& sat, const std::vector<std::size_t>& order);

  // Some transponders of a satellite: their rows, ascending, and the nodes
  // while they are out of the tree.
  struct TransponderRows {
    SatNode* Sat = nullptr;
    std::vector<int> Rows;
    std::vector<TpNode> Nodes;
  };
  // Takes the rows out of every satellite named, into Nodes, or puts Nodes
  // back at their rows: one change of the layout for all of them, so that
  // a whole-list command costs one relayout and one recheck a satellite
  // (satellite_model_batch.cpp).
  void takeTransponders(std::vector<TransponderRows>& batch);
  void restoreTransponders(std::vector<TransponderRows>& batch);

  // Dragging: a node is carried by its place, and a drop in its own tree
  // asks for a move (through moveRequested). Its lines go along, so that a
  // drop in another window's tree asks for a copy (through copyRequested),
  // once copies are taken.
  void setTakesCopies(bool takes) { takesCopies_ = takes; }
  Qt::DropActions supportedDropActions() const override;
  Qt::DropActions supportedDragActions() const override;
  QStringList mimeTypes() const override;
  QMimeData* mimeData(const QModelIndexList& indexes) const override;
  bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                       const QModelIndex& parent) const override;
  bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                    const QModelIndex& parent) override;

 signals:
  // A drop asks to move node to row under satellite to (nullptr: among the
  // satellites); row -1 is the end.
  void moveRequested(orbilog::NodeRef node, orbilog::SatNode* to, int row);
  // A drop from another tree asks to insert its lines there, as a paste
  // would: a satellite's among the satellites, a transponder's under to.
  void copyRequested(const std::string& lines, orbilog::SatNode* to, int row);

 private:
  struct DragPlace;
  std::optional<DragPlace> placeOf(const QMimeData* data) const;
  NodeRef dragged(const QMimeData* data) const;
  void remapRows(const std::vector<std::size_t>& order, const QModelIndex& parent);
  // The persistent indexes of the batch's transponders moved to newRow of
  // their satellite (-1: gone), in one pass over the persistent indexes.
  void remapTransponders(const std::vector<TransponderRows>& batch,
                         const std::vector<std::vector<int>>& newRow);
  QList<QPersistentModelIndex> parentsOf(const std::vector<TransponderRows>& batch) const;

  QString spokenName(NodeRef ref) const;

  SatelliteTree& tree_;
  const NodeMarks* marks_ = nullptr;
  bool takesCopies_ = false;
};

}  // namespace orbilog
