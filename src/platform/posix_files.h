// The POSIX file system's parts that tests reach past RealFileSystem().
#pragma once

#include <memory>
#include <string>

#include "file_system.h"

namespace orbilog {

// A temporary file under a random name of its own in path's folder, as used
// where the file system has no unnamed files (FAT, exFAT, NTFS): created
// exclusively with mode 0600, removed when destroyed unpublished or when a
// signal that RemoveTemporariesOnSignals() handles ends the process.
int CreateNamedTemporary(const std::string& path, std::unique_ptr<TemporaryFile>& file);

}  // namespace orbilog
