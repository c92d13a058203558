/*
 * Passes a model's change signals on to one callback, and saves a picture to a file the user
 * picks, inside the host's guard.
 */
#include "picture_host.h"

#include <QAbstractItemModel>
#include <QFileInfo>

#include "ui/prompts/prompts.h"

namespace orbilog {

// receiver bounds the life of the connections: Qt drops them when it is destroyed, so changed may
// refer to it.
void FollowChanges(const QAbstractItemModel& model, QObject* receiver,
                   const std::function<void()>& changed) {
  using M = QAbstractItemModel;
  QObject::connect(&model, &M::dataChanged, receiver, changed);
  QObject::connect(&model, &M::rowsInserted, receiver, changed);
  QObject::connect(&model, &M::rowsRemoved, receiver, changed);
  QObject::connect(&model, &M::rowsMoved, receiver, changed);
  QObject::connect(&model, &M::modelReset, receiver, changed);
  QObject::connect(&model, &M::layoutChanged, receiver, changed);
}

void AskAndSavePicture(const PictureHost& host, const QString& name, QSize size,
                       const PaintPicture& paint, const QString& title) {
  // The question is asked inside the guard as well, so what it throws is shown just as a failed
  // save is.
  host.Guard([&] {
    std::optional<QString> path = host.Ask->saveFileName(kPictureFilter, name);
    if (!path)
      return;
    // A name typed without a suffix gets the first kind the dialog offers.
    if (QFileInfo(*path).suffix().isEmpty())
      *path += ".png";
    SavePicture(*path, size, paint, title);
  });
}

}  // namespace orbilog
