// The command line: which command runs, and how a usage error is told.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <new>
#include <ostream>

#include "cli.h"
#include "downloads.h"

namespace orbilog::cli {
namespace {

// Plain text, not derived from AddCommands, so a command or option added there appears here only
// once it is written in by hand.
constexpr const char* kHelp =
    "usage: orbilog-cli COMMAND [ARGS]\n"
    "\n"
    "commands:\n"
    "  check LIST...                  load each list and report those that fail\n"
    "  lint LIST... [--ignore CODE,...]\n"
    "                                 warn of values the receiver or its image cannot take\n"
    "  format LIST -o OUT             write LIST again as the editor saves it\n"
    "  convert LIST [-o IMAGE] [--medium usb|programmer] [--strict]\n"
    "                                 build the receiver image (default: beside LIST)\n"
    "  dump IMAGE --model ID [--medium usb|programmer] [-o LIST]\n"
    "                                 read an image back into a list\n"
    "  import --model ID FILE... -o LIST [--only POS,...]\n"
    "                                 build a list from DVB-S scan tables and satellites.xml\n"
    "                                 (files, folders, http:// and https:// addresses)\n"
    "  update LIST --from SOURCE... -o OUT [--only POS,...] [--add-new] [--keep-missing]\n"
    "         [--dry-run]             bring LIST's transponders up to date from the same\n"
    "                                 sources, keeping each satellite's own settings;\n"
    "                                 --from current downloads today's satellites.xml\n"
    "  export LIST --to satellites.xml|csv -o OUT\n"
    "                                 write LIST for other tools and spreadsheets\n"
    "  diff OLD NEW [--model ID] [--brief]\n"
    "                                 what changed from one list or image to another\n"
    "  angles LIST --at LAT,LON       azimuth, elevation and LNB skew of each satellite\n"
    "                                 from a dish at LAT,LON (such as 52.52N,13.40E)\n"
    "\n"
    "-o - writes to standard output. orbilog-cli COMMAND --help shows a command's options.\n"
    "\n"
    "options:\n"
    "  --help       show this text\n"
    "  --version    show the version\n";

constexpr const char* kShortUsage = "usage: orbilog-cli COMMAND [ARGS]  (see orbilog-cli --help)\n";

// The result points into commands, so that vector must outlive it and stay unchanged. Null means
// no command has the name.
const Command* FindCommand(const std::vector<Command>& commands, const std::string& name) {
  auto it = std::find_if(commands.begin(), commands.end(),
                         [&](const Command& c) { return c.App->get_name() == name; });
  return it == commands.end() ? nullptr : &*it;
}

// The option given more often than it may be, if one was.
const CLI::Option* RepeatedOption(const CLI::App& command) {
  // Positionals are passed over, since one such as LIST... may take many arguments without being
  // repeated.
  for (const CLI::Option* option : command.get_options()) {
    if (!option->get_positional() && option->count() > 1)
      return option;
  }
  return nullptr;
}

// CLI11's own words where ours say it better, or where the command's
// needs are clearer than the one argument that is missing.
std::string UsageMessage(const Command& command, const CLI::ParseError& e) {
  // CLI11 throws this one type both for an option given too often and for one without its value,
  // so repetition is looked for first.
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&e) != nullptr) {
    if (const CLI::Option* option = RepeatedOption(*command.App)) {
      std::size_t times = option->count();
      return "option " + option->get_name() + " given " +
             (times == 2 ? std::string("twice") : std::to_string(times) + " times");
    }
    // A text that starts "--only:" and contains "required" is cut at the colon and gives "option
    // --only needs a value". Any other text falls through to CLI11's own words.
    std::string message = e.what();
    auto colon = message.find(':');
    if (message.find("required") != std::string::npos && colon != std::string::npos)
      return "option " + message.substr(0, colon) + " needs a value";
  }
  if (dynamic_cast<const CLI::RequiredError*>(&e) != nullptr)
    return command.Needs;
  return e.what();
}

// Arguments nothing took: an option the command does not know, or one
// argument too many. CLI11 leaves the "--" that ends the options among
// them, once it has taken what follows as arguments: a list named "-o".
void RejectLeftovers(const Command& command) {
  // Filled because AddCommands allows extras on each command.
  std::vector<std::string> left = command.App->remaining();
  auto mark = std::find(left.begin(), left.end(), "--");
  // Just the first mark is removed, as it separates options from arguments and is no argument
  // itself.
  if (mark != left.end())
    left.erase(mark);
  for (const std::string& arg : left) {
    // With "-x" left over the error names an unknown option. A lone "-" is one character long and
    // counts as a surplus argument, which gives the command's needs instead.
    if (arg.size() > 1 && arg[0] == '-')
      throw UsageError("unknown option " + arg);
  }
  if (!left.empty())
    throw UsageError(command.Needs);
}

// The message may quote what the user typed, so control characters are escaped before it reaches
// the terminal.
int Usage(std::ostream& err, const std::string& command, const std::string& message) {
  err << "orbilog-cli " << command << ": " << EscapeControls(message) << "\n" << kShortUsage;
  return kUsage;
}

