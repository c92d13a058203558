// orbilog-cli import --model ID FILE... -o LIST [--only POS,...]
#include <ostream>
#include <sstream>

#include "cli.h"
#include "data/channel_list.h"
#include "import/scan_import.h"

namespace orbilog::cli {
namespace {

std::vector<std::int32_t> ParseOnly(const std::string& list) {
  std::vector<std::int32_t> positions;
  std::stringstream items(list);
  for (std::string item; std::getline(items, item, ',');) {
    auto position = ParsePosition(item);
    if (!position)
      throw UsageError("--only takes positions such as 19.2E,13.0E, not '" + item + "'");
    positions.push_back(*position);
  }
  return positions;
}

}  // namespace

int RunImport(Args args, std::ostream& out, std::ostream& err) {
  auto listPath = TakeOption(args, "-o");
  auto modelId = TakeOption(args, "--model");
  auto onlyText = TakeOption(args, "--only");
  RejectOptions(args);
  if (args.empty() || !listPath || !modelId) {
    throw UsageError("import needs --model ID, at least one FILE and -o LIST");
  }
  auto model = CheckModel(*modelId);
  if (!model)
    throw UsageError("unknown model '" + *modelId + "' (RX2135S, RX4357S or RX5173K)");
  std::vector<std::int32_t> only;
  if (onlyText)
    only = ParseOnly(*onlyText);

  ImportWarnings warnings;
  SatelliteTree tree;
  try {
    AddToTree(ReadScanPaths(args, warnings), tree, warnings, onlyText ? &only : nullptr);
  } catch (const Error& e) {
    err << e.what() << '\n';
    return kFailure;
  }
  for (const ImportWarning& w : warnings)
    err << w.where << ": warning: " << w.message << '\n';
  try {
    WriteChannelList(tree, *model, *listPath);
  } catch (const Error& e) {
    PrintError(err, *listPath, e);
    return kFailure;
  }
  out << "Imported " << tree.satelliteCount() << " satellites, " << tree.transponderCount()
      << " transponders, " << warnings.size() << " warnings\n";
  return kSuccess;
}

}  // namespace orbilog::cli
