// orbilog-cli format LIST -o OUT: writes LIST again as the editor saves it.
#include <CLI/CLI.hpp>
#include <memory>
#include <ostream>

#include "cli.h"
#include "list/channel_list.h"

namespace orbilog::cli {
namespace {

struct FormatOptions {
  std::string List;
  std::string Output;
};

int Format(const FormatOptions& options, std::ostream& out, std::ostream& err) {
  const std::optional<ChannelList> list = OpenList(options.List, err);
  // Standard output into the list would overwrite it while it is written.
  if (!list ||
      (options.Output == kStandardOutput && RefuseOverwrite(options.Output, {options.List}, err)) ||
      RefuseLossyRewrite(options.Output, options.List, *list, err))
    return kFailure;
  // Writing a list over itself is what formatting in place means.
  std::string text = FormatChannelList(list->Tree, list->Model);
  return WriteOutput(options.Output, text, out, err) ? kSuccess : kFailure;
}

}  // namespace

Command AddFormatCommand(CLI::App& app) {
  auto options = std::make_shared<FormatOptions>();
  CLI::App* command = app.add_subcommand("format", "Write LIST again as the editor saves it.");
  command->add_option("LIST", options->List, "the list file")->required();
  AddOutputOption(*command, options->Output, "the list to write")->required();
  return {command, "format needs LIST and -o OUT",
          [options](std::ostream& out, std::ostream& err) { return Format(*options, out, err); }};
}

}  // namespace orbilog::cli
