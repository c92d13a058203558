// Writes a file whole or not at all.
//
// The bytes go to a temporary file in the target's folder that nobody else
// can open, which is flushed to disk and then put in the target's place in
// one step, with the target's permissions. On any failure the target is left
// exactly as it was and nothing is left beside it.
//
// A symbolic link is followed to the file it names, which is replaced in its
// own folder; the link stays. A target that exists and is not a plain file
// (a device, a FIFO, a terminal) is written to directly, as a shell's
// redirection would. A file of the program's own (a backup) asks instead
// for a new plain file at the path itself, which takes the place of a link
// or of anything else there but a folder, and leaves alone what a link
// names.
#pragma once

#include <string>
#include <string_view>

#include "file_system.h"

namespace orbilog {

// How the path is written: through the links at it, as the user's files
// are, or as a new file at the path itself, as the program's own are.
enum class AtPath { FollowLinks, NewFile };

// Throws Error with the user's text for the failure, followed where it
// helps by what to act on: "File not found", "Invalid filename: the folder
// "DIR" does not exist", "Too many open files", "File access denied: ..."
// (a read-only file, a folder as target, a read-only file system) or
// "I/O error N: SYSTEM TEXT".
void WriteWholeFile(const std::string& path, std::string_view bytes,
                    FileSystem& files = RealFileSystem(), AtPath at = AtPath::FollowLinks);

}  // namespace orbilog
