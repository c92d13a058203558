// orbilog-cli update LIST --from SOURCE... -o OUT [--only POS,...]
//                        [--add-new] [--keep-missing] [--dry-run] [--timeout SECONDS]
#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>

#include "cli.h"
#include "data/number_conversion.h"
#include "downloads.h"
#include "import/scan_import.h"
#include "list/channel_list.h"
#include "rules/position.h"
#include "update/transponder_update.h"

namespace orbilog::cli {
namespace {

// Runs the update subcommand: it expands the sources, opens the list, reads the source satellites,
// brings the list's transponders up to date from them and writes the result with a report.
// AddUpdateCommand ties the parser to one shared options struct, which Update reads when the
// returned runner is called. The checks that refuse an output come before the source satellites
// are read. The report comes after the write, so a failed write ends the run without one.
struct UpdateCommandOptions {
  std::string List;
  std::vector<std::string> Sources;
  std::string Output;
  UpdateOptions Update;
  bool DryRun = false;
  int Timeout = kDefaultTimeout;
};

// The source satellites; none when no source reads or none holds one.
std::optional<std::vector<ScanSatellite>> ReadSources(const std::vector<std::string>& paths,
                                                      const WebAccess& web, int timeout,
                                                      ImportWarnings& warnings, std::ostream& err) {
  std::vector<ScanSatellite> sources;
  try {
    sources = ReadScanSources(paths, web, timeout, warnings);
  } catch (const Error& e) {
    err << e.shown(kTerminalQuoteLimit, true) << '\n';
    return std::nullopt;
  } catch (const std::filesystem::filesystem_error& e) {
    err << EscapeControls(e.what()) << '\n';
    return std::nullopt;
  }
  // Sources that read without an error but hold no satellite end the run too, so
  // UpdateTransponders is not reached with an empty source list.
  if (sources.empty()) {
    err << "orbilog-cli: no satellite in the sources; nothing written\n";
    return std::nullopt;
  }
  return sources;
}

void PrintReport(const UpdateReport& report, std::ostream& out) {
  for (const SatelliteReport& sat : report.Satellites)
    out << EscapeControls(ReportLine(sat, report.KeepMissing)) << '\n';
  out << TotalsLine(report) << '\n';
}

// Each position of --only at which no satellite was updated or added.
void WarnMissingPositions(const UpdateReport& report, const std::vector<std::int32_t>& only,
                          std::ostream& err) {
  for (std::int32_t position : only) {
    const bool found = std::any_of(report.Satellites.begin(), report.Satellites.end(),
                                   [&](const SatelliteReport& sat) {
                                     // The side goes into the compared number, so a satellite at
                                     // the same degrees on the other side of zero is no match.
                                     return SignedPosition(sat.Longitude, sat.West) == position;
                                   });
    if (!found)
      err << "orbilog-cli update: warning: --only: no satellite at " << PositionText(position)
          << '\n';
  }
}

int Update(const UpdateCommandOptions& options, const WebAccess& web, std::ostream& out,
           std::ostream& err) {
  // Rewriting the list itself is what an update in place means; a source
  // is never overwritten.
  const bool writes = !options.DryRun;
  std::vector<std::string> sourcePaths;
  try {
    // The expanded paths serve twice: for the check against overwriting a source, and for the
    // reading further down.
    sourcePaths = ExpandSources(options.Sources, web);
    // In a dry run writes is false and the check is skipped, which matters because Output may then
    // be empty.
    if (writes && RefuseOverwrite(options.Output, SourceFiles(sourcePaths), err))
      return kFailure;
  } catch (const Error& e) {
    err << e.shown(kTerminalQuoteLimit, true) << '\n';
    return kFailure;
  } catch (const std::filesystem::filesystem_error& e) {
    err << EscapeControls(e.what()) << '\n';
    return kFailure;
  }
  std::optional<ChannelList> list = OpenList(options.List, err);
  // The test of list comes first because the next one dereferences it. Output is checked against
  // LIST only when it is standard output; any other output may be LIST itself.
  if (!list || (writes && RefuseLossyRewrite(options.Output, options.List, *list, err)) ||
      (writes && options.Output == kStandardOutput &&
       RefuseOverwrite(options.Output, {options.List}, err)))
    return kFailure;
  ImportWarnings readWarnings;
  auto sources = ReadSources(sourcePaths, web, options.Timeout, readWarnings, err);
  // Printed before sources is tested, so that warnings gathered ahead of a failure still reach the
  // user.
  PrintImportWarnings(readWarnings, err);
  if (!sources)
    return kFailure;
  // The list is moved away here and must not be read afterwards; from now on result.List is the
  // one to use.
  UpdateResult result = UpdateTransponders(std::move(*list), *sources, options.Update);
  PrintImportWarnings(result.Warnings, err);
  // Done in a dry run too, and before the write, so a position that matched nothing is told even
  // if writing fails.
  if (options.Update.Only)
    WarnMissingPositions(result.Report, *options.Update.Only, err);
  // A dry run stops at writes, so the list is not even formatted.
  if (writes && !WriteOutput(options.Output, FormatChannelList(result.List.Tree, result.List.Model),
                             out, err))
    return kFailure;
  // The list itself may be going to standard output.
  PrintReport(result.Report, writes && options.Output == kStandardOutput ? err : out);
  return kSuccess;
}

}  // namespace

Command AddUpdateCommand(CLI::App& app, const WebAccess& web) {
  // The parser keeps references into this struct after the function returns. The callbacks and the
  // runner each hold a share of it, which keeps it alive.
  auto options = std::make_shared<UpdateCommandOptions>();
  CLI::App* command = app.add_subcommand(
      "update", "Bring the transponders of LIST's satellites up to date from scan tables.");
  command->add_option("LIST", options->List, "the list to update")->required();
  // The transform swaps the word for the folder of the tables during parsing, so Update sees an
  // ordinary path.
  command
      ->add_option("--from", options->Sources,
                   "scan tables, folders, satellites.xml files, web addresses, current for the "
                   "list of addresses, and shipped for the scan tables that come with Orbilog")
      ->transform(ShippedTablesWord())
      ->type_name("SOURCE...")
      ->required();
  AddOutputOption(*command, options->Output, "the list to write (may be LIST itself)");
  // Update.Only stays unset unless the option is given, which is how Update tells no filter from a
  // filter. A second --only is an error and does not replace the first.
  command
      ->add_option_function<std::string>(
          "--only",
          [options](const std::string& list) { options->Update.Only = ParseOnlyPositions(list); },
          "update only the satellites at these positions")
      ->type_name("POS,...")
      ->multi_option_policy(CLI::MultiOptionPolicy::Throw);
  command->add_flag("--add-new", options->Update.AddNew,
                    "append the satellites that only the sources have");
  command->add_flag("--keep-missing", options->Update.KeepMissing,
                    "keep the transponders that no source has");
  command->add_flag("--dry-run", options->DryRun, "print the report and write nothing");
  AddTimeoutOption(*command, options->Timeout);
  // Only a run that writes needs somewhere to write to.
  command->callback([options] {
    // Checked once parsing is done, when both values are known whatever order the options came in.
    if (options->Output.empty() && !options->DryRun)
      throw CLI::RequiredError("-o");
  });
  // The runner is called after this function has returned, so it captures web by value and not by
  // reference.
  return {command, "update needs LIST, --from SOURCE... and -o OUT",
          [options, web](std::ostream& out, std::ostream& err) {
            return Update(*options, web, out, err);
          }};
}

}  // namespace orbilog::cli
