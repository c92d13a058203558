// orbilog-cli dump IMAGE --model ID [--medium usb|programmer] [-o LIST]
#include <CLI/CLI.hpp>
#include <memory>
#include <ostream>

#include "cli.h"
#include "image/image_reader.h"
#include "list/channel_list.h"
#include "list/safe_name.h"
#include "platform/file_system.h"

namespace orbilog::cli {
namespace {

struct DumpOptions {
  std::string Image;
  DeviceModel Model = DeviceModel::RX2135S;
  int Medium = 0;
  // Starting at "-" lets RefuseOverwrite and WriteOutput handle a missing -o with no case of its
  // own.
  std::string Output{kStandardOutput};
};

// Names in an image may hold anything; the list must still load back with
// every satellite, so those that would not read back are made safe.
void MakeNamesSafe(SatelliteTree& tree, const std::string& image, std::ostream& err) {
  for (std::size_t row = 0; row < tree.satelliteCount(); ++row) {
    // A reference into the tree, so the name set below is the one FormatChannelList writes.
    std::string& name = tree.satellite(row).Record.Name;
    SafeName safe = MakeSafeName(name);
    for (NameFix fix : safe.Fixes) {
      // Warns before the name is replaced, so the message quotes it as the image had it. Rows
      // count from 0 and the message from 1; the 0 passed as line leaves the line number out.
      PrintWarning(err, image, 0,
                   "satellite " + std::to_string(row + 1) + " (\"" + Quoted(name) + "\") " +
                       DescribeNameFix(fix));
    }
    name = std::move(safe.Name);
  }
}

int Dump(const DumpOptions& options, std::ostream& out, std::ostream& err) {
  if (RefuseOverwrite(options.Output, {options.Image}, err))
    return kFailure;
  std::string text;
  try {
    SatelliteTree tree = ReadReceiverImageFile(options.Image, options.Model, options.Medium);
    MakeNamesSafe(tree, options.Image, err);
    // The whole text is built before anything is written, so an image that fails to read leaves an
    // existing output file as it was.
    text = FormatChannelList(tree, options.Model);
  } catch (const Error& e) {
    PrintError(err, options.Image, e);
    return kFailure;
  }
  // Stands outside the try because WriteOutput prints its own errors under the output's name,
  // while the catch above blames the image.
  return WriteOutput(options.Output, text, out, err) ? kSuccess : kFailure;
}

}  // namespace

Command AddDumpCommand(CLI::App& app) {
  auto options = std::make_shared<DumpOptions>();
  CLI::App* command = app.add_subcommand("dump", "Read a receiver image back into a list.");
  command->add_option("IMAGE", options->Image, "the image file")->required();
  // Being required, --model always replaces the RX2135S that DumpOptions starts with.
  AddModelOption(*command, options->Model)->required();
  AddMediumOption(*command, options->Medium);
  AddOutputOption(*command, options->Output, "the list to write (default: standard output)");
  return {command, "dump needs IMAGE and --model ID",
          [options](std::ostream& out, std::ostream& err) { return Dump(*options, out, err); }};
}

}  // namespace orbilog::cli
