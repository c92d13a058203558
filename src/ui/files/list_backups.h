// The backups a window keeps of the lists its saves replace: the first save
// over a list in the window's life keeps the file as it was beside it
// ("NAME.obw.bak"); later saves of the same list leave that backup alone,
// so that it holds the list from before this window's edits.
#pragma once

#include <set>
#include <string>

namespace orbilog {

class ListBackups {
 public:
  // Called before each save to target. Returns true on the first save of a
  // list whose backup's name would be too long: it gets no backup, the save
  // goes on, and the caller says so, once. Throws Error when the backup
  // cannot be made; the save must then not go on.
  bool keepBeforeSaving(const std::string& target);
  // Called when the save to target failed after keepBeforeSaving: the list
  // is as it was, so its next save starts afresh, backup and word included.
  void forget(const std::string& target);

 private:
  std::set<std::string> kept_;
};

}  // namespace orbilog
