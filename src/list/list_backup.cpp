/*
 * Copies a list to its backup name, reporting the cases that need or allow no copy as results and
 * a failed copy as an Error.
 */
#include "list_backup.h"

#include "platform/error.h"
#include "platform/whole_file_writer.h"

namespace orbilog {

std::string BackupPathOf(const std::string& listPath) {
  return listPath + ".bak";
}

Backup KeepBackupOf(const std::string& listPath, FileSystem& files) {
  if (!StampOf(listPath).Exists || IsSpecialFile(listPath))
    return Backup::NoList;
  const std::string backup = BackupPathOf(listPath);
  if (IsNameTooLong(backup))
    return Backup::NameTooLong;
  try {
    WriteWholeFile(backup, ReadWholeFile(listPath), files, AtPath::NewFile);
  } catch (const Error& e) {
    // The new Error names the backup's path and keeps the first one's text as the reason.
    throw Error::QuotingPath("Cannot keep the earlier list as a backup in \"", backup,
                             std::string("\": ") + e.what());
  }
  return Backup::Kept;
}

}  // namespace orbilog
