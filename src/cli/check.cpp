// orbilog-cli check LIST...: loads each list and reports those that fail.
#include <CLI/CLI.hpp>
#include <memory>
#include <ostream>
#include <utility>

#include "cli.h"
#include "list/channel_list.h"

namespace orbilog::cli {
namespace {

int Check(const std::vector<std::string>& lists, std::ostream& err) {
  int result = kSuccess;
  for (const std::string& path : lists) {
    std::optional<ChannelList> list = OpenList(path, err);
    if (!list)
      result = kFailure;
    else if (&path == &lists.back())  // only the last: one list at a time is ever held
      KeepUntilExit(std::move(*list));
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