int RunCommand(CLI::App& app, const Command& command, Args args, std::ostream& out,
               std::ostream& err) {
  const std::string name = command.App->get_name();
  try {
    // CLI11 takes a vector of arguments from the back, so the first one has to stand last.
    std::reverse(args.begin(), args.end());
    app.parse(args);
    // Has to follow the parse, which is what determines the leftovers.
    RejectLeftovers(command);
  } catch (const CLI::CallForHelp&) {
    // CallForHelp derives from ParseError, so it must be caught before it, or a request for help
    // would end as a usage error. Once a subcommand has been parsed, help() gives that
    // subcommand's text.
    out << app.help();
    return kSuccess;
  } catch (const CLI::ParseError& e) {
    return Usage(err, name, UsageMessage(command, e));
  } catch (const UsageError& e) {
    return Usage(err, name, e.what());
  }
  try {
    return command.Run(out, err);
  } catch (const UsageError& e) {
    // What the arguments mean only shows once a command reads its files.
    return Usage(err, name, e.what());
  } catch (const std::bad_alloc&) {
    // A list or a source too large for this machine's memory.
    err << "orbilog-cli: Out of memory while expanding memory stream\n";
    return kFailure;
  }
}

// The commands, with their options, on app; those that read sources reach
// the web through web.
std::vector<Command> AddCommands(CLI::App& app, const WebAccess& web) {
  // The commands refer to subcommands that app owns, so app must outlive the vector.
  std::vector<Command> commands = {AddCheckCommand(app),       AddFormatCommand(app),
                                   AddConvertCommand(app),     AddDumpCommand(app),
                                   AddImportCommand(app, web), AddLintCommand(app),
                                   AddUpdateCommand(app, web), AddDiffCommand(app),
                                   AddExportCommand(app),      AddAnglesCommand(app)};
  // Lets unknown arguments through the parse, so that RejectLeftovers can word the error instead
  // of CLI11.
  for (Command& command : commands)
    command.App->allow_extras();
  return commands;
}

std::vector<std::string> OptionNames(const CLI::App& command) {
  std::vector<std::string> names;
  for (const CLI::Option* option : command.get_options()) {
    // The long name wins, so an option with both -h and --help is listed once, as --help.
    // Positionals have neither name and are left out.
    if (!option->get_lnames().empty())
      names.push_back("--" + option->get_lnames().front());
    else if (!option->get_snames().empty())
      names.push_back("-" + option->get_snames().front());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

const char* HelpText() {
  return kHelp;
}

std::vector<CommandSummary> CommandList() {
  CLI::App app;
  std::vector<CommandSummary> list;
  // An empty WebAccess is enough here, because the commands are listed and never run.
  for (const Command& command : AddCommands(app, WebAccess{}))
    list.push_back({command.App->get_name(), OptionNames(*command.App)});
  return list;
}

int LostOutputExitCode(const Args& args, int error, std::ostream& err) {
  // Printed first, so the error is told even when no command can be found for the exit code.
  PrintOutputError(err, error);
  if (args.empty())
    return kFailure;
  // The commands are built again just to look up the exit code the named one uses for trouble;
  // nothing is parsed or run. An unknown name gives the general failure code.
  CLI::App app;
  const std::vector<Command> commands = AddCommands(app, WebAccess{});
  const Command* command = FindCommand(commands, args.front());
  return command != nullptr ? command->Trouble : kFailure;
}

int RunCli(Args args, std::ostream& out, std::ostream& err) {
  return RunCli(std::move(args), UserWebAccess(), out, err);
}

int RunCli(Args args, const WebAccess& web, std::ostream& out, std::ostream& err) {
  StartRun();
  // Help that was not asked for goes to err with the usage code, while the help words below print
  // the same text to out and succeed.
  if (args.empty()) {
    err << kHelp;
    return kUsage;
  }
  // Refers into args, so it must not be read once args has been moved from in the last statement.
  const std::string& first = args.front();
  if (first == "--help" || first == "-h" || first == "help") {
    out << kHelp;
    return kSuccess;
  }
  if (first == "--version") {
    out << "orbilog-cli " ORBILOG_VERSION "\n";
    return kSuccess;
  }
  CLI::App app("The channel list and receiver image tools without the window.", "orbilog-cli");
  app.require_subcommand(1, 1);
  // On Windows CLI11 would take "/x" for an option; a path is a path there too.
  app.allow_windows_style_options(false);
  const std::vector<Command> commands = AddCommands(app, web);
  // Looked up before CLI11 parses anything, so an unknown command gets its own message and
  // RunCommand always has a command to take its name and needs from.
  const Command* command = FindCommand(commands, first);
  if (command == nullptr) {
    err << "orbilog-cli: unknown command '" << Quoted(first) << "'\n" << kShortUsage;
    return kUsage;
  }
  return RunCommand(app, *command, std::move(args), out, err);
}

}  // namespace orbilog::cli
