/*
 * Backs up a target before the window's first save over it, noting it once KeepBackupOf returns
 * without throwing.
 */
#include "list_backups.h"

#include "list/list_backup.h"

namespace orbilog {

bool ListBackups::keepBeforeSaving(const std::string& target) {
  if (kept_.contains(target))
    return false;
  const Backup backup = KeepBackupOf(target);
  kept_.insert(target);
  return backup == Backup::NameTooLong;
}

void ListBackups::forget(const std::string& target) {
  kept_.erase(target);
}

}  // namespace orbilog
