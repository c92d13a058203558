#include "model_line.h"

#include <cctype>

#include "data/byte_order_mark.h"
#include "data/records.h"

namespace orbilog {
namespace {

constexpr std::size_t kShownBytes = 40;

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// The first line may be in any encoding, or none: beside its control
// characters every byte past ASCII is shown as \xHH too.
std::string Escaped(std::string_view line) {
  std::string shown;
  for (std::size_t i = 0; i < line.size() && i < kShownBytes; ++i) {
    const auto byte = static_cast<unsigned char>(line[i]);
    if (IsControlCharacter(byte) || byte >= 0x80) {
      shown += EscapedByte(byte);
    } else {
      shown += line[i];
    }
  }
  if (line.size() > kShownBytes)
    shown += "...";
  return shown;
}

bool NamesModel(std::string_view text) {
  return CheckModel(text).has_value();
}

// Why the line, which names no model, may still look as if it did.
std::string Cause(std::string_view line) {
  if (line.empty())
    return ", which is empty";
  const ByteOrderMark mark = MarkOf(line);
  if (mark == ByteOrderMark::Utf8)
    return ", which starts with a byte-order mark";
  if (IsUtf16(mark))
    return ", which starts with a UTF-16 byte-order mark: the list is not 8-bit text";
  std::size_t begin = 0, end = line.size();
  while (begin < end && IsBlank(line[begin]))
    ++begin;
  while (end > begin && IsBlank(line[end - 1]))
    --end;
  const std::string_view trimmed = line.substr(begin, end - begin);
  if (NamesModel(trimmed))
    return begin > 0 ? ", which has blanks before the model" : ", which has blanks after the model";
  std::string upper(trimmed);
  for (char& c : upper)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (NamesModel(upper))
    return ", which names a model in the wrong case";
  return ", which names none of the models RX2135S, RX4357S and RX5173K";
}

}  // namespace

Error UnknownModelError(std::string_view firstLine) {
  return Error(
      "Unkown Device Type!: the first line is \"" + Escaped(firstLine) + "\"" + Cause(firstLine),
      1);
}

}  // namespace orbilog
