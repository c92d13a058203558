// What the picture windows (the chart and the orbit view) take from the
// main window: its questions, its error guard, the way to select a node,
// and word of every change to the list.
#pragma once

#include <QSize>
#include <QString>
#include <functional>

#include "data/satellite_tree.h"
#include "pictures/picture_file.h"

class QAbstractItemModel;
class QObject;

namespace orbilog {

class Prompts;

struct PictureHost {
  Prompts* Ask = nullptr;
  // Runs work, showing what it throws.
  std::function<void(const std::function<void()>&)> Guard;
  // Selects the node in the tree, opening its satellite.
  std::function<void(NodeRef)> Select;
};

// Calls changed after every change the model tells of.
void FollowChanges(const QAbstractItemModel& model, QObject* receiver,
                   const std::function<void()>& changed);

// Asks for a file, starting at name, and saves the picture there.
void AskAndSavePicture(const PictureHost& host, const QString& name, QSize size,
                       const PaintPicture& paint, const QString& title);

}  // namespace orbilog
