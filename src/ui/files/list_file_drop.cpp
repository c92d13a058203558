/*
 * Filters the window's events for drags and drops: enter and move are accepted when the first URL
 * is a local .obw or .obd file, and a drop passes the same test before its path goes to the open
 * callback.
 */
#include "list_file_drop.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace orbilog {

std::optional<QString> DroppedListFile(const QMimeData& data) {
  if (!data.hasUrls() || data.urls().isEmpty() || !data.urls().front().isLocalFile())
    return std::nullopt;
  const QString path = QDir::toNativeSeparators(data.urls().front().toLocalFile());
  if (!path.endsWith(".obw", Qt::CaseInsensitive) && !path.endsWith(".obd", Qt::CaseInsensitive))
    return std::nullopt;
  return path;
}

ListFileDrop::ListFileDrop(QWidget* window, std::function<void(const QString&)> open)
    : QObject(window), open_(std::move(open)) {
  window->setAcceptDrops(true);
  window->installEventFilter(this);
}

bool ListFileDrop::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
    // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both kinds of event.
    auto* drag = static_cast<QDragMoveEvent*>(event);
    if (DroppedListFile(*drag->mimeData())) {
      drag->acceptProposedAction();
      return true;
    }
    // False lets the event go on to the window's own handling.
    return false;
  }
  if (event->type() == QEvent::Drop) {
    auto* drop = static_cast<QDropEvent*>(event);
    if (auto path = DroppedListFile(*drop->mimeData())) {
      drop->acceptProposedAction();
      open_(*path);
      return true;
    }
  }
  return false;
}

}  // namespace orbilog
