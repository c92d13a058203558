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

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "error.h"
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

// The same for bytes that come piece by piece, such as an image built as
// its list is read, so that the whole file is never held: the pieces go to
// the temporary file as they come, and nothing takes the target's place
// before commit(). Nothing here throws but commit(): the first failure on
// the way is kept, and commit() throws the very Error that WriteWholeFile
// would give for all the bytes at once. Destroyed without a commit, the
// writer leaves the target as it was and nothing beside it.
//
// A target written in place (a device, a FIFO) cannot take back what it
// was given, so its bytes wait in memory until commit().
class WholeFileWriter {
 public:
  explicit WholeFileWriter(const std::string& path, FileSystem& files = RealFileSystem(),
                           AtPath at = AtPath::FollowLinks);
  ~WholeFileWriter();
  WholeFileWriter(const WholeFileWriter&) = delete;
  WholeFileWriter& operator=(const WholeFileWriter&) = delete;

  void write(std::string_view bytes);
  // Puts the complete file in the target's place; throws on any failure,
  // the target then as it was. Once only.
  void commit();

 private:
  void flush();
  void commitInPlace();
  void commitReplacing();

  FileSystem& files_;
  WriteTarget target_;
  bool inPlace_ = false;
  std::unique_ptr<TemporaryFile> file_;
  std::string pending_;     // not yet handed to the file
  std::uint64_t size_ = 0;  // every byte given
  std::optional<Error> failed_;
  int writeError_ = 0;  // the first failure of the temporary file
};

}  // namespace orbilog
