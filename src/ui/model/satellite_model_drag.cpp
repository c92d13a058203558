// Dragging nodes in the tree. A drag carries the node's place (the process
// and the model it belongs to, its rows) and the node's lines, never a
// record to be taken over: a drop in its own tree asks the window to move
// the node, and a drop in another window's asks it to insert the lines, so
// that either is one undoable step like every other change.
#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>
#include <QMimeData>

#include "list_lines_mime.h"
#include "satellite_model.h"

namespace orbilog {
namespace {

constexpr const char* kDragType = "application/x-orbilog-node-place";

}  // namespace

struct SatelliteModel::DragPlace {
  bool Own = false;  // this very model's
  qint64 SatRow = -1;
  qint32 TpRow = -1;
};

Qt::DropActions SatelliteModel::supportedDropActions() const {
  return Qt::MoveAction | Qt::CopyAction;
}

Qt::DropActions SatelliteModel::supportedDragActions() const {
  return Qt::MoveAction | Qt::CopyAction;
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
  // Two processes may well hold their models at the same address.
  out << static_cast<qint64>(QCoreApplication::applicationPid()) << reinterpret_cast<quintptr>(this)
      << static_cast<qint64>(ref.Sat->row()) << static_cast<qint32>(ref.Tp);
  auto* data = new QMimeData;
  data->setData(kDragType, place);
  PutNodeLines(*data, ref);
  return data;
}

std::optional<SatelliteModel::DragPlace> SatelliteModel::placeOf(const QMimeData* data) const {
  if (data == nullptr || !data->hasFormat(kDragType))
    return std::nullopt;
  QDataStream in(data->data(kDragType));
  qint64 process = 0;
  quintptr model = 0;
  DragPlace place;
  in >> process >> model >> place.SatRow >> place.TpRow;
  if (in.status() != QDataStream::Ok)
    return std::nullopt;
  place.Own =
      process == QCoreApplication::applicationPid() && model == reinterpret_cast<quintptr>(this);
  return place;
}

// The dragged node, when the drag came from this model and still fits it.
NodeRef SatelliteModel::dragged(const QMimeData* data) const {
  std::optional<DragPlace> place = placeOf(data);
  if (!place || !place->Own || place->SatRow < 0 ||
      static_cast<std::size_t>(place->SatRow) >= tree_.satelliteCount()) {
    return {};
  }
  SatNode& sat = tree_.satellite(static_cast<std::size_t>(place->SatRow));
  if (place->TpRow >= static_cast<qint32>(sat.Children.size()))
    return {};
  return NodeRef{&sat, place->TpRow < 0 ? -1 : place->TpRow};
}

// A satellite goes among the satellites, a transponder into a satellite
// (onto it or between its transponders); nothing else makes sense.
bool SatelliteModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int, int column,
                                     const QModelIndex& parent) const {
  if ((action != Qt::MoveAction && action != Qt::CopyAction) || column > 0)
    return false;
  std::optional<DragPlace> place = placeOf(data);
  if (!place)
    return false;
  bool satellite = place->TpRow < 0;
  if (place->Own) {
    // Within its own tree a node moves; a copy there is the clipboard's.
    if (action != Qt::MoveAction)
      return false;
    NodeRef from = dragged(data);
    if (!from)
      return false;
    satellite = from.isSatellite();
  } else if (!takesCopies_ || !HasListLines(data)) {
    return false;
  }
  return satellite ? !parent.isValid() : node(parent).isSatellite();
}

bool SatelliteModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                  const QModelIndex& parent) {
  if (!canDropMimeData(data, action, row, column, parent))
    return false;
  NodeRef onto = node(parent);
  if (placeOf(data)->Own)
    emit moveRequested(dragged(data), onto ? onto.Sat : nullptr, row);
  else
    emit copyRequested(*ListLinesOf(data), onto ? onto.Sat : nullptr, row);
  // The change is done; the view's own removal of the dragged rows, in the
  // tree they came from, finds no removeRows there and removes nothing.
  return true;
}

}  // namespace orbilog
