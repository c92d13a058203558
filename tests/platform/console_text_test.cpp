// Text for a Windows console: UTF-8 as UTF-16, whole or in pieces, with
// what is no UTF-8 shown as U+FFFD rather than lost or let through.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/console_text.h"

namespace orbilog {
namespace {

// UTF-16 as numbers, so that a failure shows which unit differs.
std::vector<int> Units(const std::u16string& text) {
  return {text.begin(), text.end()};
}

TEST(Utf8ToUtf16, ConvertsTextAndMarksWhatIsNoUtf8) {
  const struct {
    const char* what;
    std::string bytes;
    std::u16string text;
  } cases[] = {
      {"ASCII", "orbilog-cli: x.obw", u"orbilog-cli: x.obw"},
      {"two bytes", "Fehlt \xC3\xB6.obw", u"Fehlt \u00F6.obw"},
      {"three bytes", "\xE2\x82\xAC 5", u"\u20AC 5"},
      {"four bytes, two halves", "\xF0\x9F\x9B\xB0", u"\U0001F6F0"},
      {"NUL and controls pass", std::string("a\0\r\n", 4), std::u16string(u"a\0\r\n", 4)},
      {"a lone continuation", "a\x80z", u"a\uFFFDz"},
      {"a byte that starts nothing", "\xFF\xFE", u"\uFFFD\uFFFD"},
      {"overlong", "\xC0\xAF", u"\uFFFD\uFFFD"},
      {"overlong of three", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
      {"a cut character is one mark", "\xE2\x82x", u"\uFFFDx"},
      {"a cut four is one mark", "\xF0\x9F\x9B!", u"\uFFFD!"},
      {"an encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"the last code point", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
      {"Windows-1252 bytes", "T\xFCrksat", u"T\uFFFDrksat"},
  };
  for (const auto& c : cases) {
    Utf8ToUtf16 converter;
    std::u16string text = converter.convert(c.bytes);
    text += converter.finish();
    EXPECT_EQ(Units(text), Units(c.text)) << c.what;
  }
}

// A stream hands the console what it has; a character may be cut anywhere.
TEST(Utf8ToUtf16, ACharacterCutBetweenPiecesComesWholeWithTheNext) {
  const struct {
    const char* what;
    std::vector<std::string> pieces;
    std::u16string text;
  } cases[] = {
      {"two bytes apart", {"Fehlt \xC3", "\xB6.obw"}, u"Fehlt \u00F6.obw"},
      {"four bytes one by one", {"\xF0", "\x9F", "\x9B", "\xB0"}, u"\U0001F6F0"},
      {"an empty piece between", {"\xE2\x82", "", "\xAC"}, u"\u20AC"},
      {"broken off in the next piece", {"\xC3", "x"}, u"\uFFFDx"},
      {"held to the end", {"ok \xE2\x82"}, u"ok \uFFFD"},
  };
  for (const auto& c : cases) {
    Utf8ToUtf16 converter;
    std::u16string text;
    for (const std::string& piece : c.pieces)
      text += converter.convert(piece);
    text += converter.finish();
    EXPECT_EQ(Units(text), Units(c.text)) << c.what;
    EXPECT_TRUE(converter.finish().empty()) << c.what << ": nothing is held after finish";
  }
  Utf8ToUtf16 converter;
  EXPECT_TRUE(converter.convert("\xC3").empty()) << "a cut character waits";
}

}  // namespace
}  // namespace orbilog
