// Undo and Redo of the window: named after the step they would take back
// or do again ("Undo Add Sat"), in the language of the moment, and on only
// while there is such a step.
#pragma once

#include <functional>
#include <vector>

class QAction;
class QUndoStack;
class QWidget;

namespace orbilog {

// Names back and again after the steps of undo they would take back and do
// again; their command names stay "Undo" and "Redo".
void NameUndoActions(const QUndoStack& undo, QAction* back, QAction* again);

struct UndoActions {
  std::vector<QAction*> Actions;  // Undo, then Redo
  std::function<void()> Rename;   // names both in the language of the moment
};

// Undo and Redo of window, with their keys, following undo; they are
// actionUndo and actionRedo among window's actions.
UndoActions AddUndoActions(QUndoStack& undo, QWidget* window);

}  // namespace orbilog
