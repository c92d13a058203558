// The entry point of a command-line program on POSIX systems.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "command_entry.h"
#include "signal_cleanup.h"

namespace {

// A closed standard output would be given to the first file the command
// opens, so that "-o -" wrote into it. /dev/null opened for reading holds
// its place, and every write to it fails as a write to a closed one does.
void HoldClosedStandardOutput() {
  if (::fcntl(STDOUT_FILENO, F_GETFD) == -1 && errno == EBADF) {
    const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (fd >= 0 && fd != STDOUT_FILENO) {
      ::dup2(fd, STDOUT_FILENO);
      ::close(fd);
    }
  }
}

// What is still buffered reaches the file, and closing it may still fail
// (a full disk over NFS tells only then).
int FinishStandardOutput(const orbilog::CommandArgs& args, int result) {
  errno = 0;
  if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0 && ::close(STDOUT_FILENO) == 0)
    return result;
  return orbilog::LostStandardOutput(args, errno);
}

}  // namespace

int main(int argc, char** argv) {
  HoldClosedStandardOutput();
  orbilog::RemoveTemporariesOnSignals();
  const orbilog::CommandArgs args(argv + 1, argv + argc);
  const int result = orbilog::RunCommandLine(args);
  return FinishStandardOutput(args, result);
}
