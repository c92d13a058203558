// The machine's files for a whole-file write, on POSIX systems.
//
// The new bytes go to an unnamed file (O_TMPFILE) in the target's folder,
// which is given a name only once it is complete and on the disk, so a
// write that is killed leaves nothing behind. Where the file system has no
// unnamed files, a random name of its own, created exclusively, stands in.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>

#include "file_system.h"
#include "posix_files.h"
#include "signal_cleanup.h"

namespace orbilog {
namespace {

constexpr int kMaxLinks = 40;  // as the kernel's own limit on a path

std::string FolderOf(const std::string& path) {
  auto slash = path.rfind('/');
  if (slash == std::string::npos)
    return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// A name in path's folder that nobody can guess, ".orbilog-" and random
// letters. It is short whatever the target's name, so that a name at the
// folder's limit can be replaced.
std::string RandomSibling(const std::string& path) {
  static constexpr char kLetters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string name = FolderOf(path) + "/.orbilog-";
  static std::random_device random;
  for (int i = 0; i < 12; ++i)
    name += kLetters[random() % (sizeof kLetters - 1)];
  return name;
}

// Follows symbolic links, relative ones from their own folder, until the
// path names something that is not a link (or nothing at all).
int FollowLinks(const std::string& path, std::string& resolved) {
  resolved = path;
  for (int hops = 0; hops <= kMaxLinks; ++hops) {
    struct stat info;
    if (::lstat(resolved.c_str(), &info) != 0)
      return errno == ENOENT ? 0 : errno;
    if (!S_ISLNK(info.st_mode))
      return 0;
    std::string link(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1, '\0');
    ssize_t size = ::readlink(resolved.c_str(), link.data(), link.size());
    if (size < 0)
      return errno;
    link.resize(static_cast<std::size_t>(size));
    resolved = link.front() == '/' ? link : FolderOf(resolved) + "/" + link;
  }
  return ELOOP;
}

// The mode a new file gets: 0666 less the umask. Linux tells the umask in
// /proc; setting it to read it back is the fallback, as it briefly changes
// what files other threads would create.
mode_t UmaskMode() {
  mode_t mask = 0;
  std::FILE* status = std::fopen("/proc/self/status", "re");
  bool found = false;
  if (status != nullptr) {
    char line[256];
    unsigned value = 0;
    while (!found && std::fgets(line, sizeof line, status) != nullptr)
      found = std::sscanf(line, "Umask: %o", &value) == 1;
    std::fclose(status);
    mask = static_cast<mode_t>(value);
  }
  if (!found) {
    mask = ::umask(022);
    ::umask(mask);
  }
  return static_cast<mode_t>(0666 & ~mask);
}

// A file being written. Its name, where it has one, stands in the table
// that a signal's handler removes from (slot), from before the name is
// made until the name is gone: renamed over the target, or removed.
class PosixOutputFile : public TemporaryFile {
 public:
  PosixOutputFile(int fd, std::string name, int slot)
      : fd_(fd), name_(std::move(name)), slot_(slot) {}
  ~PosixOutputFile() override {
    if (fd_ >= 0)
      ::close(fd_);
    if (!name_.empty())
      ::unlink(name_.c_str());
    ForgetOnSignal(slot_);
  }
  int write(const char* data, std::size_t size) override {
    while (size > 0) {
      ssize_t done = ::write(fd_, data, size);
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
  int sync() override { return ::fsync(fd_) == 0 ? 0 : errno; }
  int close() override {
    int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 ? 0 : errno;
  }
  int publish(const WriteTarget& target) override {
    if (name_.empty()) {
      if (int error = GiveName(target))
        return error;
      if (name_.empty())
        return SyncFolder(target.Path);
    }
    if (std::rename(name_.c_str(), target.Path.c_str()) != 0)
      return errno;
    // A signal's handler may still try the old name: it is gone.
    name_.clear();
    ForgetOnSignal(slot_);
    slot_ = -1;
    return SyncFolder(target.Path);
  }
  int takeAttributes(const WriteTarget& target) override {
    mode_t mode = target.Exists ? static_cast<mode_t>(target.Mode & 07777) : UmaskMode();
    if (target.Exists &&
        ::fchown(fd_, static_cast<uid_t>(target.Owner), static_cast<gid_t>(target.Group)) != 0) {
      // Another owner's set-id bits must not pass to ours.
      mode &= static_cast<mode_t>(~06000);
    }
    return ::fchmod(fd_, mode) == 0 ? 0 : errno;
  }

 private:
  // An unnamed file gets its name through its /proc link (or, without
  // /proc, AT_EMPTY_PATH). A new target is named directly; an existing one
  // through a random name that is renamed over it at once.
  int GiveName(const WriteTarget& target) {
    std::string self = "/proc/self/fd/" + std::to_string(fd_);
    if (!target.Exists && Link(self, target.Path) == 0)
      return 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
      std::string name = RandomSibling(target.Path);
      const int slot = RemoveOnSignal(name);
      const int error = Link(self, name);
      if (error == 0) {
        name_ = std::move(name);
        slot_ = slot;
        return 0;
      }
      ForgetOnSignal(slot);
      if (error != EEXIST)
        return error;
    }
    return EEXIST;
  }

  int Link(const std::string& self, const std::string& name) {
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
      return 0;
    int error = errno;
    if (error == ENOENT && ::access("/proc/self/fd", F_OK) != 0)
      return ::linkat(fd_, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0 ? 0 : errno;
    return error;
  }

  // A rename is on the disk only once its folder is; a failure here does
  // not undo the write, which is already complete and in place.
  static int SyncFolder(const std::string& path) {
    int folder = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
      ::fsync(folder);
      ::close(folder);
    }
    return 0;
  }

  int fd_;
  std::string name_;  // empty while the file is unnamed, and once published
  int slot_ = -1;
};

class InPlaceFile : public OutputFile {
 public:
  explicit InPlaceFile(int fd) : file_(fd, "", -1) {}
  int write(const char* data, std::size_t size) override { return file_.write(data, size); }
  // Pipes, terminals and character devices cannot be synced, and need not.
  int sync() override {
    int error = file_.sync();
    return error == EINVAL || error == ENOTSUP || error == EROFS ? 0 : error;
  }
  int close() override { return file_.close(); }

 private:
  PosixOutputFile file_;
};

class PosixFiles : public FileSystem {
 public:
  int inspect(const std::string& path, WriteTarget& target) override {
    target = WriteTarget{};
    struct stat info;
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
      // Written in place through the path as given: /dev/stdout names a
      // pipe that no link chain spells out.
      target.Path = path;
      target.Exists = true;
      return 0;
    }
    if (int error = FollowLinks(path, target.Path))
      return error;
    if (::stat(target.Path.c_str(), &info) != 0)
      return errno == ENOENT ? 0 : errno;
    target.Exists = true;
    target.Regular = S_ISREG(info.st_mode);
    target.Mode = info.st_mode & 07777;
    target.Owner = info.st_uid;
    target.Group = info.st_gid;
    target.Writable =
        ::faccessat(AT_FDCWD, target.Path.c_str(), W_OK, AT_EACCESS) == 0 || errno != EACCES;
    return 0;
  }
  int openInPlace(const std::string& path, std::unique_ptr<OutputFile>& file) override {
    int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
      return errno;
    file = std::make_unique<InPlaceFile>(fd);
    return 0;
  }
  int createTemporary(const std::string& path, std::unique_ptr<TemporaryFile>& file) override {
#ifdef O_TMPFILE
    const int fd = ::open(FolderOf(path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0) {
      file = std::make_unique<PosixOutputFile>(fd, "", -1);
      return 0;
    }
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
      return errno;
#endif
    return CreateNamedTemporary(path, file);
  }
};

}  // namespace

// The name goes into the signal handler's table before the file is made,
// so that no moment is left in which a signal would leave it behind.
int CreateNamedTemporary(const std::string& path, std::unique_ptr<TemporaryFile>& file) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = RandomSibling(path);
    const int slot = RemoveOnSignal(name);
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
      file = std::make_unique<PosixOutputFile>(fd, std::move(name), slot);
      return 0;
    }
    const int error = errno;
    ForgetOnSignal(slot);
    if (error != EEXIST)
      return error;
  }
  return EEXIST;
}

FileSystem& RealFileSystem() {
  static PosixFiles files;
  return files;
}

}  // namespace orbilog
