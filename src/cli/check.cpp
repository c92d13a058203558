// orbilog-cli check LIST...: loads each list and reports those that fail.
#include <ostream>

#include "cli.h"
#include "data/channel_list.h"

namespace orbilog::cli {

int RunCheck(Args args, std::ostream&, std::ostream& err) {
  RejectOptions(args);
  if (args.empty())
    throw UsageError("check needs at least one LIST");
  int result = kSuccess;
  for (const std::string& path : args) {
    try {
      LoadChannelList(path);
    } catch (const Error& e) {
      PrintError(err, path, e);
      result = kFailure;
    }
  }
  return result;
}

}  // namespace orbilog::cli
