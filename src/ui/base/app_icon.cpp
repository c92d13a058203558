/*
 * Gathers the built-in PNG resources into one icon, the fallback where the theme has none.
 */
#include "app_icon.h"

#include <QDir>

namespace orbilog {

QIcon BuiltInIcon() {
  QIcon icon;
  for (const QString& file : QDir(":/icons").entryList({"*.png"}))
    icon.addFile(":/icons/" + file);
  return icon;
}

QIcon ApplicationIcon() {
  return QIcon::fromTheme(ORBILOG_APP_ID, BuiltInIcon());
}

}  // namespace orbilog
