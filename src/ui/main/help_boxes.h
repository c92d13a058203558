// The texts of About Orbilog and Keyboard Shortcuts.
#pragma once

#include <QList>
#include <QString>

class QAction;

namespace orbilog {

// The version (as the program was started with it), the licence, and
// where the data comes from.
QString AboutText(const QString& version);

// One line per command that has keys, "Command: Key, Key", in the order
// given, as the system spells the keys.
QString ShortcutsText(const QList<QAction*>& actions);

}  // namespace orbilog
