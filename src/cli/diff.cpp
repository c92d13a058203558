// orbilog-cli diff OLD NEW [--model ID] [--medium usb|programmer] [--brief]
//
// Exits as diff does: 0 when the two are the same, 1 when they differ, 2
// when one cannot be read.
#include <CLI/CLI.hpp>
#include <memory>
#include <optional>
#include <ostream>

#include "cli.h"
#include "compare/compare_text.h"
#include "compare/list_compare.h"
#include "image/image_reader.h"

namespace orbilog::cli {
namespace {

// Here 1 is a result and not a failure, though it equals kFailure, so an unreadable side needs the
// separate code 2.
constexpr int kDiffer = 1;
constexpr int kTrouble = 2;

struct DiffOptions {
  std::string Old;
  std::string New;
  DeviceModel Model = DeviceModel::RX2135S;
  // Model has a default and cannot show whether --model was given; this option's count can.
  CLI::Option* ModelGiven = nullptr;
  int Medium = 0;
  bool Brief = false;
};

struct Side {
  DeviceModel Model = DeviceModel::RX2135S;
  SatelliteTree Tree;
};

// A list as check loads it, or an image as dump reads it.
std::optional<Side> Load(const std::string& path, const DiffOptions& options, std::ostream& err) {
  // The file's name alone decides how it is read, not its content.
  if (!HasImageName(path)) {
    std::optional<ChannelList> list = OpenList(path, err);
    if (!list)
      return std::nullopt;
    return Side{list->Model, std::move(list->Tree)};
  }
  // Asked only once an image turns up, so two lists compare without --model. If only NEW is an
  // image, OLD has already been loaded by then.
  if (options.ModelGiven->count() == 0)
    throw UsageError("diff needs --model to read the image " + Quoted(path));
  try {
    // Both sides take the same --model, so two images never differ in model, but a list and an
    // image can.
    return Side{options.Model, ReadReceiverImageFile(path, options.Model, options.Medium)};
  } catch (const Error& e) {
    PrintError(err, path, e);
    return std::nullopt;
  }
}

int Diff(const DiffOptions& options, std::ostream& out, std::ostream& err) {
  std::optional<Side> old = Load(options.Old, options, err);
  if (!old)
    return kTrouble;
  std::optional<Side> neu = Load(options.New, options, err);
  if (!neu)
    return kTrouble;
  const ListDifferences differences = CompareLists(old->Tree, neu->Tree);
  // CompareLists sees only the trees, so the model is compared separately. Equal trees for RX2135S
  // and RX5173K still exit with 1.
  const bool otherModel = old->Model != neu->Model;
  if (!options.Brief) {
    if (otherModel)
      out << "~ model " << ModelId(old->Model) << " -> " << ModelId(neu->Model) << '\n';
    for (const std::string& line : DifferenceLines(differences, old->Tree, neu->Tree, neu->Model))
      out << EscapeControls(line) << '\n';
  }
  out << CountsLine(differences) << (otherModel ? "; another model" : "") << '\n';
  // Both trees are moved away here, so this must follow the last use of them by DifferenceLines.
  // The return below reads just the models and the differences.
  KeepUntilExit({old->Model, std::move(old->Tree), {}, {}});
  KeepUntilExit({neu->Model, std::move(neu->Tree), {}, {}});
  return differences.same() && !otherModel ? kSuccess : kDiffer;
}

}  // namespace

Command AddDiffCommand(CLI::App& app) {
  auto options = std::make_shared<DiffOptions>();
  CLI::App* command =
      app.add_subcommand("diff", "Tell what changed from one list or image to another.");
  command->add_option("OLD", options->Old, "the list or image (.BIN) to compare from")->required();
  command->add_option("NEW", options->New, "the list or image to compare with")->required();
  // Must be stored before parsing, as Load dereferences it. The option belongs to command, which
  // has to live until Run is done.
  options->ModelGiven = AddModelOption(*command, options->Model);
  AddMediumOption(*command, options->Medium);
  command->add_flag("--brief", options->Brief, "print the counts alone");
  // The options are bound by reference above, and the shared pointer held by Run keeps them alive
  // after this function returns.
  return {command, "diff needs OLD and NEW",
          [options](std::ostream& out, std::ostream& err) { return Diff(*options, out, err); },
          kTrouble};
}

}  // namespace orbilog::cli
