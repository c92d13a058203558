// Made by system.cpp and each system's posix_ or windows_ files.cpp and system.cpp.
//
// The few file operations a whole-file write needs, behind an interface so
// that tests can make any of them fail.
//
// Every operation returns 0 on success or the system's error number: errno
// on POSIX, a GetLastError code on Windows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace orbilog {

// What stands at a path that is about to be written.
struct WriteTarget {
  // The path with every symbolic link followed: the file that is replaced,
  // so that a link stays a link and its file gets the new bytes.
  std::string Path;
  bool Exists = false;
  // A plain file is replaced whole; anything else (a device, a FIFO, a
  // terminal) is written in place, at the path as given.
  bool Regular = false;
  // Whether this process may write the file. A rename would replace it
  // regardless, so the writer asks first.
  bool Writable = true;
  std::uint32_t Mode = 0;  // permission bits of the existing file
  std::int64_t Owner = -1;
  std::int64_t Group = -1;
};

class OutputFile {
 public:
  virtual ~OutputFile() = default;
  // Writes all of data, or returns the error of the write that failed.
  virtual int write(const char* data, std::size_t size) = 0;
  // Forces what was written onto the disk.
  virtual int sync() = 0;
  virtual int close() = 0;
};

// A file that nobody else can open or name until it is published. Destroyed
// unpublished, it leaves nothing behind that it can remove.
class TemporaryFile : public OutputFile {
 public:
  // Gives the file the mode (and, where the process may set them, the owner
  // and group) of the file it replaces; a new file gets the mode the umask
  // gives. Returns the error of setting the mode. Called after sync.
  virtual int takeAttributes(const WriteTarget& target) = 0;
  // Gives the complete file target.Path as its name in one step, replacing
  // what stood there. Called after takeAttributes and before close.
  virtual int publish(const WriteTarget& target) = 0;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Follows the links at path and says what stands there.
  virtual int inspect(const std::string& path, WriteTarget& target) = 0;
  // Opens an existing file that is not a plain file, to write in place.
  virtual int openInPlace(const std::string& path, std::unique_ptr<OutputFile>& file) = 0;
  // Creates a temporary file in the folder of path: unnamed where the system
  // allows it, else under an unpredictable name, created exclusively with
  // mode 0600 and never through a link.
  virtual int createTemporary(const std::string& path, std::unique_ptr<TemporaryFile>& file) = 0;
};

// The machine's own files.
FileSystem& RealFileSystem();

// The system's text for one of its error numbers (errno on POSIX, the
// GetLastError codes on Windows), in UTF-8.
std::string SystemErrorText(int error);

// What an error number means for the user, so that a message can say what
// to act on.
enum class FailureKind { Missing, BadName, TooManyFiles, IsFolder, Denied, NoSpace, Other };
FailureKind KindOfFailure(int error);

// Whether a failure to set a file's mode or owner only says that the file
// system cannot hold them, as FAT and exFAT cannot: the file then keeps
// what the file system gives every file, and is written all the same.
bool IsUnsupportedAttribute(int error);

// Whether the two paths name one file, however they are spelled and through
// any links: the same device and inode, or two spellings of one name that
// a case-blind folder does not tell apart (same_file.h). False when either
// does not exist.
bool IsSameFile(const std::string& a, const std::string& b);

// Whether this process's standard output is the regular file at path, so
// that writing it while path is read would overwrite the input as it goes.
bool IsStandardOutput(const std::string& path);

// Whether path exists and is something other than a regular file, links
// followed: a folder, a FIFO, a device, a socket.
bool IsSpecialFile(const std::string& path);

// Whether the system refuses path for the length of its name: longer than
// the name's file system holds (255 bytes on most of Linux's, 255 UTF-16
// units on NTFS and FAT), or on Windows a path past what the system takes.
bool IsNameTooLong(const std::string& path);

// Whether a file's name ends in ending (such as ".csv"), its ASCII letters
// in either case, as names of every system are matched.
bool HasEnding(std::string_view path, std::string_view ending);

// Whether path is a symbolic link, or on Windows any reparse point such as a
// junction: a folder reached through one may lead back to where it starts.
bool IsLink(const std::string& path);

// What tells a file apart from the same file changed or replaced: its
// size, its modification time and, where the system has them, its device
// and inode (on Windows the volume and file index).
struct FileStamp {
  bool Exists = false;
  std::uint64_t Size = 0;
  // When it was last written: seconds and their nanoseconds on POSIX, the
  // 100-nanosecond ticks of FILETIME (and no fraction) on Windows.
  std::int64_t Modified = 0;
  std::int64_t ModifiedFraction = 0;
  std::uint64_t Device = 0;
  std::uint64_t Inode = 0;
  bool operator==(const FileStamp&) const = default;
};

// The stamp of the file at path, links followed; Exists is false when
// nothing stands there or it cannot be looked at.
FileStamp StampOf(const std::string& path);

// Reads a whole file. Throws Error
// 'Cannot open file "PATH". SYSTEM TEXT' when it cannot be opened,
// 'Cannot read file "PATH". SYSTEM TEXT' when a read fails after that, and
// 'Cannot read file "PATH". It holds more than N bytes' past maxBytes: a
// plain file by its size, before it is read; a pipe or a device (which may
// never end) once that much has come.
std::string ReadWholeFile(const std::string& path,
                          std::size_t maxBytes = static_cast<std::size_t>(-1) / 2);

}  // namespace orbilog
