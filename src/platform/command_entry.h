// Made by posix_command_entry.cpp and windows_command_entry.cpp, one side
// per system: the entry point (main, or wmain on Windows) of a command-line
// program, which the program takes in by linking orbilog_command_entry and
// completes with the two functions below.
//
// The entry hands the program its arguments as the platform layer's paths
// are (the system's own bytes, or on Windows the UTF-8 of the UTF-16 they
// arrive in, whatever the code page), with standard output ready for bytes
// and standard error for messages. After the program's work it makes sure
// that what went to standard output reached its file: a command whose
// output is lost has failed, whatever it found, and a script must not read
// its exit code as a finding.
#pragma once

#include <string>
#include <vector>

namespace orbilog {

using CommandArgs = std::vector<std::string>;

// The program's work, on std::cout and std::cerr; its exit code.
int RunCommandLine(const CommandArgs& args);

// Says on std::cerr that standard output was lost, by error (an errno, or
// 0 where the system told none), and gives the exit code for it.
int LostStandardOutput(const CommandArgs& args, int error);

}  // namespace orbilog
