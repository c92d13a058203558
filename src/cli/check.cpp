// orbilog-cli check LIST...: loads each list and reports those that fail.
#include <CLI/CLI.hpp>
#include <memory>
#include <ostream>

#include "cli.h"
#include "list_report.h"

namespace orbilog::cli {
namespace {

// Each list is read satellite by satellite, so none is ever held whole.
int Check(const std::vector<std::string>& lists, std::ostream& err) {
  int result = kSuccess;
  for (const std::string& path : lists) {
    ListReport report(path, SkippedLines::Warn);
    if (std::optional<StreamedList> list = StreamList(path, report, err))
      PrintListWarnings(err, path, report, *list);
    else
      result = kFailure;
  }
  return result;
}

}  // namespace

Command AddCheckCommand(CLI::App& app) {
  auto lists = std::make_shared<std::vector<std::string>>();
  CLI::App* command = app.add_subcommand("check", "Load each list and report those that fail.");
  command->add_option("LIST", *lists, "the list files")->required();
  return {command, "check needs at least one LIST",
          [lists](std::ostream&, std::ostream& err) { return Check(*lists, err); }};
}

}  // namespace orbilog::cli
