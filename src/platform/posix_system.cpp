// Error texts and whole-file reads on POSIX systems.
#include <fcntl.h>
#include <langinfo.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "file_system.h"
#include "host_system.h"
#include "native_files.h"

namespace orbilog {

bool RunningUnderWine() {
  return false;
}

bool SystemTextIsUtf8() {
  return false;
}

bool IsPathSeparator(char c) {
  return c == '/';
}

std::string ProgramFolder() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : std::string(FolderPart(self.string()));
}

std::string SharedDataFolder() {
  return "/usr/share";
}

void UseBinaryStandardOutput() {}

std::string WindowPlatform() {
  return {};
}

std::string SystemFontFolder() {
  return {};
}

SystemPaper UsersPaper() {
#ifdef __GLIBC__
  // The user's LC_PAPER, read aside so that the process's locale stays.
  const locale_t users = newlocale(LC_PAPER_MASK, "", static_cast<locale_t>(nullptr));
  if (users == static_cast<locale_t>(nullptr))
    return SystemPaper::A4;
  // glibc gives the width in millimetres as a word in the place of the
  // pointer: its low 32 bits, whatever the others hold.
  const auto width = static_cast<std::uint32_t>(
      reinterpret_cast<std::uintptr_t>(nl_langinfo_l(_NL_PAPER_WIDTH, users)));
  freelocale(users);
  return width == 216 ? SystemPaper::Letter : SystemPaper::A4;
#else
  return SystemPaper::A4;
#endif
}

std::string SystemErrorText(int error) {
  return std::strerror(error);
}

FailureKind KindOfFailure(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return FailureKind::Missing;
    case ENAMETOOLONG:
    case EINVAL:
      return FailureKind::BadName;
    case EMFILE:
    case ENFILE:
      return FailureKind::TooManyFiles;
    case EISDIR:
      return FailureKind::IsFolder;
    case EACCES:
    case EPERM:
    case EROFS:
    case EEXIST:
      return FailureKind::Denied;
    case ENOSPC:
    case EDQUOT:
      return FailureKind::NoSpace;
    default:
      return FailureKind::Other;
  }
}

// ENOSYS from FUSE drivers that have no chmod, EPERM from the kernel's vfat
// for a mode it cannot store, the others from file systems that say so.
bool IsUnsupportedAttribute(int error) {
  switch (error) {
    case ENOSYS:
    case EPERM:
    case ENOTSUP:
    case EINVAL:
      return true;
    default:
      return error == EOPNOTSUPP;  // the same as ENOTSUP on Linux, not everywhere
  }
}

FileStamp StampOf(const std::string& path) {
  struct stat info;
  FileStamp stamp;
  if (::stat(path.c_str(), &info) != 0)
    return stamp;
  stamp.Exists = true;
  stamp.Size = static_cast<std::uint64_t>(info.st_size);
  stamp.Modified = static_cast<std::int64_t>(info.st_mtim.tv_sec);
  stamp.ModifiedFraction = static_cast<std::int64_t>(info.st_mtim.tv_nsec);
  stamp.Device = static_cast<std::uint64_t>(info.st_dev);
  stamp.Inode = static_cast<std::uint64_t>(info.st_ino);
  return stamp;
}

// The file system itself says so; its limit differs from one to another.
bool IsNameTooLong(const std::string& path) {
  struct stat info;
  return ::lstat(path.c_str(), &info) != 0 && errno == ENAMETOOLONG;
}

bool IsStandardOutput(const std::string& path) {
  struct stat output;
  struct stat file;
  return ::fstat(STDOUT_FILENO, &output) == 0 && S_ISREG(output.st_mode) &&
         ::stat(path.c_str(), &file) == 0 && output.st_dev == file.st_dev &&
         output.st_ino == file.st_ino;
}

bool IsLink(const std::string& path) {
  struct stat info;
  return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

namespace {

// Opens path for reading without waiting: a FIFO that nobody writes would
// otherwise hold open() for good. Reads wait again once it is open, so a
// pipe with a writer is read as it comes and one without ends at once.
int OpenToRead(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0)
    return -1;
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags == -1 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1) {
    const int error = errno;
    ::close(fd);
    errno = error;
    return -1;
  }
  return fd;
}

}  // namespace

int ReadNativeFile(const std::string& path, std::string& text, bool& opened, std::size_t maxBytes) {
  const int fd = OpenToRead(path);
  std::FILE* file = fd < 0 ? nullptr : ::fdopen(fd, "rb");
  opened = file != nullptr;
  if (file == nullptr) {
    const int error = errno;
    if (fd >= 0)
      ::close(fd);
    return error;
  }
  // Read straight into a buffer of the file's size; a file that grows
  // meanwhile is read on to its end.
  std::error_code sizeError;
  auto expected = std::filesystem::file_size(path, sizeError);
  text.assign(sizeError ? 0 : static_cast<std::size_t>(expected) + 1, '\0');
  if (text.empty())
    text.resize(1 << 16);
  std::size_t used = 0;
  for (;;) {
    used += std::fread(text.data() + used, 1, text.size() - used, file);
    if (used < text.size() || used > maxBytes)
      break;
    // One byte past the limit is enough to tell that the file is larger.
    text.resize(std::min(text.size() * 2, std::max(maxBytes + 1, text.size() + 1)));
  }
  text.resize(used);
  const int error = std::ferror(file) != 0 ? (errno != 0 ? errno : EIO) : 0;
  std::fclose(file);
  return error;
}

namespace {

class PosixInput : public NativeInput {
 public:
  explicit PosixInput(int fd) : fd_(fd) {
    struct stat info;
    regular_ = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  }
  ~PosixInput() override { ::close(fd_); }
  PosixInput(const PosixInput&) = delete;
  PosixInput& operator=(const PosixInput&) = delete;

  int read(char* data, std::size_t size, std::size_t& got) override {
    for (;;) {
      const ssize_t n = ::read(fd_, data, size);
      if (n >= 0) {
        got = static_cast<std::size_t>(n);
        return 0;
      }
      if (errno != EINTR)
        return errno;
    }
  }
  bool regular() const override { return regular_; }
  std::optional<std::uint64_t> rest() override {
    struct stat info;
    const off_t at = ::lseek(fd_, 0, SEEK_CUR);
    if (!regular_ || at < 0 || ::fstat(fd_, &info) != 0 || info.st_size < at)
      return std::nullopt;
    return static_cast<std::uint64_t>(info.st_size - at);
  }

 private:
  int fd_;
  bool regular_ = false;
};

}  // namespace

int OpenNativeInput(const std::string& path, std::unique_ptr<NativeInput>& input) {
  const int fd = OpenToRead(path);
  if (fd < 0)
    return errno;
  try {
    input = std::make_unique<PosixInput>(fd);
  } catch (...) {
    ::close(fd);
    throw;
  }
  return 0;
}

}  // namespace orbilog
