// The entry point of a command-line program on Windows.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstdio>
#include <iostream>

#include "command_entry.h"
#include "windows_console.h"
#include "windows_text.h"

// The arguments arrive as UTF-16, whatever the code page, and become the
// UTF-8 that the program's paths are. Lists and images written to standard
// output are bytes, so it must not turn LF into CR LF; messages are UTF-8,
// and a console is written in its own UTF-16.
int wmain(int argc, wchar_t** argv) {
  _setmode(_fileno(stdout), _O_BINARY);
  const orbilog::ConsoleStream out(std::cout, GetStdHandle(STD_OUTPUT_HANDLE));
  const orbilog::ConsoleStream err(std::cerr, GetStdHandle(STD_ERROR_HANDLE));
  orbilog::CommandArgs args;
  for (int i = 1; i < argc; ++i)
    args.push_back(orbilog::Narrow(argv[i]));
  int result = orbilog::RunCommandLine(args);
  errno = 0;
  if (!std::cout.flush() || std::fflush(stdout) != 0 || std::ferror(stdout) != 0)
    result = orbilog::LostStandardOutput(args, errno);
  std::cerr.flush();
  return result;
}
