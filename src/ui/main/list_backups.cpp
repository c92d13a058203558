/*
 * Backs a target up at its first save and skips it at later ones.
 */
#include "list_backups.h"

#include "list/list_backup.h"

namespace orbilog {

void ListBackups::keepBeforeSaving(const std::string& target) {
  if (kept_.contains(target))
    return;
  KeepBackupOf(target);
  kept_.insert(target);
}

}  // namespace orbilog
