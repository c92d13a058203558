// orbilog-cli: the channel list and receiver image tools without the window.
#include <iostream>

#include "cli.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <cerrno>
#include <cstdio>

#include "platform/windows_console.h"
#include "platform/windows_text.h"

// The arguments arrive as UTF-16, whatever the code page, and become the
// UTF-8 that the program's paths are. Lists and images written to standard
// output are bytes, so it must not turn LF into CR LF; messages are UTF-8,
// and a console is written in its own UTF-16.
int wmain(int argc, wchar_t** argv) {
  _setmode(_fileno(stdout), _O_BINARY);
  const orbilog::ConsoleStream out(std::cout, GetStdHandle(STD_OUTPUT_HANDLE));
  const orbilog::ConsoleStream err(std::cerr, GetStdHandle(STD_ERROR_HANDLE));
  orbilog::cli::Args args;
  for (int i = 1; i < argc; ++i)
    args.push_back(orbilog::Narrow(argv[i]));
  int result = orbilog::cli::RunCli(args, std::cout, std::cerr);
  errno = 0;
  if (!std::cout.flush() || std::fflush(stdout) != 0 || std::ferror(stdout) != 0)
    result = orbilog::cli::LostOutputExitCode(args, errno, std::cerr);
  std::cerr.flush();
  return result;
}
#else
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/signal_cleanup.h"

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
// (a full disk over NFS tells only then): a command whose output is lost
// has failed, whatever it found, and a script must not read its exit code
// as a finding.
int FinishStandardOutput(const orbilog::cli::Args& args, int result) {
  errno = 0;
  if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0 && ::close(STDOUT_FILENO) == 0)
    return result;
  return orbilog::cli::LostOutputExitCode(args, errno, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  HoldClosedStandardOutput();
  orbilog::RemoveTemporariesOnSignals();
  const orbilog::cli::Args args(argv + 1, argv + argc);
  const int result = orbilog::cli::RunCli(args, std::cout, std::cerr);
  return FinishStandardOutput(args, result);
}
#endif
