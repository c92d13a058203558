// orbilog-cli convert LIST [-o IMAGE] [--medium usb|programmer] [--strict]
#include <CLI/CLI.hpp>
#include <memory>
#include <ostream>

#include "check/check.h"
#include "cli.h"
#include "image_output.h"
#include "list_report.h"

namespace orbilog::cli {
namespace {

struct ConvertOptions {
  std::string List;
  std::string Output;  // empty: beside the list
  int Medium = 0;
  bool Strict = false;  // refuse to write an image that loses data
};

// The list is read satellite by satellite into the image and the check of
// what the image loses, so neither the list nor the image is held whole.
int Convert(const ConvertOptions& options, std::ostream& out, std::ostream& err) {
  if (!options.Output.empty() && RefuseOverwrite(options.Output, {options.List}, err))
    return kFailure;
  ImageOutput image(options.List, options.Output, options.Medium);
  // Convert tells of what the image loses alone, as the window's does.
  ListReport report(options.List, SkippedLines::Quiet, check::CodeSet::Image());
  report.passOn(image);
  const std::optional<StreamedList> list = StreamList(options.List, report, err);
  if (!list)
    return kFailure;
  if (list->Satellites == 0) {
    err << EscapeControls(options.List) << ": No Data to Convert!\n";
    return kFailure;
  }
  // Skipped lines are the window's to tell on opening, but a NUL byte cuts
  // off everything after it: the image would hold a part of the list.
  const bool cut = list->Nul.has_value();
  if (cut)
    PrintWarning(err, options.List, list->Nul->Line, NulStopWarning(*list->Nul, "list"));
  err << report.findings();
  if ((report.hasFindings() || cut) && options.Strict)
    return kFailure;
  // A list that is itself named like the image it would get beside it.
  if (RefuseOverwrite(image.path(), {options.List}, err))
    return kFailure;
  return image.finish(out, err) ? kSuccess : kFailure;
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
