// orbilog-cli export LIST --to satellites.xml|csv -o OUT
#include <CLI/CLI.hpp>
#include <memory>
#include <ostream>

#include "cli.h"
#include "export/list_export.h"
#include "list_report.h"
#include "piece_output.h"

namespace orbilog::cli {
namespace {

// Anything that is not Csv is handled as SatellitesXml.
enum class Format { SatellitesXml, Csv };

struct ExportOptions {
  std::string List;
  Format To = Format::SatellitesXml;
  std::string Output;
};

// Each satellite is written as it is read, so the list is never held whole.
class ExportWriter : public ListReceiver {
 public:
  ExportWriter(Format to, PieceOutput& output) : to_(to), output_(output) {}

  // Writes the format's opening text, which has to precede the first satellite's piece; the model
  // itself changes nothing in either format.
  void model(DeviceModel) override {
    output_.write(to_ == Format::Csv ? ListCsvHead() : SatellitesXmlHead());
  }
  void satellite(const SatNode& sat, std::size_t row, const NodeLines&) override {
    // The string is reused from satellite to satellite; left uncleared, each write would repeat
    // the ones before it.
    piece_.clear();
    // The CSV gets a number that starts at 1, so row 0 is passed as 1; satellites.xml takes none.
    if (to_ == Format::Csv)
      AppendListCsv(piece_, row + 1, sat);
    else
      AppendSatellitesXml(piece_, sat);
    output_.write(piece_);
  }
  void skipped(const SkippedLine&, const SatNode*) override {}
  // To be called once the list has been read to its end. The CSV has no closing text.
  void end() {
    if (to_ == Format::SatellitesXml)
      output_.write(SatellitesXmlEnd());
  }

 private:
  Format to_;
  PieceOutput& output_;
  std::string piece_;
};

int Export(const ExportOptions& options, std::ostream& out, std::ostream& err) {
  if (RefuseOverwrite(options.Output, {options.List}, err))
    return kFailure;
  PieceOutput output(options.Output);
  ExportWriter writer(options.To, output);
  ListReport report(options.List, SkippedLines::Warn);
  // Must be set before StreamList, which drives report and, through it, writer.
  report.passOn(writer);
  const std::optional<StreamedList> list = StreamList(options.List, report, err);
  // Leaving without finish() means the output is never put in place.
  if (!list)
    return kFailure;
  PrintListWarnings(err, options.List, report, *list);
  writer.end();
  return output.finish(out, err) ? kSuccess : kFailure;
}

}  // namespace

Command AddExportCommand(CLI::App& app) {
  auto options = std::make_shared<ExportOptions>();
  CLI::App* command = app.add_subcommand(
      "export", "Write a list as satellites.xml or CSV, for other tools and spreadsheets.");
  command->add_option("LIST", options->List, "the list file")->required();
  command
      ->add_option_function<std::string>(
          "--to",
          [options](const std::string& name) {
            // Whatever is not exactly csv selects satellites.xml, so this relies on the transform
            // below, which CLI11 runs before the callback.
            options->To = name == "csv" ? Format::Csv : Format::SatellitesXml;
          },
          "the format: satellites.xml or csv")
      ->type_name("satellites.xml|csv")
      ->required()
      ->transform(OneOf({"satellites.xml", "csv"}, "format", "satellites.xml or csv", Case::Either))
      ->multi_option_policy(CLI::MultiOptionPolicy::Throw);
  AddOutputOption(*command, options->Output, "the file to write")->required();
  return {command, "export needs LIST, --to satellites.xml|csv and -o OUT",
          [options](std::ostream& out, std::ostream& err) { return Export(*options, out, err); }};
}

}  // namespace orbilog::cli
