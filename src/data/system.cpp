// What differs between the systems Orbilog runs on.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "error.h"
#include "file_system.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace orbilog {
namespace {

#ifdef _WIN32
using SsizeT = int;
int OpenNew(const std::string& path) {
  return _open(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
}
SsizeT WriteSome(int fd, const char* data, std::size_t size) {
  return _write(fd, data, static_cast<unsigned>(size > 0x40000000 ? 0x40000000 : size));
}
int SyncFd(int fd) {
  return _commit(fd);
}
int CloseFd(int fd) {
  return _close(fd);
}
int ReplaceFile(const std::string& from, const std::string& to) {
  if (MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return 0;
  return GetLastError() == ERROR_ACCESS_DENIED ? EACCES : EIO;
}
#else
using SsizeT = ssize_t;
int OpenNew(const std::string& path) {
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}
SsizeT WriteSome(int fd, const char* data, std::size_t size) {
  return ::write(fd, data, size);
}
int SyncFd(int fd) {
  return ::fsync(fd);
}
int CloseFd(int fd) {
  return ::close(fd);
}
int ReplaceFile(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}
#endif

class RealOutputFile : public OutputFile {
 public:
  explicit RealOutputFile(int fd) : fd_(fd) {}
  ~RealOutputFile() override {
    if (fd_ >= 0)
      CloseFd(fd_);
  }
  int write(const char* data, std::size_t size) override {
    while (size > 0) {
      SsizeT done = WriteSome(fd_, data, size);
      if (done < 0) {
        if (errno == EINTR)
          continue;
        return errno;
      }
      if (done == 0)
        return ENOSPC;
      data += done;
      size -= static_cast<std::size_t>(done);
    }
    return 0;
  }
  int sync() override { return SyncFd(fd_) == 0 ? 0 : errno; }
  int close() override {
    int fd = fd_;
    fd_ = -1;
    return CloseFd(fd) == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

class RealFiles : public FileSystem {
 public:
  int createNew(const std::string& path, std::unique_ptr<OutputFile>& file) override {
    int fd = OpenNew(path);
    if (fd < 0)
      return errno;
    file = std::make_unique<RealOutputFile>(fd);
    return 0;
  }
  int replace(const std::string& from, const std::string& to) override {
    return ReplaceFile(from, to);
  }
  void remove(const std::string& path) override { std::remove(path.c_str()); }
};

std::string FullPath(const std::string& path) {
  std::error_code ec;
  auto full = std::filesystem::absolute(path, ec);
  return ec ? path : full.string();
}

}  // namespace

FileSystem& RealFileSystem() {
  static RealFiles files;
  return files;
}

bool IsSameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  return std::filesystem::equivalent(a, b, ec) && !ec;
}

bool IsSpecialFile(const std::string& path) {
  std::error_code ec;
  auto status = std::filesystem::status(path, ec);
  return !ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
}

std::string SystemErrorText(int error) {
  return std::strerror(error);
}

std::string ReadWholeFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    int error = errno;
    throw Error::Quoting("Cannot open file \"", FullPath(path), "\". " + SystemErrorText(error));
  }
  // Read straight into a buffer of the file's size; a file that grows
  // meanwhile is read on to its end.
  std::error_code sizeError;
  auto expected = std::filesystem::file_size(path, sizeError);
  std::string text(sizeError ? 0 : static_cast<std::size_t>(expected) + 1, '\0');
  if (text.empty())
    text.resize(1 << 16);
  std::size_t used = 0;
  for (;;) {
    used += std::fread(text.data() + used, 1, text.size() - used, file);
    if (used < text.size())
      break;
    text.resize(text.size() * 2);
  }
  text.resize(used);
  bool failed = std::ferror(file) != 0;
  int error = errno;
  std::fclose(file);
  if (failed) {
    throw Error::Quoting("Cannot read file \"", FullPath(path), "\". " + SystemErrorText(error));
  }
  return text;
}

}  // namespace orbilog
