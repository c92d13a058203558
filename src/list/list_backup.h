// The backup of a list that a save is about to replace: the file as it was,
// whole, as "NAME.obw.bak" beside it, where an earlier backup is replaced.
// So the list before a session's edits can always be had back, whatever
// the edits were.
#pragma once

#include <string>

#include "platform/file_system.h"

namespace orbilog {

// "NAME.obw" -> "NAME.obw.bak", in the list's own folder.
std::string BackupPathOf(const std::string& listPath);

enum class Backup {
  Kept,
  NoList,       // no plain file stands at the list's path (a list saved for the first time)
  NameTooLong,  // the list's name leaves no room for ".bak" in its folder
};

// Copies the plain file at listPath to its backup through the whole-file
// writer, as a new file at the backup's name: a link there is replaced,
// never written through. A list whose backup's name would be too long gets
// none; its save may go on. Throws Error 'Cannot keep the earlier list as a
// backup in "NAME.obw.bak": WHY' when the copy cannot be read or written;
// the list is then to be left alone.
Backup KeepBackupOf(const std::string& listPath, FileSystem& files = RealFileSystem());

}  // namespace orbilog
