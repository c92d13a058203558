// Any bytes as a list file: when they load, writing and reading them again
// gives the same list, and both lists build the same images.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

#include "image/image_builder.h"
#include "image/image_layout.h"
#include "list/channel_list.h"
#include "platform/error.h"

namespace {

// Aborts so that the fuzzer reports the input as a crash; unlike assert, it also works with NDEBUG
// defined.
void Require(bool ok) {
  if (!ok)
    std::abort();
}

// Returns false for input that is no list: no lines, an unknown model or an Error from the parser.
// An exception of another type escapes and counts as a crash. The model may already be set when
// false is returned.
bool Load(std::string_view text, orbilog::DeviceModel& model, orbilog::SatelliteTree& tree) {
  auto lines = orbilog::SplitLines(text);
  if (lines.empty())
    return false;
  auto found = orbilog::CheckModel(lines.front());
  if (!found)
    return false;
  model = *found;
  try {
    tree = orbilog::ParseChannelLines(std::span(lines).subspan(1));
  } catch (const orbilog::Error&) {
    return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orbilog;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  DeviceModel model;
  SatelliteTree first;
  if (!Load(text, model, first))
    return 0;
  const std::string written = FormatChannelList(first, model);
  DeviceModel model2;
  SatelliteTree second;
  // Failing to load is normal for fuzz input but not here, as this text came from the writer.
  Require(Load(written, model2, second));
  Require(model2 == model);
  // Compared with the first written text, not with the input, which may spell the same list
  // differently.
  Require(FormatChannelList(second, model2) == written);
  Require(second.satelliteCount() == first.satelliteCount());
  // The counts were matched above, so the index is valid in both trees. Transponders are compared
  // here only by number; their contents rest on the text comparison.
  for (std::size_t s = 0; s < first.satelliteCount(); ++s) {
    Require(second.satellite(s).Record == first.satellite(s).Record);
    Require(second.satellite(s).Children.size() == first.satellite(s).Children.size());
  }
  for (int medium : {int{kUsbDisk}, int{kProgrammer}}) {
    Require(BuildReceiverImage(first, model, medium) == BuildReceiverImage(second, model, medium));
  }
  return 0;
}
