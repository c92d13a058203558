/*
 * Builds the plain texts of two help boxes: one is a translated passage with the version filled
 * in, the other is gathered from the shortcuts the given actions have at the time of the call.
 */
#include "help_boxes.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QStringList>

namespace orbilog {

QString AboutText(const QString& version) {
  //: %1 is the version; keep "satellites.xml", a file name
  return QCoreApplication::translate("HelpBoxes",
                                     "Orbilog %1\n\n"
                                     "Edits the satellite list of your receiver and converts it "
                                     "into the image the receiver loads from a USB disk.\n\n"
                                     "The satellites and transponders are those of your own "
                                     "lists, and of the scan tables and satellites.xml files you "
                                     "import.\n\n"
                                     "Free software under the MIT licence. Copyright (c) 2026 The "
                                     "Orbilog developers.")
      .arg(version);
}

QString ShortcutsText(const QList<QAction*>& actions) {
  QStringList lines;
  for (const QAction* action : actions) {
    // An action without keys gets no line, so the whole text is empty when none has any.
    if (action->shortcuts().isEmpty())
      continue;
    QStringList keys;
    for (const QKeySequence& key : action->shortcuts())
      keys << key.toString(QKeySequence::NativeText);
    // An action without the property gives an empty string here, and its text then serves as the
    // name.
    QString name = action->property(kCommandName).toString();
    if (name.isEmpty())
      name = action->text();
    // Drops the mark of the menu key, so "&Undo" is listed as "Undo".
    name.remove('&');
    //: A command and its keys, such as "Undo: Ctrl+Z"
    lines << QCoreApplication::translate("HelpBoxes", "%1: %2").arg(name, keys.join(", "));
  }
  return lines.join('\n');
}

}  // namespace orbilog
