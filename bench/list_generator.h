// Generates large channel lists for the benchmarks: one satellite line and
// then transponder lines, one satellite every hundred lines.
#pragma once

#include <string>

namespace orbilog::bench {

// Appends lines first to end - 1 of such a list, without its model line.
inline void AppendListLines(std::string& text, std::size_t first, std::size_t end) {
  for (std::size_t i = first; i < end; ++i) {
    if (i % 100 == 0) {
      text += "Satellite " + std::to_string(i / 100 % 100000) +
              "\t9750\t10600\t19.2E\t1\t0\t1\t0\t0\t0\r\n";
    } else {
      text += "\t" + std::to_string(10700 + i % 2000) + "\t27500\t" + (i % 2 ? "H" : "V") + "\r\n";
    }
  }
}

inline std::string MakeListText(std::size_t lines) {
  std::string text = "RX2135S\r\n";
  text.reserve(lines * 24 + 64);
  AppendListLines(text, 0, lines);
  text += "\r\n";
  return text;
}

}  // namespace orbilog::bench
