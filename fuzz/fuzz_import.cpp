// Any bytes as a scan table or satellites.xml: an import never crashes, and
// the list it makes reads back with every satellite and transponder.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "import/scan_import.h"
#include "list/channel_list.h"
#include "platform/error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orbilog;
  std::string text(reinterpret_cast<const char*>(data), size);
  ImportWarnings warnings;
  std::vector<ScanSatellite> satellites;
  try {
    satellites = !text.empty() && text[0] == '<' ? ReadSatellitesXml(text, "fuzz.xml", warnings)
                                                 : ReadDvbScanTable(text, "Fuzz-19.2E", warnings);
  } catch (const Error&) {
    return 0;
  }
  SatelliteTree tree;
  AddToTree(satellites, tree, warnings, DeviceModel::RX5173K);
  const std::string list = FormatChannelList(tree, DeviceModel::RX5173K);
  auto lines = SplitLines(list);
  SatelliteTree back = ParseChannelLines(std::span(lines).subspan(1));
  if (back.satelliteCount() != tree.satelliteCount() ||
      back.transponderCount() != tree.transponderCount()) {
    std::abort();
  }
  return 0;
}
