// Writes the lists the whole-process benchmark runs on: a channel list of
// LINES lines, or with --xml a satellites.xml of as many transponders.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "list_generator.h"

namespace {

std::string MakeSatellitesXml(std::size_t transponders) {
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<satellites>\n";
  for (std::size_t i = 0; i < transponders; ++i) {
    if (i % 100 == 0) {
      if (i > 0)
        text += "\t</sat>\n";
      const long tenths = static_cast<long>(i / 100 % 3600) - 1800;
      text += "\t<sat name=\"Satellite " + std::to_string(i / 100) + "\" flags=\"0\" position=\"" +
              std::to_string(tenths) + "\">\n";
    }
    text += "\t\t<transponder frequency=\"" + std::to_string(10700000 + i % 2000 * 1000) +
            "\" symbol_rate=\"27500000\" polarization=\"" + std::to_string(i % 2) +
            "\" fec_inner=\"3\" system=\"0\" modulation=\"1\"/>\n";
  }
  text += "\t</sat>\n</satellites>\n";
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  const bool xml = argc == 4 && std::strcmp(argv[1], "--xml") == 0;
  if (argc != 3 && !xml) {
    std::fputs("usage: orbilog_make_list [--xml] COUNT FILE\n", stderr);
    return 2;
  }
  const auto count = static_cast<std::size_t>(std::strtoull(argv[xml ? 2 : 1], nullptr, 10));
  std::ofstream out(argv[xml ? 3 : 2], std::ios::binary);
  if (xml) {
    out << MakeSatellitesXml(count);
    return out ? 0 : 1;
  }
  // A piece at a time, so that a list of gigabytes is never held whole.
  constexpr std::size_t kPiece = 1000000;
  std::string text = "RX2135S\r\n";
  for (std::size_t first = 0; first < count && out; first += kPiece) {
    orbilog::bench::AppendListLines(text, first, std::min(count, first + kPiece));
    out << text;
    text.clear();
  }
  out << "\r\n";
  return out ? 0 : 1;
}
