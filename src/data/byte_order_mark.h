// The byte-order marks that Windows tools put before a text: UTF-8's
// EF BB BF, and UTF-16's FF FE (little-endian) or FE FF (big-endian). The
// list file is 8-bit text and has none; a scan table or satellites.xml
// may have one, and a list that Notepad saved again may too.
#pragma once

#include <cstddef>
#include <string_view>

namespace orbilog {

enum class ByteOrderMark { None, Utf8, Utf16Little, Utf16Big };

ByteOrderMark MarkOf(std::string_view text);

// How many bytes the mark takes: 0, 2 or 3.
std::size_t MarkLength(ByteOrderMark mark);

inline bool IsUtf16(ByteOrderMark mark) {
  return mark == ByteOrderMark::Utf16Little || mark == ByteOrderMark::Utf16Big;
}

}  // namespace orbilog
