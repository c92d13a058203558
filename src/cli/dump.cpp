// orbilog-cli dump IMAGE --model ID [--medium usb|programmer] [-o LIST]
#include <ostream>

#include "cli.h"
#include "data/channel_list.h"
#include "data/file_system.h"
#include "data/whole_file_writer.h"
#include "image/image_reader.h"

namespace orbilog::cli {

int RunDump(Args args, std::ostream& out, std::ostream& err) {
  auto listPath = TakeOption(args, "-o");
  auto modelId = TakeOption(args, "--model");
  int medium = ParseMedium(TakeOption(args, "--medium"));
  RejectOptions(args);
  if (args.size() != 1 || !modelId)
    throw UsageError("dump needs IMAGE and --model ID");
  auto model = CheckModel(*modelId);
  if (!model)
    throw UsageError("unknown model '" + *modelId + "' (RX2135S, RX4357S or RX5173K)");
  const std::string& imagePath = args[0];
  std::string text;
  try {
    SatelliteTree tree = ReadReceiverImage(ReadWholeFile(imagePath), *model, medium);
    text = FormatChannelList(tree, *model);
  } catch (const Error& e) {
    PrintError(err, imagePath, e);
    return kFailure;
  }
  if (!listPath) {
    out << text;
    return kSuccess;
  }
  try {
    WriteWholeFile(*listPath, text);
  } catch (const Error& e) {
    PrintError(err, *listPath, e);
    return kFailure;
  }
  return kSuccess;
}

}  // namespace orbilog::cli
