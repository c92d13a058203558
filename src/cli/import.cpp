// orbilog-cli import --model ID FILE... -o LIST [--only POS,...] [--merge]
#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <ostream>

#include "cli.h"
#include "data/number_conversion.h"
#include "import/scan_import.h"
#include "list/channel_list.h"

namespace orbilog::cli {
namespace {

struct ImportOptions {
  std::vector<std::string> Files;
  DeviceModel Model = DeviceModel::RX2135S;
  std::string Output;
  std::vector<std::int32_t> Only;
  bool HasOnly = false;
  bool Merge = false;
};

// Each position of --only that no satellite read stands at.
void WarnMissingPositions(const std::vector<ScanSatellite>& satellites,
                          const std::vector<std::int32_t>& only, ImportWarnings& warnings) {
  for (std::int32_t position : only) {
    bool found = std::any_of(satellites.begin(), satellites.end(),
                             [&](const ScanSatellite& sat) { return sat.Position == position; });
    if (!found)
      warnings.push_back(
          {"orbilog-cli import", "--only: no satellite at " + PositionText(position)});
  }
}

int Import(const ImportOptions& options, std::ostream& out, std::ostream& err) {
  ImportWarnings warnings;
  SatelliteTree tree;
  try {
    if (RefuseOverwrite(options.Output, ListScanFiles(options.Files), err))
      return kFailure;
    std::vector<ScanSatellite> satellites = ReadScanPaths(options.Files, warnings);
    if (options.HasOnly)
      WarnMissingPositions(satellites, options.Only, warnings);
    if (options.Merge) {
      std::vector<std::string> notes;
      satellites = MergeByPlace(std::move(satellites), notes);
      for (const std::string& note : notes)
        err << "orbilog-cli import: " << note << '\n';
    }
    AddToTree(satellites, tree, warnings, options.Model, options.HasOnly ? &options.Only : nullptr);
  } catch (const Error& e) {
    err << e.shown(kTerminalQuoteLimit, true) << '\n';
    return kFailure;
  } catch (const std::filesystem::filesystem_error& e) {
    err << EscapeControls(e.what()) << '\n';
    return kFailure;
  }
  PrintImportWarnings(warnings, err);
  if (tree.empty()) {
    err << "orbilog-cli: " << EscapeControls(options.Output)
        << ": no satellite to import; nothing written\n";
    return kFailure;
  }
  if (!WriteOutput(options.Output, FormatChannelList(tree, options.Model), out, err))
    return kFailure;
  // The list itself may be going to standard output.
  std::ostream& summary = options.Output == kStandardOutput ? err : out;
  summary << "Imported " << tree.satelliteCount() << " satellites, " << tree.transponderCount()
          << " transponders, " << warnings.size() << " warnings\n";
  return kSuccess;
}

}  // namespace

Command AddImportCommand(CLI::App& app) {
  auto options = std::make_shared<ImportOptions>();
  CLI::App* command = app.add_subcommand(
      "import", "Build a list from DVB-S scan tables, folders of them and satellites.xml files.");
  command->add_option("FILE", options->Files, "scan tables, folders and satellites.xml files")
      ->required();
  AddModelOption(*command, options->Model)->required();
  AddOutputOption(*command, options->Output, "the list to write")->required();
  command
      ->add_option_function<std::string>(
          "--only",
          [options](const std::string& list) {
            options->Only = ParseOnlyPositions(list);
            options->HasOnly = true;
          },
          "keep only the satellites at these positions")
      ->type_name("POS,...")
      ->multi_option_policy(CLI::MultiOptionPolicy::Throw);
  command->add_flag("--merge", options->Merge,
                    "make one satellite of all those at one position and band");
  return {command, "import needs --model ID, at least one FILE and -o LIST",
          [options](std::ostream& out, std::ostream& err) { return Import(*options, out, err); }};
}

}  // namespace orbilog::cli
