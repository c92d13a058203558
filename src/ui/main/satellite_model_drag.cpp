// Dragging nodes in the tree. A drag carries the node's place and the model
// it belongs to, never a record: the drop asks the window to move the node,
// so the move is one undoable step like every other change.
#include <QDataStream>
#include <QIODevice>
#include <QMimeData>

#include "satellite_model.h"

namespace orbilog {
namespace {

constexpr const char* kDragType = "application/x-orbilog-node-place";

}  // namespace

Qt::DropActions SatelliteModel::supportedDropActions() const {
  return Qt::MoveAction;
}

Qt::DropActions SatelliteModel::supportedDragActions() const {
  return Qt::MoveAction;
}

QStringList SatelliteModel::mimeTypes() const {
  return {kDragType};
}

QMimeData* SatelliteModel::mimeData(const QModelIndexList& indexes) const {
  if (indexes.size() != 1 || !node(indexes.front()))
    return nullptr;
  NodeRef ref = node(indexes.front());
  QByteArray place;
  QDataStream out(&place, QIODevice::WriteOnly);
  out << reinterpret_cast<quintptr>(this) << static_cast<qint64>(ref.Sat->row())
      << static_cast<qint32>(ref.Tp);
  auto* data = new QMimeData;
  data->setData(kDragType, place);
  return data;
}

// The dragged node, when the drag came from this model and still fits it.
NodeRef SatelliteModel::dragged(const QMimeData* data) const {
  if (data == nullptr || !data->hasFormat(kDragType))
    return {};
  QDataStream in(data->data(kDragType));
  quintptr model = 0;
  qint64 satRow = -1;
  qint32 tpRow = -1;
  in >> model >> satRow >> tpRow;
  if (in.status() != QDataStream::Ok || model != reinterpret_cast<quintptr>(this) || satRow < 0 ||
      static_cast<std::size_t>(satRow) >= tree_.satelliteCount()) {
    return {};
  }
  SatNode& sat = tree_.satellite(static_cast<std::size_t>(satRow));
  if (tpRow >= static_cast<qint32>(sat.Children.size()))
    return {};
  return NodeRef{&sat, tpRow < 0 ? -1 : tpRow};
}

// A satellite goes among the satellites, a transponder into a satellite
// (onto it or between its transponders); nothing else makes sense.
bool SatelliteModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int, int column,
                                     const QModelIndex& parent) const {
  if (action != Qt::MoveAction || column > 0)
    return false;
  NodeRef from = dragged(data);
  if (!from)
    return false;
  NodeRef onto = node(parent);
  return from.isSatellite() ? !parent.isValid() : onto.isSatellite();
}

bool SatelliteModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                  const QModelIndex& parent) {
  if (!canDropMimeData(data, action, row, column, parent))
    return false;
  NodeRef onto = node(parent);
  emit moveRequested(dragged(data), onto ? onto.Sat : nullptr, row);
  // The move is done; the view's own removal of the dragged rows finds no
  // removeRows here and removes nothing.
  return true;
}

}  // namespace orbilog
