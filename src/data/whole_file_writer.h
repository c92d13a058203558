// Writes a file whole or not at all.
//
// The bytes go to a new temporary file in the target's folder, which is
// flushed to disk and then renamed over the target. On any failure the
// temporary file is removed and the target is left exactly as it was.
#pragma once

#include <string>
#include <string_view>

#include "file_system.h"

namespace orbilog {

// Throws Error with the user's text for the failure: "File not found",
// "Invalid filename" (the folder does not exist), "Too many open files",
// "File access denied" or "I/O error N".
void WriteWholeFile(const std::string& path, std::string_view bytes,
                    FileSystem& files = RealFileSystem());

}  // namespace orbilog
