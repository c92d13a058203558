// The DVB-S scan tables of the Linux DVB tools, both forms:
//
//   [CHANNEL]                         S 12551500 V 22000000 5/6
//       DELIVERY_SYSTEM = DVBS2       S2 11362000 H 22000000 2/3 AUTO 8PSK
//       FREQUENCY = 11362000
//       POLARIZATION = HORIZONTAL
//       SYMBOL_RATE = 22000000
#include <charconv>
#include <filesystem>
#include <sstream>

#include "list/channel_list.h"
#include "platform/error.h"
#include "platform/native_path.h"
#include "rules/position_text.h"
#include "scan_import.h"

namespace orbilog {
namespace {

// Blank text gives an empty string. Otherwise a last non-blank character surely exists, so the
// second search needs no check: " a b " finds 1 and 3 and keeps 3 characters.
std::string Trim(const std::string& s) {
  const char* blanks = " \t\r\n";
  auto first = s.find_first_not_of(blanks);
  if (first == std::string::npos)
    return "";
  return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

// Takes the text only when it is a number from end to end. Empty text and a value too large for 64
// bits set ec, while "5/6" stops at the slash, short of end. A leading minus is read, a plus or a
// blank is refused.
std::optional<std::int64_t> Number(const std::string& text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end)
    return std::nullopt;
  return value;
}

// Brings the words of the current form and the letters of the older one to one letter, so both
// readers can call it. Case matters: "h" gives nothing.
std::optional<char> Polarization(const std::string& text) {
  if (text == "HORIZONTAL" || text == "H")
    return 'H';
  if (text == "VERTICAL" || text == "V")
    return 'V';
  if (text == "LEFT" || text == "L")
    return 'L';
  if (text == "RIGHT" || text == "R")
    return 'R';
  return std::nullopt;
}

std::string Where(const std::string& path, int line) {
  return path + ":" + std::to_string(line);
}

// One [NAME] block of the current form, as it is read.
struct Block {
  // Empty until the first header is read, which is how FinishBlock and ReadCurrentLine tell that
  // no block is open.
  std::string Where;
  // Kept as text until FinishBlock, so the keys may come in any order and a repeated key takes its
  // last value.
  std::string System, Frequency, Polarization, SymbolRate;
};

// Turns a block into a transponder once all its lines are in: at the next header, and once more
// after the last line. A block without DELIVERY_SYSTEM has an empty System and is skipped with the
// first warning.
void FinishBlock(const Block& block, ScanSatellite& sat, ImportWarnings& warnings) {
  if (block.Where.empty())
    return;
  if (block.System != "DVBS" && block.System != "DVBS2") {
    warnings.push_back({block.Where, "not a DVB-S transponder (" + block.System + "), skipped"});
    return;
  }
  auto freq = Number(block.Frequency);
  auto rate = Number(block.SymbolRate);
  auto pol = Polarization(block.Polarization);
  if (!freq || !rate || !pol) {
    warnings.push_back({block.Where,
                        "transponder without a valid frequency, symbol rate or "
                        "polarization, skipped"});
    return;
  }
  sat.Transponders.push_back({*freq, *rate, *pol, block.Where});
}

// False means the line is not of this form and leaves block and sat untouched, so the caller can
// try ReadLegacyLine. The line must not be empty, since front() is read at once.
bool ReadCurrentLine(const std::string& line, Block& block, int number, const std::string& path,
                     ScanSatellite& sat, ImportWarnings& warnings) {
  if (line.front() == '[') {
    // The block before has to be stored first, as the next statement overwrites it.
    FinishBlock(block, sat, warnings);
    block = Block{Where(path, number), "", "", "", ""};
    return true;
  }
  auto equals = line.find('=');
  // A "key = value" line ahead of any header belongs to no block and is refused here.
  if (equals == std::string::npos || block.Where.empty())
    return false;
  std::string key = Trim(line.substr(0, equals));
  std::string value = Trim(line.substr(equals + 1));
  if (key == "DELIVERY_SYSTEM")
    block.System = value;
  if (key == "FREQUENCY")
    block.Frequency = value;
  if (key == "POLARIZATION")
    block.Polarization = value;
  if (key == "SYMBOL_RATE")
    block.SymbolRate = value;
  // Keys other than these four are accepted too and dropped without a warning.
  return true;
}

// Reads the older one-line form, where polarization stands before the symbol rate. Words missing
// from a short line stay empty and fail the checks below; words after the rate are ignored.
bool ReadLegacyLine(const std::string& line, int number, const std::string& path,
                    ScanSatellite& sat, ImportWarnings& warnings) {
  std::istringstream words(line);
  std::string kind, freq, pol, rate;
  words >> kind >> freq >> pol >> rate;
  if (kind != "S" && kind != "S2")
    return false;
  auto f = Number(freq);
  auto r = Number(rate);
  auto p = Polarization(pol);
  if (!f || !r || !p) {
    warnings.push_back({Where(path, number),
                        "line without a valid frequency, polarization or "
                        "symbol rate, skipped"});
    // True even though nothing was stored: the line is of this form and has had its warning, so
    // the caller must not add a second one.
    return true;
  }
  sat.Transponders.push_back({*f, *r, *p, Where(path, number)});
  return true;
}

}  // namespace

// Cuts at the last separator, as names hold separators themselves: "Astra-1KR-19.2E" gives the
// name "Astra-1KR" and the position text "19.2E". A separator in first place would leave no name,
// so it gives nothing.
std::optional<ScanSatellite> SatelliteFromFileName(const std::string& fileName) {
  auto cut = fileName.find_last_of("-_");
  if (cut == std::string::npos || cut == 0)
    return std::nullopt;
  auto position = ParsePosition(fileName.substr(cut + 1));
  if (!position)
    return std::nullopt;
  ScanSatellite sat;
  sat.Name = fileName.substr(0, cut);
  sat.Position = *position;
  return sat;
}

// A NUL ends the table's text, as it ends a list's; what follows it is
// said to be passed over, so that half a table is not taken for all of it.
void WarnOfNul(const std::string& text, const std::string& path, ImportWarnings& warnings) {
  const std::size_t nul = text.find('\0');
  if (nul == std::string::npos)
    return;
  const std::string_view before(text.data(), nul);
  // A NUL right after a line break, or at the very start, stands on a line with no text before it,
  // so one is added for that line.
  const bool lineStart = before.empty() || before.back() == '\n' || before.back() == '\r';
  const int line = static_cast<int>(SplitLines(before).size()) + (lineStart ? 1 : 0);
  warnings.push_back({Where(path, line), NulStopWarning({line, text.size() - nul - 1}, "table")});
}

std::vector<ScanSatellite> ReadDvbScanTable(const std::string& text, const std::string& path,
                                            ImportWarnings& warnings) {
  WarnOfNul(text, path, warnings);
  auto named = SatelliteFromFileName(PathText(NativePath(path).filename()));
  ScanSatellite sat = named.value_or(ScanSatellite{});
  sat.Where = path + ":1";
  // MergedName shortens a name to its stem only where this is set.
  sat.NamedByFile = named.has_value();
  Block block;
  bool recognised = false;
  int number = 0;
  for (std::string_view line : SplitLines(text)) {
    // Counted before blank lines are passed over, so that warnings give the line's place in the
    // file.
    ++number;
    std::string trimmed = Trim(std::string(line.substr(0, line.find('#'))));
    if (trimmed.empty())
      continue;
    if (ReadCurrentLine(trimmed, block, number, path, sat, warnings) ||
        ReadLegacyLine(trimmed, number, path, sat, warnings)) {
      recognised = true;
    } else {
      warnings.push_back({Where(path, number), "line not understood, skipped"});
    }
  }
  // No header follows the last block, so it is stored here.
  FinishBlock(block, sat, warnings);
  // One line of either form is enough to accept the file, even if its transponder was skipped. A
  // file of comments alone ends here.
  if (!recognised)
    throw Error(path + ": not a DVB-S scan table or satellites.xml");
  if (!named) {
    warnings.push_back({path + ":1", "no orbital position in the file name, taken as 0.0E"});
    sat.Name = PathText(NativePath(path).filename());
  }
  return {sat};
}

}  // namespace orbilog
