// The command line: which command runs, and how a usage error is told.
#include <map>
#include <ostream>

#include "cli.h"

namespace orbilog::cli {
namespace {

constexpr const char* kHelp =
    "usage: orbilog-cli COMMAND [ARGS]\n"
    "\n"
    "commands:\n"
    "  check LIST...                  load each list and report those that fail\n"
    "  format LIST -o OUT             write LIST again as the editor saves it\n"
    "  convert LIST [-o IMAGE] [--medium usb|programmer]\n"
    "                                 build the receiver image (default: beside LIST)\n"
    "  dump IMAGE --model ID [--medium usb|programmer] [-o LIST]\n"
    "                                 read an image back into a list\n"
    "  import --model ID FILE... -o LIST [--only POS,...]\n"
    "                                 build a list from DVB-S scan tables and satellites.xml\n"
    "\n"
    "options:\n"
    "  --help       show this text\n"
    "  --version    show the version\n";

constexpr const char* kShortUsage = "usage: orbilog-cli COMMAND [ARGS]  (see orbilog-cli --help)\n";

}  // namespace

int RunCli(Args args, std::ostream& out, std::ostream& err) {
  if (args.empty()) {
    err << kHelp;
    return kUsage;
  }
  const std::string command = args.front();
  args.erase(args.begin());
  if (command == "--help" || command == "-h" || command == "help") {
    out << kHelp;
    return kSuccess;
  }
  if (command == "--version") {
    out << "orbilog-cli " ORBILOG_VERSION "\n";
    return kSuccess;
  }
  static const std::map<std::string, int (*)(Args, std::ostream&, std::ostream&)> commands = {
      {"check", RunCheck},
      {"format", RunFormat},
      {"convert", RunConvert},
      {"dump", RunDump},
      {"import", RunImport}};
  auto it = commands.find(command);
  if (it == commands.end()) {
    err << "orbilog-cli: unknown command '" << command << "'\n" << kShortUsage;
    return kUsage;
  }
  try {
    return it->second(std::move(args), out, err);
  } catch (const UsageError& e) {
    err << "orbilog-cli " << command << ": " << e.what() << "\n" << kShortUsage;
    return kUsage;
  }
}

}  // namespace orbilog::cli
