// Shows the satellite tree in a view without copying it.
//
// A satellite's index carries no pointer; a transponder's index carries its
// satellite node, and its row is its place under that satellite. Every change
// to the tree goes through this model, so views hear of it.
#pragma once

#include <QAbstractItemModel>

#include "data/satellite_tree.h"

namespace orbilog {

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

 private:
  SatelliteTree& tree_;
};

}  // namespace orbilog
