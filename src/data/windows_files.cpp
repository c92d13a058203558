// The machine's files for a whole-file write, on Windows.
//
// Windows has no unnamed files and cannot rename a file that is open, so the
// bytes go to a file with an unpredictable name beside the target, which is
// closed and then moved over the target in one step.
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>
#include <cstdio>
#include <random>

#include "file_system.h"

namespace orbilog {
namespace {

std::string RandomSibling(const std::string& path) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  static std::random_device random;
  std::string name = path + ".";
  // sizeof counts the closing zero byte too, so one is taken off to pick among the 36 characters
  // alone.
  for (int i = 0; i < 12; ++i)
    name += kLetters[random() % (sizeof kLetters - 1)];
  return name + ".tmp";
}

int WriteFd(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    // _write returns its count as an int, so a piece is held to 0x40000000 bytes, which fits one.
    unsigned piece = static_cast<unsigned>(size > 0x40000000 ? 0x40000000 : size);
    int done = _write(fd, data, piece);
    if (done < 0)
      return errno;
    // No progress without an error would loop forever, so it is reported as a full disk.
    if (done == 0)
      return ENOSPC;
    data += done;
    size -= static_cast<std::size_t>(done);
  }
  return 0;
}

class WindowsOutputFile : public TemporaryFile {
 public:
  WindowsOutputFile(int fd, std::string name) : fd_(fd), name_(std::move(name)) {}
  // The file is closed before it is removed, because Windows does not remove a file this process
  // still holds open this way.
  ~WindowsOutputFile() override {
    if (fd_ >= 0)
      _close(fd_);
    if (!name_.empty())
      std::remove(name_.c_str());
  }
  int write(const char* data, std::size_t size) override { return WriteFd(fd_, data, size); }
  int sync() override { return _commit(fd_) == 0 ? 0 : errno; }
  int close() override {
    if (fd_ < 0)
      return 0;
    int fd = fd_;
    // Forgotten before the close, so that the destructor does not close the descriptor a second
    // time, even after a failure.
    fd_ = -1;
    return _close(fd) == 0 ? 0 : errno;
  }
  int publish(const WriteTarget& target) override {
    // A failure here leaves the target untouched and name_ set, so the destructor still removes
    // the temporary file.
    if (int error = close())
      return error;
    if (target.Exists)
      _chmod(name_.c_str(), (target.Mode & _S_IWRITE) ? _S_IREAD | _S_IWRITE : _S_IREAD);
    if (!MoveFileExA(name_.c_str(), target.Path.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      return GetLastError() == ERROR_ACCESS_DENIED ? EACCES : EIO;
    }
    // The file now stands under the target's name, so the destructor has nothing left to remove.
    name_.clear();
    return 0;
  }

 private:
  int fd_;
  std::string name_;
};

class WindowsFiles : public FileSystem {
 public:
  int inspect(const std::string& path, WriteTarget& target) override {
    target = WriteTarget{};
    target.Path = path;
    struct _stat64 info;
    // A missing target is no error: the result is 0, with the fields other than Path at their
    // defaults.
    if (_stat64(path.c_str(), &info) != 0)
      return errno == ENOENT ? 0 : errno;
    target.Exists = true;
    target.Regular = (info.st_mode & _S_IFREG) != 0;
    target.Mode = static_cast<std::uint32_t>(info.st_mode & 0777);
    target.Writable = (info.st_mode & _S_IWRITE) != 0;
    return 0;
  }
  int openInPlace(const std::string& path, std::unique_ptr<OutputFile>& file) override {
    // Without _O_CREAT or _O_TRUNC the file must exist and keeps its old bytes until they are
    // written over; _O_BINARY keeps LF from becoming CR LF.
    int fd = _open(path.c_str(), _O_WRONLY | _O_BINARY);
    if (fd < 0)
      return errno;
    file = std::make_unique<WindowsOutputFile>(fd, "");
    return 0;
  }
  int createTemporary(const std::string& path, std::unique_ptr<TemporaryFile>& file) override {
    for (int attempt = 0; attempt < 100; ++attempt) {
      std::string name = RandomSibling(path);
      // _O_EXCL makes the open fail with EEXIST when the name is taken, so no existing file is
      // overwritten.
      int fd =
          _open(name.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
      if (fd >= 0) {
        file = std::make_unique<WindowsOutputFile>(fd, name);
        return 0;
      }
      // Only a taken name is worth another try; other errors would come back with a new name as
      // well.
      if (errno != EEXIST)
        return errno;
    }
    return EEXIST;
  }
};

}  // namespace

FileSystem& RealFileSystem() {
  static WindowsFiles files;
  return files;
}

}  // namespace orbilog
