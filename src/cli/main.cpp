// orbilog-cli: the channel list and receiver image tools without the window.
// Its entry point is the platform layer's (platform/command_entry.h).
#include <iostream>

#include "cli.h"
#include "platform/command_entry.h"

namespace orbilog {

int RunCommandLine(const CommandArgs& args) {
  return cli::RunCli(args, std::cout, std::cerr);
}

int LostStandardOutput(const CommandArgs& args, int error) {
  return cli::LostOutputExitCode(args, error, std::cerr);
}

}  // namespace orbilog
