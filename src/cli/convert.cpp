// orbilog-cli convert LIST [-o IMAGE] [--medium usb|programmer]
#include <filesystem>
#include <ostream>

#include "cli.h"
#include "data/channel_list.h"
#include "image/image_builder.h"

namespace orbilog::cli {
namespace {

// Beside the list, named by the model, as the window's Convert does.
std::string ImagePathBeside(const std::string& list, DeviceModel model) {
  return (std::filesystem::path(list).parent_path() / ImageFileName(model)).string();
}

}  // namespace

int RunConvert(Args args, std::ostream&, std::ostream& err) {
  auto out = TakeOption(args, "-o");
  int medium = ParseMedium(TakeOption(args, "--medium"));
  RejectOptions(args);
  if (args.size() != 1)
    throw UsageError("convert needs exactly one LIST");
  const std::string& listPath = args[0];
  ChannelList list;
  try {
    list = LoadChannelList(listPath);
  } catch (const Error& e) {
    PrintError(err, listPath, e);
    return kFailure;
  }
  if (list.Tree.empty()) {
    err << listPath << ": No Data to Convert!\n";
    return kFailure;
  }
  std::string imagePath = out ? *out : ImagePathBeside(listPath, list.Model);
  try {
    WriteReceiverImage(imagePath, BuildReceiverImage(list.Tree, list.Model, medium));
  } catch (const Error& e) {
    PrintError(err, imagePath, e);
    return kFailure;
  }
  return kSuccess;
}

}  // namespace orbilog::cli
