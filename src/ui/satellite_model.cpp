/*
 * Adapts the satellite tree to Qt's item model, two levels deep and one column wide. node() and
 * indexOf() translate between indexes and tree nodes, and most other methods build on them.
 * Methods that add or remove nodes announce it before touching the tree and close the announcement
 * afterwards, which keeps views and persistent indexes in step. The tree is held by reference and
 * must outlive the model.
 */
#include "satellite_model.h"

#include "byte_text.h"

namespace orbilog {
namespace {

int Row(std::size_t row) {
  return static_cast<int>(row);
}

}  // namespace

SatelliteModel::SatelliteModel(SatelliteTree& tree, QObject* parent)
    : QAbstractItemModel(parent), tree_(tree) {}

// Out of range gives an invalid index: with three satellites, top-level rows 0 to 2 exist and row
// 3 does not. A transponder as parent has no rows at all.
QModelIndex SatelliteModel::index(int row, int column, const QModelIndex& parent) const {
  if (row < 0 || column != 0)
    return {};
  if (!parent.isValid()) {
    if (static_cast<std::size_t>(row) >= tree_.satelliteCount())
      return {};
    return createIndex(row, 0, nullptr);
  }
  NodeRef owner = node(parent);
  if (!owner.isSatellite() || static_cast<std::size_t>(row) >= owner.Sat->Children.size()) {
    return {};
  }
  return createIndex(row, 0, owner.Sat);
}

// The satellite's row is asked for now and not stored in the index, so it stays right after
// satellites above it are removed.
QModelIndex SatelliteModel::parent(const QModelIndex& child) const {
  if (!child.isValid() || child.internalPointer() == nullptr)
    return {};
  auto* sat = static_cast<SatNode*>(child.internalPointer());
  return createIndex(Row(sat->row()), 0, nullptr);
}

int SatelliteModel::rowCount(const QModelIndex& parent) const {
  if (!parent.isValid())
    return Row(tree_.satelliteCount());
  NodeRef owner = node(parent);
  return owner.isSatellite() ? Row(owner.Sat->Children.size()) : 0;
}

int SatelliteModel::columnCount(const QModelIndex&) const {
  return 1;
}

bool SatelliteModel::hasChildren(const QModelIndex& parent) const {
  return rowCount(parent) > 0;
}

QVariant SatelliteModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole)
    return {};
  NodeRef ref = node(index);
  if (!ref)
    return {};
  return BytesToText(ref.text());
}

Qt::ItemFlags SatelliteModel::flags(const QModelIndex& index) const {
  if (!index.isValid())
    return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

// A Tp of -1 means the satellite itself. An index of another model, such as a proxy, gives an
// empty reference. The row is not checked against the tree, so an index kept across a removal must
// not be passed in.
NodeRef SatelliteModel::node(const QModelIndex& index) const {
  if (!index.isValid() || index.model() != this)
    return {};
  if (index.internalPointer() == nullptr) {
    return NodeRef{&tree_.satellite(static_cast<std::size_t>(index.row())), -1};
  }
  return NodeRef{static_cast<SatNode*>(index.internalPointer()), index.row()};
}

QModelIndex SatelliteModel::indexOf(NodeRef ref) const {
  if (!ref)
    return {};
  if (ref.isSatellite())
    return createIndex(Row(ref.Sat->row()), 0, nullptr);
  return createIndex(ref.Tp, 0, ref.Sat);
}

SatNode& SatelliteModel::appendSatellite(TSatRecord record) {
  // The count before the insertion is the row the new node gets: with three satellites it is row
  // 3.
  const int row = Row(tree_.satelliteCount());
  beginInsertRows({}, row, row);
  SatNode& sat = tree_.appendSatellite(std::move(record));
  endInsertRows();
  return sat;
}

TpNode& SatelliteModel::appendTransponder(SatNode& sat, TTpRecord record) {
  const int row = Row(sat.Children.size());
  beginInsertRows(indexOf(NodeRef{&sat, -1}), row, row);
  TpNode& tp = tree_.appendTransponder(sat, std::move(record));
  endInsertRows();
  return tp;
}

void SatelliteModel::deleteNode(NodeRef ref) {
  if (!ref)
    return;
  // Taken while the node still exists, since indexOf() reads the satellite that is about to be
  // deleted.
  QModelIndex index = indexOf(ref);
  beginRemoveRows(index.parent(), index.row(), index.row());
  if (ref.isSatellite()) {
    tree_.deleteSatellite(ref.Sat->row());
  } else {
    tree_.deleteTransponder(*ref.Sat, static_cast<std::size_t>(ref.Tp));
  }
  endRemoveRows();
}

void SatelliteModel::setRecord(SatNode& sat, TSatRecord record) {
  // Stored before the signal, because views answer it by reading the text again through data().
  sat.Record = std::move(record);
  QModelIndex index = indexOf(NodeRef{&sat, -1});
  emit dataChanged(index, index, {Qt::DisplayRole});
}

// tp must refer to a transponder, as its node is used unchecked.
void SatelliteModel::setRecord(NodeRef tp, TTpRecord record) {
  tp.tp()->Record = std::move(record);
  QModelIndex index = indexOf(tp);
  emit dataChanged(index, index, {Qt::DisplayRole});
}

// Indexes hold node pointers, which all go stale here, so the whole model is reset. Views lose
// their selection and expanded rows with it.
void SatelliteModel::replaceNodes(SatelliteTree& other) {
  beginResetModel();
  tree_.clear();
  tree_.swapNodes(other);
  endResetModel();
}

void SatelliteModel::clear() {
  SatelliteTree empty;
  replaceNodes(empty);
}

}  // namespace orbilog
