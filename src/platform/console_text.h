// A Windows console takes UTF-16 and shows the program's UTF-8 bytes in its
// own code page, so text for it is turned into UTF-16 first. Output comes in
// pieces, and a piece may end inside a character.
//
// Plain C++, on every system, so that the conversion is tried everywhere.
#pragma once

#include <string>
#include <string_view>

namespace orbilog {

// UTF-8 to UTF-16 a piece at a time. A character cut at a piece's end is
// held until the next piece; bytes that are no UTF-8 become U+FFFD, one for
// each longest run that starts a character but does not go on as one (so
// "\xE2\x82" before "x" is one U+FFFD, and "\xC0\xAF" two). Surrogates
// encoded in UTF-8 and code points past U+10FFFF are no UTF-8.
class Utf8ToUtf16 {
 public:
  // The UTF-16 of what bytes completes, after what was held.
  std::u16string convert(std::string_view bytes);
  // U+FFFD for a character still held, and nothing held after; empty when
  // nothing is held.
  std::u16string finish();

 private:
  std::string held_;
};

}  // namespace orbilog
