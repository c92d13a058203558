/*
 * Keeps the paths in QSettings alone: a change reads the whole list, edits it and writes it back.
 */
#include "recent_lists.h"

#include <QSettings>

namespace orbilog {
namespace {

constexpr const char* kKey = "recentLists";

}  // namespace

QStringList RecentLists::paths() const {
  return QSettings().value(kKey).toStringList();
}

void RecentLists::add(const QString& path) {
  QStringList paths = this->paths();
  // Matches the exact string, so two spellings of one path both stay.
  paths.removeAll(path);
  paths.prepend(path);
  while (paths.size() > kMost)
    paths.removeLast();
  QSettings().setValue(kKey, paths);
}

void RecentLists::remove(const QString& path) {
  QStringList paths = this->paths();
  paths.removeAll(path);
  QSettings().setValue(kKey, paths);
}

}  // namespace orbilog
