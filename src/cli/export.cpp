// orbilog-cli export LIST --to satellites.xml|csv -o OUT
#include <CLI/CLI.hpp>
#include <memory>
#include <ostream>

#include "cli.h"
#include "export/list_export.h"

namespace orbilog::cli {
namespace {

enum class Format { SatellitesXml, Csv };

struct ExportOptions {
  std::string List;
  Format To = Format::SatellitesXml;
  std::string Output;
};

int Export(const ExportOptions& options, std::ostream& out, std::ostream& err) {
  if (RefuseOverwrite(options.Output, {options.List}, err))
    return kFailure;
  std::optional<ChannelList> list = OpenList(options.List, err);
  if (!list)
    return kFailure;
  const std::string bytes =
      options.To == Format::Csv ? FormatListCsv(list->Tree) : FormatSatellitesXml(list->Tree);
  const bool written = WriteOutput(options.Output, bytes, out, err);
  KeepUntilExit(std::move(*list));
  return written ? kSuccess : kFailure;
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
