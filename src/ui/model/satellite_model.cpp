/*
 * Presents the satellite tree to Qt views as a two-level model with one column, and carries out
 * changes to it. Reading starts with node(), which turns an index into a node, and indexOf() goes
 * the other way. Insertions, removals and moves wrap the change between Qt's begin and end calls,
 * with rows and parent indexes worked out first, while the tree still has its old shape. New
 * orders use the layout signals instead, and there remapRows() has to carry the persistent indexes
 * over itself.
 */
#include "satellite_model.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

#include "pictures/byte_text.h"

namespace orbilog {
namespace {

int Row(std::size_t row) {
  return static_cast<int>(row);
}

// The style's warning sign, small; paler for a satellite whose own values
// are fine but some of whose transponders are not.
QVariant MarkIcon(NodeMarks::Mark mark) {
  if (mark == NodeMarks::Mark::None)
    return {};
  // Both pixmaps are made once, at the first mark that needs them, because data() asks for icons
  // again and again. They need a running QApplication.
  static const QPixmap own =
      QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(12, 12);
  static const QPixmap inner = [] {
    QPixmap pale(own.size());
    pale.fill(Qt::transparent);
    QPainter painter(&pale);
    painter.setOpacity(0.35);
    painter.drawPixmap(0, 0, own);
    return pale;
  }();
  return mark == NodeMarks::Mark::Own ? own : inner;
}

}  // namespace

SatelliteModel::SatelliteModel(SatelliteTree& tree, QObject* parent)
    : QAbstractItemModel(parent), tree_(tree) {}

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

QModelIndex SatelliteModel::parent(const QModelIndex& child) const {
  if (!child.isValid() || child.internalPointer() == nullptr)
    return {};
  // The row is asked of the satellite each time, not kept in the index, so a transponder's index
  // still finds its parent after satellites have moved. This relies on the SatNode staying at the
  // same address.
  auto* sat = static_cast<SatNode*>(child.internalPointer());
  return createIndex(Row(sat->row()), 0, nullptr);
}

int SatelliteModel::rowCount(const QModelIndex& parent) const {
  if (!parent.isValid())
    return Row(tree_.satelliteCount());
  NodeRef owner = node(parent);
  // A transponder has no rows below it, which ends the tree at its second level.
  return owner.isSatellite() ? Row(owner.Sat->Children.size()) : 0;
}

int SatelliteModel::columnCount(const QModelIndex&) const {
  return 1;
}

bool SatelliteModel::hasChildren(const QModelIndex& parent) const {
  return rowCount(parent) > 0;
}

QVariant SatelliteModel::data(const QModelIndex& index, int role) const {
  NodeRef ref = node(index);
  if (!ref)
    return {};
  switch (role) {
    case Qt::DisplayRole:
      return BytesToText(ref.text());
    case Qt::DecorationRole:
      return marks_ ? MarkIcon(marks_->mark(ref)) : QVariant();
    case Qt::ToolTipRole:
      return marks_ ? QVariant(marks_->tooltip(ref)) : QVariant();
    case Qt::AccessibleTextRole:
      return spokenName(ref);
    case Qt::AccessibleDescriptionRole:
      // What the mark beside the node says, for those who cannot see it.
      return marks_ && marks_->mark(ref) != NodeMarks::Mark::None ? QVariant(marks_->tooltip(ref))
                                                                  : QVariant();
    default:
      return {};
  }
}

// A reader says what the tree shows and what kind of node it is, which the
// tree tells by the indent alone.
QString SatelliteModel::spokenName(NodeRef ref) const {
  const QString shown = BytesToText(ref.text());
  if (ref.isTransponder())
    //: A transponder in the tree as a screen reader says it; %1 is what the tree shows
    return tr("transponder %1").arg(shown);
  const int count = Row(ref.Sat->Children.size());
  // One transponder has its own sentence because, with no translation loaded, Qt puts the number
  // in for %n but picks no plural form, and the reader would say "1 transponders".
  if (count == 1)
    //: A satellite in the tree as a screen reader says it; %1 is what the tree shows
    return tr("satellite %1, 1 transponder").arg(shown);
  //: A satellite in the tree as a screen reader says it; %1 is what the tree shows, %n how
  //: many transponders it has (none, or more than one)
  return tr("satellite %1, %n transponders", nullptr, count).arg(shown);
}

Qt::ItemFlags SatelliteModel::flags(const QModelIndex& index) const {
  if (!index.isValid())
    return Qt::ItemIsDropEnabled;  // among the satellites
  // Satellites take dropped transponders; transponders take nothing.
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
  if (index.internalPointer() == nullptr)
    flags |= Qt::ItemIsDropEnabled;
  return flags;
}

NodeRef SatelliteModel::node(const QModelIndex& index) const {
  // An index of another model must be turned away here, since its internal pointer would otherwise
  // be cast to a SatNode.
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
  // The new row is the old count, so it has to be read before the tree grows.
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
  // The index and its parent are taken while the node still exists. Once the tree has deleted a
  // satellite, ref.Sat points to nothing and must not be used again, by the caller either.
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
  sat.Record = std::move(record);
  QModelIndex index = indexOf(NodeRef{&sat, -1});
  emit dataChanged(index, index, {Qt::DisplayRole});
}

void SatelliteModel::setRecord(NodeRef tp, TTpRecord record) {
  // tp must name a transponder, as its record is reached through tp() without a check. The record
  // is stored before dataChanged goes out, because views read the new text in answer to it.
  tp.tp()->Record = std::move(record);
  QModelIndex index = indexOf(tp);
  emit dataChanged(index, index, {Qt::DisplayRole});
}

void SatelliteModel::replaceNodes(SatelliteTree& other) {
  // A reset makes views drop every index they hold, persistent ones included, so selection and
  // expanded nodes do not survive this call.
  beginResetModel();
  tree_.clear();
  tree_.swapNodes(other);
  endResetModel();
}

SatNode& SatelliteModel::insertSatellite(int row, std::unique_ptr<SatNode> sat) {
  beginInsertRows({}, row, row);
  SatNode& node = tree_.insertSatellite(static_cast<std::size_t>(row), std::move(sat));
  endInsertRows();
  return node;
}

// The caller owns the node afterwards, with its transponders still in it, and can hand it to
// insertSatellite() to put it back.
std::unique_ptr<SatNode> SatelliteModel::takeSatellite(int row) {
  beginRemoveRows({}, row, row);
  std::unique_ptr<SatNode> sat = tree_.takeSatellite(static_cast<std::size_t>(row));
  endRemoveRows();
  return sat;
}

void SatelliteModel::insertTransponder(SatNode& sat, int row, TpNode tp) {
  beginInsertRows(indexOf(NodeRef{&sat, -1}), row, row);
  tree_.insertTransponder(sat, static_cast<std::size_t>(row), std::move(tp));
  endInsertRows();
}

TpNode SatelliteModel::takeTransponder(SatNode& sat, int row) {
  beginRemoveRows(indexOf(NodeRef{&sat, -1}), row, row);
  TpNode tp = tree_.takeTransponder(sat, static_cast<std::size_t>(row));
  endRemoveRows();
  return tp;
}

void SatelliteModel::swapTransponders(SatNode& sat, std::vector<TpNode>& tps) {
  const QModelIndex parent = indexOf(NodeRef{&sat, -1});
  std::vector<TpNode> old;
  // Removal and insertion are announced as two changes, each skipped when it has no rows: Qt's
  // ranges include their last row, so an empty one would run from 0 to -1. The old nodes wait in a
  // local vector, since tps is still needed for the second step.
  if (!sat.Children.empty()) {
    beginRemoveRows(parent, 0, Row(sat.Children.size()) - 1);
    old.swap(sat.Children);
    endRemoveRows();
  }
  if (!tps.empty()) {
    beginInsertRows(parent, 0, Row(tps.size()) - 1);
    sat.Children.swap(tps);
    endInsertRows();
  }
  tps = std::move(old);
}

// Qt names the destination by the row it goes before, counted before the
// move; within one parent that is one past the final row when moving down.
void SatelliteModel::moveSatellite(int from, int to) {
  if (from == to)
    return;
  // Moving row 1 to row 3 passes 4 to Qt, while moving row 3 to row 1 passes 1.
  beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
  tree_.moveSatellite(static_cast<std::size_t>(from), static_cast<std::size_t>(to));
  endMoveRows();
}

void SatelliteModel::moveTransponder(SatNode& from, int fromRow, SatNode& to, int toRow) {
  if (&from == &to && fromRow == toRow)
    return;
  const QModelIndex source = indexOf(NodeRef{&from, -1});
  const QModelIndex target = indexOf(NodeRef{&to, -1});
  // The extra one applies just within one satellite, where taking the node out shifts the later
  // rows up. Under another satellite toRow already is the row it goes before.
  const int before = &from == &to && toRow > fromRow ? toRow + 1 : toRow;
  beginMoveRows(source, fromRow, fromRow, target, before);
  TpNode tp = tree_.takeTransponder(from, static_cast<std::size_t>(fromRow));
  // toRow is counted with the node already taken out, so it is the final row in either case.
  tree_.insertTransponder(to, static_cast<std::size_t>(toRow), std::move(tp));
  endMoveRows();
}

// Persistent indexes under parent follow their nodes to the new rows.
void SatelliteModel::remapRows(const std::vector<std::size_t>& order, const QModelIndex& parent) {
  // Turns order round, from "which old row comes here" to "where does this old row go": order {2,
  // 0, 1} gives newRow {1, 2, 0}.
  std::vector<int> newRow(order.size());
  for (std::size_t i = 0; i < order.size(); ++i)
    newRow[order[i]] = Row(i);
  // Call this after layoutAboutToBeChanged, as views may make persistent indexes in answer to that
  // signal, and before the nodes move, as the rows read here are the old ones.
  const QModelIndexList before = persistentIndexList();
  QModelIndexList from, to;
  for (const QModelIndex& index : before) {
    if (index.parent() != parent || index.row() >= Row(order.size()))
      continue;
    from << index;
    // The internal pointer is kept: null for a satellite, the unchanged owner for a transponder.
    // Only the row differs.
    to << createIndex(newRow[static_cast<std::size_t>(index.row())], 0, index.internalPointer());
  }
  changePersistentIndexList(from, to);
}

void SatelliteModel::reorderSatellites(const std::vector<std::size_t>& order) {
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  // Transponder indexes need no remapping here, because they hold their satellite's node and not
  // its row.
  remapRows(order, {});
  tree_.reorderSatellites(order);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void SatelliteModel::reorderTransponders(SatNode& sat, const std::vector<std::size_t>& order) {
  const QPersistentModelIndex parent = indexOf(NodeRef{&sat, -1});
  emit layoutAboutToBeChanged({parent}, QAbstractItemModel::VerticalSortHint);
  remapRows(order, parent);
  std::vector<TpNode> sorted;
  sorted.reserve(order.size());
  // order must name each row exactly once. A row left out would be lost with the old vector, and
  // one named twice would be moved from twice.
  for (std::size_t row : order)
    sorted.push_back(std::move(sat.Children[row]));
  sat.Children = std::move(sorted);
  emit layoutChanged({parent}, QAbstractItemModel::VerticalSortHint);
}

void SatelliteModel::clear() {
  SatelliteTree empty;
  // Replacing with an empty tree gives views the same single reset as loading a new list.
  replaceNodes(empty);
}

}  // namespace orbilog
