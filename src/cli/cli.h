// Shared pieces of orbilog-cli's commands.
#pragma once

#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/error.h"

namespace orbilog::cli {

enum ExitCode { kSuccess = 0, kFailure = 1, kUsage = 2 };

// A command line that does not fit its command.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using Args = std::vector<std::string>;

// Prints "FILE:LINE: message", or "FILE: message" where no line applies.
void PrintError(std::ostream& err, const std::string& file, const Error& error);

// Takes "NAME VALUE" out of args; throws UsageError when VALUE is missing.
std::optional<std::string> TakeOption(Args& args, const std::string& name);

// The medium named by --medium: "usb" (the default) or "programmer".
int ParseMedium(const std::optional<std::string>& name);

// Throws UsageError for any argument that looks like an unknown option.
void RejectOptions(const Args& args);

// Runs one command line (without the program name); returns the exit code.
int RunCli(Args args, std::ostream& out, std::ostream& err);

int RunCheck(Args args, std::ostream& out, std::ostream& err);
int RunFormat(Args args, std::ostream& out, std::ostream& err);
int RunConvert(Args args, std::ostream& out, std::ostream& err);
int RunDump(Args args, std::ostream& out, std::ostream& err);
int RunImport(Args args, std::ostream& out, std::ostream& err);

}  // namespace orbilog::cli
