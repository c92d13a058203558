/*
 * Works in passes over a copy of the name, each adding its own NameFix only if it changed
 * something. The passes run in the enum's order, and each sees what the earlier ones left.
 */
#include "safe_name.h"

#include <algorithm>

#include "channel_list.h"

namespace orbilog {
namespace {

bool IsLineBreak(char c) {
  return c == '\t' || c == '\r' || c == '\n';
}

bool IsOtherControl(char c) {
  // Unsigned, so that bytes from 0x80 up are not taken for negative values below 0x20.
  auto byte = static_cast<unsigned char>(c);
  return (byte < 0x20 || byte == 0x7F) && !IsLineBreak(c);
}

// Replaces every byte that matches with by; says whether there was one.
template <typename Match>
bool ReplaceAll(std::string& name, Match matches, char by) {
  bool found = false;
  for (char& c : name) {
    if (matches(c)) {
      c = by;
      found = true;
    }
  }
  return found;
}

}  // namespace

SafeName MakeSafeName(std::string_view name) {
  SafeName safe{std::string(name), {}};
  if (ReplaceAll(safe.Name, IsOtherControl, '?'))
    safe.Fixes.push_back(NameFix::ControlBytes);
  if (ReplaceAll(safe.Name, IsLineBreak, ' '))
    safe.Fixes.push_back(NameFix::LineBreaks);
  if (CheckSatelliteName(safe.Name) == NameProblem::UnpairedQuote) {
    // Every quote of either kind is replaced, paired ones too: a"b'c' becomes a`b`c`.
    ReplaceAll(
        safe.Name, [](char c) { return c == '\'' || c == '"'; }, '`');
    safe.Fixes.push_back(NameFix::UnpairedQuote);
  }
  // No earlier pass shortens the name, so this is an empty input; a lone TAB has become a space
  // and stays.
  if (safe.Name.empty()) {
    safe.Name = "No Name";
    safe.Fixes.push_back(NameFix::Empty);
  }
  return safe;
}

const char* DescribeNameFix(NameFix fix) {
  switch (fix) {
    case NameFix::ControlBytes:
      return "has control bytes; they became \"?\"";
    case NameFix::LineBreaks:
      return "has a TAB, CR or LF; each became a space";
    case NameFix::UnpairedQuote:
      return "has a quote without its partner; quotes became \"`\"";
    case NameFix::Empty:
      return "is empty; it became \"No Name\"";
  }
  return "";
}

}  // namespace orbilog
