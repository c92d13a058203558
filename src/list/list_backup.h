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

// Copies the plain file at listPath to its backup through the whole-file
// writer. Nothing is done when no plain file stands there (a list saved
// for the first time). Throws Error 'Cannot keep the earlier list as a
// backup in "NAME.obw.bak": WHY' when the copy cannot be read or written;
// the list is then to be left alone.
void KeepBackupOf(const std::string& listPath, FileSystem& files = RealFileSystem());

}  // namespace orbilog
