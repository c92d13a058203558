#include "cli.h"

#include <algorithm>
#include <ostream>

#include "image/image_layout.h"

namespace orbilog::cli {

void PrintError(std::ostream& err, const std::string& file, const Error& error) {
  err << file << ':';
  if (error.line() > 0)
    err << error.line() << ':';
  err << ' ' << error.what() << '\n';
}

std::optional<std::string> TakeOption(Args& args, const std::string& name) {
  auto it = std::find(args.begin(), args.end(), name);
  if (it == args.end())
    return std::nullopt;
  if (it + 1 == args.end())
    throw UsageError("option " + name + " needs a value");
  std::string value = *(it + 1);
  args.erase(it, it + 2);
  return value;
}

int ParseMedium(const std::optional<std::string>& name) {
  if (!name || *name == "usb")
    return kUsbDisk;
  if (*name == "programmer")
    return kProgrammer;
  throw UsageError("unknown medium '" + *name + "' (usb or programmer)");
}

void RejectOptions(const Args& args) {
  for (const std::string& arg : args) {
    if (arg.size() > 1 && arg[0] == '-')
      throw UsageError("unknown option " + arg);
  }
}

}  // namespace orbilog::cli
