// Enigma2's satellites.xml conventions for names and positions:
//
//   <sat name="45.0W C-band Intelsat 14" position="-451">
//   <sat name="45.0W Ku-band Intelsat 14" position="-450">
//   <sat name="9.0E Ka-band Eutelsat 9B" position="92">
//
// The attribute is a key: a C band entry is coded 0.1 degree further from
// 0 than the real position and a Ka band entry 0.2, and 180.0E C band is
// 1801. The name carries the real position.
#include <cctype>
#include <cstdlib>

#include "data/number_conversion.h"
#include "platform/error.h"
#include "rules/position_text.h"
#include "scan_import.h"

namespace orbilog {
namespace {

constexpr std::size_t kNameLength = 15;
// How far the attribute may lie from the name's position: the Ka band key.
constexpr std::int32_t kKeyOffset = 2;

struct BandWord {
  const char* Word;
  const char* Suffix;
  orbilog::Band Band;
};
constexpr BandWord kBandWords[] = {
    {"c-band", " C", Band::C}, {"ku-band", " Ku", Band::Ku}, {"ka-band", " Ka", Band::Ka}};

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// The first word and the rest after the blanks that follow it.
std::pair<std::string, std::string> SplitWord(const std::string& text) {
  std::size_t end = 0;
  while (end < text.size() && !IsBlank(text[end]))
    ++end;
  std::size_t next = end;
  while (next < text.size() && IsBlank(text[next]))
    ++next;
  return {text.substr(0, end), text.substr(next)};
}

std::string Lower(std::string text) {
  for (char& c : text)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Blanks trimmed at both ends and each run of them made one space.
std::string Tidy(const std::string& text) {
  std::string tidy;
  for (char c : text) {
    if (!IsBlank(c))
      tidy += c;
    else if (!tidy.empty() && tidy.back() != ' ')
      tidy += ' ';
  }
  while (!tidy.empty() && tidy.back() == ' ')
    tidy.pop_back();
  return tidy;
}

// "D.DE" or "D.DW": the position text a name may begin with.
std::optional<std::int32_t> PositionWord(const std::string& word) {
  if (word.size() < 2)
    return std::nullopt;
  const char hemisphere = static_cast<char>(std::toupper(static_cast<unsigned char>(word.back())));
  if (hemisphere != 'E' && hemisphere != 'W')
    return std::nullopt;
  for (std::size_t i = 0; i + 1 < word.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(word[i])) && word[i] != '.')
      return std::nullopt;
  }
  return ParsePosition(word);
}

// Apart along the arc, so that 180.0E and a key of -1799 are near.
std::int32_t Apart(std::int32_t a, std::int32_t b) {
  const std::int32_t d = std::abs(a - b) % 3600;
  return std::min(d, 3600 - d);
}

std::string Quoted(const std::string& name) {
  return "\"" + QuoteForMessage(name, kTerminalQuoteLimit, true) + "\"";
}

void TakePosition(ScanSatellite& sat, std::int32_t named, bool positionValid,
                  ImportWarnings& warnings) {
  if (!positionValid) {
    warnings.push_back({sat.Where, "satellite without a valid position, taken from its name as " +
                                       PositionText(named)});
    sat.Position = named;
  } else if (Apart(named, sat.Position) <= kKeyOffset) {
    sat.Position = named;
  } else {
    warnings.push_back({sat.Where, "name says " + PositionText(named) + " but position says " +
                                       PositionText(sat.Position) + "; " +
                                       PositionText(sat.Position) + " kept"});
  }
}

}  // namespace

bool ApplyEnigma2Names(ScanSatellite& sat, bool positionValid, ImportWarnings& warnings) {
  auto [first, rest] = SplitWord(sat.Name);
  const std::optional<std::int32_t> named = PositionWord(first);
  if (!named)
    return false;
  TakePosition(sat, *named, positionValid, warnings);
  std::string suffix;
  auto [second, afterBand] = SplitWord(rest);
  for (const BandWord& band : kBandWords) {
    if (Lower(second) == band.Word) {
      suffix = band.Suffix;
      sat.Band = band.Band;
      rest = afterBand;
    }
  }
  std::string name = Tidy(rest);
  if (name.empty())
    name = PositionText(*named);
  if (name.size() + suffix.size() > kNameLength) {
    name = Tidy(name.substr(0, kNameLength - suffix.size()));
    warnings.push_back(
        {sat.Where, "name " + Quoted(sat.Name) + " cut to " + Quoted(name + suffix)});
  }
  sat.Name = name + suffix;
  return true;
}

}  // namespace orbilog
