// orbilog-cli dump IMAGE --model ID [--medium usb|programmer] [-o LIST]
#include <CLI/CLI.hpp>
#include <memory>
#include <ostream>

#include "cli.h"
#include "data/channel_list.h"
#include "data/file_system.h"
#include "image/image_reader.h"

namespace orbilog::cli {
namespace {

struct DumpOptions {
  std::string Image;
  DeviceModel Model = DeviceModel::RX2135S;
  int Medium = 0;
  std::string Output{kStandardOutput};
};

int Dump(const DumpOptions& options, std::ostream& out, std::ostream& err) {
  if (RefuseOverwrite(options.Output, {options.Image}, err))
    return kFailure;
  std::string text;
  try {
    SatelliteTree tree =
        ReadReceiverImage(ReadWholeFile(options.Image), options.Model, options.Medium);
    text = FormatChannelList(tree, options.Model);
  } catch (const Error& e) {
    PrintError(err, options.Image, e);
    return kFailure;
  }
  return WriteOutput(options.Output, text, out, err) ? kSuccess : kFailure;
}

}  // namespace

Command AddDumpCommand(CLI::App& app) {
  auto options = std::make_shared<DumpOptions>();
  CLI::App* command = app.add_subcommand("dump", "Read a receiver image back into a list.");
  command->add_option("IMAGE", options->Image, "the image file")->required();
  AddModelOption(*command, options->Model)->required();
  AddMediumOption(*command, options->Medium);
  AddOutputOption(*command, options->Output, "the list to write (default: standard output)");
  return {command, "dump needs IMAGE and --model ID",
          [options](std::ostream& out, std::ostream& err) { return Dump(*options, out, err); }};
}

}  // namespace orbilog::cli
