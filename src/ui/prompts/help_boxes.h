// The texts of About Orbilog and Keyboard Shortcuts.
#pragma once

#include <QList>
#include <QString>

class QAction;

namespace orbilog {

// The version (as the program was started with it), the licence, and
// where the data comes from.
QString AboutText(const QString& version);

// The property of an action whose text says what it would do now ("Undo
// Add Sat") that holds the command's own name ("Undo").
inline constexpr char kCommandName[] = "commandName";

// One line per command that has keys, "Command: Key, Key", in the order
// given, as the system spells the keys; a command is named by its
// kCommandName where it has one.
QString ShortcutsText(const QList<QAction*>& actions);

}  // namespace orbilog
