// Locks that live as long as their process, on POSIX systems: flock on a
// file of the lock's own, which the kernel drops with the process's last
// descriptor of it.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "error.h"
#include "file_system.h"
#include "process_lock.h"

namespace orbilog {
namespace {

class PosixLock : public ProcessLock {
 public:
  PosixLock(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  ~PosixLock() override { ::close(fd_); }
  PosixLock(const PosixLock&) = delete;
  PosixLock& operator=(const PosixLock&) = delete;
  void removeFile() override { ::unlink(path_.c_str()); }

 private:
  int fd_;
  std::string path_;
};

int Open(const std::string& path, int flags) {
  for (;;) {
    const int fd = ::open(path.c_str(), flags | O_RDWR | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd >= 0 || errno != EINTR)
      return fd;
  }
}

int Lock(int fd) {
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
      return 0;
    if (errno != EINTR)
      return errno;
  }
}

}  // namespace

std::unique_ptr<ProcessLock> CreateLock(const std::string& path) {
  const int fd = Open(path, O_CREAT | O_EXCL);
  if (fd < 0) {
    if (errno == EEXIST)
      return nullptr;
    throw Error(SystemErrorText(errno));
  }
  auto lock = std::make_unique<PosixLock>(fd, path);
  // A file just made is nobody else's; a failure here is the file
  // system's, which has no locks (some network shares).
  if (int error = Lock(fd)) {
    lock->removeFile();
    throw Error(SystemErrorText(error));
  }
  return lock;
}

std::unique_ptr<ProcessLock> TakeFreeLock(const std::string& path) {
  const int fd = Open(path, O_CREAT);
  if (fd < 0)
    return nullptr;
  auto lock = std::make_unique<PosixLock>(fd, path);
  if (Lock(fd) != 0)
    return nullptr;  // EWOULDBLOCK: its owner lives
  return lock;
}

}  // namespace orbilog
