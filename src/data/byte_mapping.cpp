#include "byte_mapping.h"

#include <array>

namespace orbilog {
namespace {

// The characters of the bytes 0x80 to 0x9F; every other byte is the code
// point of its own value.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

char16_t CharacterOfByte(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0)
    return kHighControls[byte - 0x80];
  return static_cast<char16_t>(byte);
}

std::optional<unsigned char> ByteOfCharacter(char32_t character) {
  if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
    return static_cast<unsigned char>(character);
  }
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == character)
      return static_cast<unsigned char>(0x80 + i);
  }
  return std::nullopt;
}

std::string BytesAsUtf8(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (char byte : bytes) {
    const char16_t c = CharacterOfByte(static_cast<unsigned char>(byte));
    if (c < 0x80) {
      text.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      text.push_back(static_cast<char>(0xC0 | (c >> 6)));
      text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      text.push_back(static_cast<char>(0xE0 | (c >> 12)));
      text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return text;
}

std::string LostCharactersWarning(std::string_view utf8) {
  return "name \"" + std::string(utf8) +
         "\" has characters the editor cannot hold; they became \"?\"";
}

std::string Utf8AsBytes(std::string_view utf8, bool* lost) {
  std::string bytes;
  bytes.reserve(utf8.size());
  bool any = false;
  const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
  const auto* const end = p + utf8.size();
  while (p != end) {
    const unsigned char lead = *p++;
    const int extra = lead < 0x80                   ? 0
                      : lead >= 0xC2 && lead < 0xE0 ? 1
                      : lead >= 0xE0 && lead < 0xF0 ? 2
                      : lead >= 0xF0 && lead < 0xF5 ? 3
                                                    : -1;
    char32_t c = extra <= 0 ? lead : lead & (0x3Fu >> extra);
    int taken = 0;
    for (; taken < extra && p != end && (*p & 0xC0) == 0x80; ++taken)
      c = (c << 6) | (*p++ & 0x3Fu);
    const std::optional<unsigned char> byte =
        extra < 0 || taken < extra ? std::nullopt : ByteOfCharacter(c);
    bytes.push_back(byte ? static_cast<char>(*byte) : '?');
    any = any || !byte;
  }
  if (lost != nullptr)
    *lost = any;
  return bytes;
}

}  // namespace orbilog
