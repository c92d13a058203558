// Any bytes as a list and as a CSV: a list that loads comes back from its
// CSV as the very list; a CSV that imports makes a list that reads back
// whole, as the very same list.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "export/list_export.h"
#include "list/channel_list.h"
#include "platform/error.h"
#include "platform/line_reader.h"
#include "platform/native_files.h"

namespace {

void Require(bool ok) {
  if (!ok)
    std::abort();
}

// The list as the list reader reads a file; whether it loaded.
bool LoadList(std::string_view text, orbilog::ChannelList& list) {
  using namespace orbilog;
  try {
    LineReader reader("fuzz.obw", TextAsInput(text));
    const std::optional<DeviceModel> model = ReadListModel(reader);
    if (!model)
      return false;
    list.Model = *model;
    list.Tree = ParseChannelLines(reader, 2, &list.Skipped, nullptr, &list.Nul);
  } catch (const Error&) {
    return false;
  }
  return true;
}

void RequireSame(const orbilog::SatelliteTree& a, const orbilog::SatelliteTree& b) {
  Require(a.satelliteCount() == b.satelliteCount());
  for (std::size_t s = 0; s < a.satelliteCount(); ++s) {
    Require(a.satellite(s).Record == b.satellite(s).Record);
    Require(a.satellite(s).Children.size() == b.satellite(s).Children.size());
  }
  Require(orbilog::FormatChannelList(a, orbilog::DeviceModel::RX2135S) ==
          orbilog::FormatChannelList(b, orbilog::DeviceModel::RX2135S));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orbilog;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  ChannelList list;
  if (LoadList(text, list))
    RequireSame(ReadListCsv(FormatListCsv(list.Tree)), list.Tree);
  SatelliteTree read;
  try {
    read = ReadListCsv(text);
  } catch (const Error&) {
    return 0;
  }
  ChannelList back;
  Require(LoadList(FormatChannelList(read, DeviceModel::RX2135S), back));
  Require(back.Skipped.empty() && !back.Nul);
  RequireSame(back.Tree, read);
  return 0;
}
