// orbilog-cli import --model ID FILE... -o LIST [--only POS,...] [--merge] [--timeout SECONDS]
#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <ostream>

#include "cli.h"
#include "data/number_conversion.h"
#include "downloads.h"
#include "export/list_export.h"
#include "import/scan_import.h"
#include "list/channel_list.h"
#include "platform/http_client.h"
#include "rules/position.h"

namespace orbilog::cli {
namespace {

struct ImportOptions {
  std::vector<std::string> Files;
  DeviceModel Model = DeviceModel::RX2135S;
  std::string Output;
  std::vector<std::int32_t> Only;
  // Tells whether --only was given at all, so that an empty Only is not mistaken for no filter.
  bool HasOnly = false;
  bool Merge = false;
  int Timeout = kDefaultTimeout;
};

// A list exported as CSV comes back as it was, every value its own: it is
// known by its name, and the scan tables' mapping and merge pass it by.

// The CSVs' satellites, at the positions of only when given, after tree's.
void AddCsvLists(const std::vector<std::string>& csvs, const ImportOptions& options,
                 SatelliteTree& tree, ImportWarnings& warnings) {
  for (const std::string& path : csvs) {
    SatelliteTree read;
    std::vector<CsvNote> notes;
    try {
      read = ReadListCsvFile(path, &notes);
    } catch (Error& e) {
      const std::string line = e.line() > 0 ? ":" + std::to_string(e.line()) : "";
      // The file's name goes in front; a value the message quotes is cut
      // first, as it would be in the message alone.
      throw Error::QuotingPath("", path, line + ": " + e.shown(kTerminalQuoteLimit, false));
    }
    // Each note becomes a warning placed at its file and line, such as list.csv:7.
    for (CsvNote& note : notes)
      warnings.push_back({path + ":" + std::to_string(note.Line), std::move(note.Message)});
    for (std::size_t row = 0; row < read.satelliteCount(); ++row) {
      SatNode& sat = read.satellite(row);
      // Positions are compared as signed whole numbers, the form in which Only holds them.
      const auto position = static_cast<std::int32_t>(SignedPosition(sat.Record));
      if (options.HasOnly &&
          std::find(options.Only.begin(), options.Only.end(), position) == options.Only.end())
        continue;
      // The new satellite gets the record alone, so its transponders are added one by one, in the
      // order they were read.
      SatNode& added = tree.appendSatellite(sat.Record);
      for (TpNode& tp : sat.Children)
        tree.appendTransponder(added, tp.Record);
    }
  }
}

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

// Reads all sources into one tree, then writes it once at the end. A source that fails ends the
// import before the output is touched, and the warnings gathered up to then are not printed.
int Import(const ImportOptions& options, const WebAccess& web, std::ostream& out,
           std::ostream& err) {
  ImportWarnings warnings;
  SatelliteTree tree;
  try {
    // The two kinds are read by different code. If the sources expand to a.csv, b.ini and c.csv,
    // scans holds b.ini and csvs holds a.csv and c.csv, so the order given is kept within a kind
    // but not between them.
    std::vector<std::string> scans;
    std::vector<std::string> csvs;
    // An address is a scan table or satellites.xml whatever it ends in.
    for (const std::string& file : ExpandSources(options.Files, web))
      (HasCsvName(file) && !IsWebAddress(file) ? csvs : scans).push_back(file);
    // The files behind both kinds are put together so that the overwrite check covers every one,
    // and it runs before any of them is parsed.
    std::vector<std::string> inputs = SourceFiles(scans);
    inputs.insert(inputs.end(), csvs.begin(), csvs.end());
    if (RefuseOverwrite(options.Output, inputs, err))
      return kFailure;
    // With nothing but CSV lists given, the scan reader is not called at all.
    std::vector<ScanSatellite> satellites =
        scans.empty() ? std::vector<ScanSatellite>{}
                      : ReadScanSources(scans, web, options.Timeout, warnings);
    if (options.HasOnly)
      WarnMissingPositions(satellites, options.Only, warnings);
    if (options.Merge) {
      std::vector<std::string> notes;
      // Has to happen before the satellites enter the tree. CSV satellites join later, so one at
      // the same position as a merged satellite stays a separate entry.
      satellites = MergeByPlace(std::move(satellites), notes);
      for (const std::string& note : notes)
        err << "orbilog-cli import: " << note << '\n';
    }
    // The positions are handed over only when --only was given; otherwise the pointer is null.
    AddToTree(satellites, tree, warnings, options.Model, options.HasOnly ? &options.Only : nullptr);
    // Comes second, which puts the CSV satellites after those of the scan tables in the written
    // list.
    AddCsvLists(csvs, options, tree, warnings);
  } catch (const Error& e) {
    err << e.shown(kTerminalQuoteLimit, true) << '\n';
    return kFailure;
  } catch (const std::filesystem::filesystem_error& e) {
    // File system calls may throw the standard library's own exception, which the handler above
    // does not take.
    err << EscapeControls(e.what()) << '\n';
    return kFailure;
  }
  // Printed before the check for an empty tree, so the warnings are seen even when nothing is
  // written.
  PrintImportWarnings(warnings, err);
  // Reached, for example, when --only matches none of the satellites. An output file that already
  // exists stays as it is.
  if (tree.empty()) {
    err << "orbilog-cli: " << EscapeControls(options.Output)
        << ": no satellite to import; nothing written\n";
    return kFailure;
  }
  if (!WriteOutput(options.Output, FormatChannelList(tree, options.Model), out, err))
    return kFailure;
  // The list itself may be going to standard output.
  std::ostream& summary = options.Output == kStandardOutput ? err : out;
  // The warning count leaves out the merge notes, which went straight to err.
  summary << "Imported " << tree.satelliteCount() << " satellites, " << tree.transponderCount()
          << " transponders, " << warnings.size() << " warnings\n";
  return kSuccess;
}

}  // namespace

Command AddImportCommand(CLI::App& app, const WebAccess& web) {
  // Shared because CLI11 keeps references to these fields and the callbacks use them after this
  // function has returned.
  auto options = std::make_shared<ImportOptions>();
  CLI::App* command = app.add_subcommand(
      "import",
      "Build a list from DVB-S scan tables, folders of them, satellites.xml files and exported "
      "CSV lists.");
  command
      ->add_option("FILE", options->Files,
                   "scan tables, folders, satellites.xml files, CSV lists (.csv), web addresses, "
                   "current for the list of addresses, and shipped for the scan tables that "
                   "come with Orbilog")
      ->transform(ShippedTablesWord())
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
  AddTimeoutOption(*command, options->Timeout);
  // The callback keeps its own copy of web, so it does not depend on the caller's object staying
  // alive.
  return {command, "import needs --model ID, at least one FILE and -o LIST",
          [options, web](std::ostream& out, std::ostream& err) {
            return Import(*options, web, out, err);
          }};
}

}  // namespace orbilog::cli
