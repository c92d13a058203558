// The few file operations a whole-file write needs, behind an interface so
// that tests can make any of them fail.
//
// Every operation returns 0 on success or the system's error number.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace orbilog {

class OutputFile {
 public:
  virtual ~OutputFile() = default;
  // Writes all of data, or returns the error of the write that failed.
  virtual int write(const char* data, std::size_t size) = 0;
  // Forces what was written onto the disk.
  virtual int sync() = 0;
  virtual int close() = 0;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Creates path, which must not exist yet.
  virtual int createNew(const std::string& path, std::unique_ptr<OutputFile>& file) = 0;
  // Replaces to with from in one step.
  virtual int replace(const std::string& from, const std::string& to) = 0;
  virtual void remove(const std::string& path) = 0;
};

// The machine's own files.
FileSystem& RealFileSystem();

// The system's text for an error number.
std::string SystemErrorText(int error);

// Whether the two paths name one file, however they are spelled and through
// any links: the same device and inode. False when either does not exist.
bool IsSameFile(const std::string& a, const std::string& b);

// Whether path exists and is something other than a regular file, links
// followed: a folder, a FIFO, a device, a socket.
bool IsSpecialFile(const std::string& path);

// Reads a whole file. Throws Error
// 'Cannot open file "PATH". SYSTEM TEXT' when it cannot be opened, and
// 'Cannot read file "PATH". SYSTEM TEXT' when a read fails after that.
std::string ReadWholeFile(const std::string& path);

}  // namespace orbilog
