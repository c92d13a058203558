// orbilog-cli convert LIST [-o IMAGE] [--medium usb|programmer] [--strict]
#include <CLI/CLI.hpp>
#include <memory>
#include <ostream>
#include <utility>

#include "check/check.h"
#include "cli.h"
#include "image/image_builder.h"
#include "list/channel_list.h"
#include "platform/line_reader.h"

namespace orbilog::cli {
namespace {

struct ConvertOptions {
  std::string List;
  std::string Output;  // empty: beside the list
  int Medium = 0;
  bool Strict = false;  // refuse to write an image that loses data
};

// Warns of what the image cannot hold as the list has it; true when
// there was anything.
bool WarnOfLoss(const std::string& path, const ChannelList& list, const NodeLines& lines,
                std::ostream& err) {
  std::vector<check::Finding> findings =
      check::CheckTree(list.Tree, list.Model, check::CodeSet::Image());
  PrintFindings(err, path, lines, findings);
  return !findings.empty();
}

int Convert(const ConvertOptions& options, std::ostream& out, std::ostream& err) {
  if (!options.Output.empty() && RefuseOverwrite(options.Output, {options.List}, err))
    return kFailure;
  NodeLines lines;
  // Convert tells of what the image loses alone, as the window's does.
  std::optional<ChannelList> loaded = OpenList(options.List, err, &lines, SkippedLines::Quiet);
  if (!loaded)
    return kFailure;
  ChannelList& list = *loaded;
  if (list.Tree.empty()) {
    err << EscapeControls(options.List) << ": No Data to Convert!\n";
    return kFailure;
  }
  // Skipped lines are the window's to tell on opening, but a NUL byte cuts
  // off everything after it: the image would hold a part of the list.
  const bool cut = list.Nul.has_value();
  if (cut)
    PrintWarning(err, options.List, list.Nul->Line, NulStopWarning(*list.Nul, "list"));
  if ((WarnOfLoss(options.List, list, lines, err) || cut) && options.Strict)
    return kFailure;
  std::string imagePath =
      options.Output.empty() ? ImagePathBeside(options.List, list.Model) : options.Output;
  // A list that is itself named like the image it would get beside it.
  if (RefuseOverwrite(imagePath, {options.List}, err))
    return kFailure;
  ImageBytes image;
  try {
    image = BuildReceiverImage(list.Tree, list.Model, options.Medium);
  } catch (const Error& e) {
    PrintError(err, imagePath, e);
    return kFailure;
  }
  std::string_view bytes(reinterpret_cast<const char*>(image.data()), image.size());
  const bool written = WriteOutput(imagePath, bytes, out, err);
  KeepUntilExit(std::move(list));
  return written ? kSuccess : kFailure;
}

}  // namespace

Command AddConvertCommand(CLI::App& app) {
  auto options = std::make_shared<ConvertOptions>();
  CLI::App* command = app.add_subcommand(
      "convert", "Build the receiver image of LIST (by default beside LIST, named by its model).");
  command->add_option("LIST", options->List, "the list file")->required();
  AddOutputOption(*command, options->Output, "the image to write");
  AddMediumOption(*command, options->Medium);
  command->add_flag("--strict", options->Strict,
                    "write nothing when a value, transponder or name would not fit the image");
  return {command, "convert needs exactly one LIST",
          [options](std::ostream& out, std::ostream& err) { return Convert(*options, out, err); }};
}

}  // namespace orbilog::cli
