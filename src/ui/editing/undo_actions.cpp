/*
 * Makes an Undo and a Redo action that follow a QUndoStack: its signals switch them on and off and
 * rename them, and triggering them calls the stack. Both names are made afresh on each change of
 * either text, and the returned Rename does the same on request, for a change of language.
 */
#include "undo_actions.h"

#include <QAction>
#include <QCoreApplication>
#include <QUndoStack>
#include <QWidget>

#include "ui/prompts/help_boxes.h"

namespace orbilog {

// An empty text means there is no named step, and the plain word is shown. With "Add Sat" to take
// back and nothing to do again, the names are "Undo Add Sat" and "Redo".
void NameUndoActions(const QUndoStack& undo, QAction* back, QAction* again) {
  const QString undoStep = undo.undoText();
  const QString redoStep = undo.redoText();
  back->setProperty(kCommandName, QCoreApplication::translate("orbilog::TForm1", "Undo"));
  again->setProperty(kCommandName, QCoreApplication::translate("orbilog::TForm1", "Redo"));
  //: %1 is the step it takes back, such as "Add Sat"
  back->setText(undoStep.isEmpty()
                    ? QCoreApplication::translate("orbilog::TForm1", "Undo")
                    : QCoreApplication::translate("orbilog::TForm1", "Undo %1").arg(undoStep));
  //: %1 is the step it does again, such as "Add Sat"
  again->setText(redoStep.isEmpty()
                     ? QCoreApplication::translate("orbilog::TForm1", "Redo")
                     : QCoreApplication::translate("orbilog::TForm1", "Redo %1").arg(redoStep));
}

UndoActions AddUndoActions(QUndoStack& undo, QWidget* window) {
  auto* back = new QAction(window);
  back->setObjectName("actionUndo");
  back->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
  auto* again = new QAction(window);
  again->setObjectName("actionRedo");
  again->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  // Holds the stack by reference and the actions by pointer, so the returned Rename must not be
  // called once any of them is gone.
  const auto name = [&undo, back, again] { NameUndoActions(undo, back, again); };
  QObject::connect(&undo, &QUndoStack::undoTextChanged, back, name);
  QObject::connect(&undo, &QUndoStack::redoTextChanged, again, name);
  QObject::connect(&undo, &QUndoStack::canUndoChanged, back, &QAction::setEnabled);
  QObject::connect(&undo, &QUndoStack::canRedoChanged, again, &QAction::setEnabled);
  QObject::connect(back, &QAction::triggered, &undo, &QUndoStack::undo);
  QObject::connect(again, &QAction::triggered, &undo, &QUndoStack::redo);
  // The signals tell only of later changes, so the state and names of the moment are set by hand.
  back->setEnabled(undo.canUndo());
  again->setEnabled(undo.canRedo());
  name();
  for (QAction* a : {back, again}) {
    a->setShortcutVisibleInContextMenu(true);
    // The keys work only once the action belongs to a widget; being its child is not enough.
    window->addAction(a);
  }
  return {{back, again}, name};
}

}  // namespace orbilog
