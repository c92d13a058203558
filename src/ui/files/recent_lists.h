// The lists opened or saved last, most recent first, remembered across
// starts in the program's settings, for the Open Recent menu.
#pragma once

#include <QString>
#include <QStringList>

namespace orbilog {

class RecentLists {
 public:
  static constexpr int kMost = 10;

  QStringList paths() const;
  // Puts path first, once; the oldest beyond kMost are forgotten.
  void add(const QString& path);
  void remove(const QString& path);
};

}  // namespace orbilog
