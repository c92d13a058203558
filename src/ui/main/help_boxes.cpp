/*
 * Builds the two help texts as strings and shows nothing itself; the shortcut lines are read from
 * the actions given, with the names and keys they have at the time of the call.
 */
#include "help_boxes.h"

#include <QAction>
#include <QKeySequence>
#include <QStringList>

namespace orbilog {

QString AboutText(const QString& version) {
  return QString("Orbilog %1\n\n").arg(version) +
         "Edits the satellite list of your receiver and converts it into the image the "
         "receiver loads from a USB disk.\n\n"
         "The satellites and transponders are those of your own lists, and of the scan "
         "tables and satellites.xml files you import.\n\n"
         "Free software under the MIT licence. Copyright (c) 2026 The Orbilog developers.";
}

QString ShortcutsText(const QList<QAction*>& actions) {
  QStringList lines;
  // Entries are dereferenced unchecked, so the list must hold no nulls.
  for (const QAction* action : actions) {
    if (action->shortcuts().isEmpty())
      continue;
    QStringList keys;
    for (const QKeySequence& key : action->shortcuts())
      keys << key.toString(QKeySequence::NativeText);
    QString name = action->text();
    // Drops the menu's mnemonic marks: "&Open" is listed as "Open".
    name.remove('&');
    lines << name + ": " + keys.join(", ");
  }
  return lines.join('\n');
}

}  // namespace orbilog
