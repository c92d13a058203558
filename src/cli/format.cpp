// orbilog-cli format LIST -o OUT: writes LIST again as the editor saves it.
#include <ostream>

#include "cli.h"
#include "data/channel_list.h"

namespace orbilog::cli {

int RunFormat(Args args, std::ostream&, std::ostream& err) {
  auto out = TakeOption(args, "-o");
  RejectOptions(args);
  if (args.size() != 1 || !out)
    throw UsageError("format needs LIST and -o OUT");
  ChannelList list;
  try {
    list = LoadChannelList(args[0]);
  } catch (const Error& e) {
    PrintError(err, args[0], e);
    return kFailure;
  }
  try {
    WriteChannelList(list.Tree, list.Model, *out);
  } catch (const Error& e) {
    PrintError(err, *out, e);
    return kFailure;
  }
  return kSuccess;
}

}  // namespace orbilog::cli
