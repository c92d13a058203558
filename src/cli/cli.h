// Made by cli.cpp, findings.cpp and run_cli.cpp; each command is a file of its own.
//
// Shared pieces of orbilog-cli's commands.
//
// Each command lives in a file of its own and adds itself to the program's
// command line with an Add...Command function: it registers its subcommand
// and options there and returns what runs once they are parsed.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/records.h"
#include "import/scan_import.h"
#include "list/channel_list.h"
#include "platform/error.h"

namespace orbilog::check {
struct Finding;
}  // namespace orbilog::check

namespace CLI {
class App;
class Option;
class Validator;
}  // namespace CLI

namespace orbilog::cli {

struct WebAccess;  // downloads.h

enum ExitCode { kSuccess = 0, kFailure = 1, kUsage = 2 };

// A command line that does not fit its command.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using Args = std::vector<std::string>;

// One command as the program's command line knows it.
struct Command {
  CLI::App* App = nullptr;
  // What the command needs, said when a required argument is missing or an
  // argument is left over: "format needs LIST and -o OUT".
  std::string Needs;
  std::function<int(std::ostream& out, std::ostream& err)> Run;
  // The exit code of trouble, where the command's own 1 is a finding (diff
  // says "they differ" with it): what a lost standard output exits with.
  int Trouble = kFailure;
};

Command AddAnglesCommand(CLI::App& app);
Command AddCheckCommand(CLI::App& app);
Command AddFormatCommand(CLI::App& app);
Command AddConvertCommand(CLI::App& app);
Command AddDiffCommand(CLI::App& app);
Command AddExportCommand(CLI::App& app);
Command AddDumpCommand(CLI::App& app);
Command AddImportCommand(CLI::App& app, const WebAccess& web);
Command AddLintCommand(CLI::App& app);
Command AddUpdateCommand(CLI::App& app, const WebAccess& web);

enum class Case { Exact, Either };

// A check that takes one of names and says of anything else what it takes:
// "unknown format 'json' (satellites.xml or csv)". With Case::Either it
// takes a name's letters in either case and, given as a transform, hands
// on the name as names spells it.
CLI::Validator OneOf(std::vector<std::string> names, const std::string& what,
                     const std::string& choices, Case letters = Case::Exact);

// A transform for where scan tables are taken: the word "shipped" (unless
// a file of that name is there) becomes the folder of the scan tables that
// come with Orbilog; it fails where none come with the program.
CLI::Validator ShippedTablesWord();

// Options several commands share. Each may be given once.
CLI::Option* AddOutputOption(CLI::App& command, std::string& path, const std::string& what);
CLI::Option* AddModelOption(CLI::App& command, DeviceModel& model);
CLI::Option* AddMediumOption(CLI::App& command, int& medium);

// The positions of an --only value such as "19.2E,13.0E", in signed
// tenths; throws CLI::ValidationError naming the first that is none.
std::vector<std::int32_t> ParseOnlyPositions(const std::string& list);

// A value from the command line made fit for a message.
std::string Quoted(std::string_view value);

// Prints "FILE:LINE: message", or "FILE: message" where no line applies.
void PrintError(std::ostream& err, const std::string& file, const Error& error);

// Prints "FILE:LINE: warning: message" (no line where line is 0).
void PrintWarning(std::ostream& err, const std::string& file, int line, const std::string& message);

// Prints each warning of an import or update as "WHERE: warning: MESSAGE".
void PrintImportWarnings(const ImportWarnings& warnings, std::ostream& err);

// "line skipped: 6 fields", and where the transponders after such a line
// went when it was a satellite's: under the satellite above it, or left out.
std::string SkippedLineWarning(const SkippedLine& line, const SatelliteTree& tree);
// The same where underName names the satellite they went under.
std::string SkippedLineWarning(const SkippedLine& line, const std::string& underName);

// Tells of every line the list's parser passed over, and of a NUL byte
// that ended the list early: what they held is lost when the list is
// saved again.
void PrintListWarnings(std::ostream& err, const std::string& file, const ChannelList& list);

enum class SkippedLines { Warn, Quiet };

// Loads the list at path, as every command that takes a list does: prints
// its error and gives none when it does not load, and unless Quiet warns of
// what its parser passed over (PrintListWarnings). lines, when given, gets
// each node's line.
std::optional<ChannelList> OpenList(const std::string& path, std::ostream& err,
                                    NodeLines* lines = nullptr,
                                    SkippedLines skipped = SkippedLines::Warn);

// "MESSAGE [code]", what a warning of the finding says.
std::string FindingWarning(const check::Finding& finding);

// The path that stands for standard output.
inline constexpr std::string_view kStandardOutput = "-";

// Whether output names the same file as one of inputs, however spelled;
// says so when it does. Standard output ("-") does when it is itself
// redirected into one of them.
bool RefuseOverwrite(const std::string& output, const std::vector<std::string>& inputs,
                     std::ostream& err);

// Whether output is the very list a command has read and would lose what
// its reader passed over (skipped lines, the bytes after a NUL) by writing
// it again; says so when it is. Writing elsewhere loses nothing.
bool RefuseLossyRewrite(const std::string& output, const std::string& listPath,
                        const ChannelList& list, std::ostream& err);

// Writes bytes to path whole, or to out when path is "-". Prints the error
// and returns false when the file cannot be written, or when out fails
// before bytes and out's buffer have been handed to the system.
bool WriteOutput(const std::string& path, std::string_view bytes, std::ostream& out,
                 std::ostream& err);

// Prints "orbilog-cli: -: I/O error N: TEXT" for a write to standard output
// that failed with the C library's error number (EIO when it gave none),
// once a run: a command that has told of it is not told of it again.
void PrintOutputError(std::ostream& err, int error);

// Begins a run: nothing told of its output yet.
void StartRun();

// The exit code of a run whose standard output failed at its last flush or
// close, with error the C library's number for it, after saying so unless
// the command has already. A command's own codes mean nothing then: it is
// the command's Trouble.
int LostOutputExitCode(const Args& args, int error, std::ostream& err);

// Keeps a loaded list until the process ends, for a command whose outputs
// are done with it. The system takes back a process's memory at once;
// freeing a million records one by one first would only delay the exit.
void KeepUntilExit(ChannelList list);

// Runs one command line (without the program name); returns the exit code.
// Downloads go through web, by default the user's own (UserWebAccess).
int RunCli(Args args, std::ostream& out, std::ostream& err);
int RunCli(Args args, const WebAccess& web, std::ostream& out, std::ostream& err);

// What the program's command line knows: each command with the options it
// takes, each by its long name or else its short one ("-o", "--only",
// "--help"), so that the help, the README, the manual and the completion
// can be held to it.
struct CommandSummary {
  std::string Name;
  std::vector<std::string> Options;  // sorted
};
std::vector<CommandSummary> CommandList();

// The text of orbilog-cli --help.
const char* HelpText();

}  // namespace orbilog::cli
