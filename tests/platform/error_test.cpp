#include "platform/error.h"

#include <gtest/gtest.h>

#include "data/number_conversion.h"

namespace orbilog {
namespace {

std::string Caught(std::string_view text) {
  try {
    StrToInt(text);
  } catch (const Error& e) {
    return e.shown(kTerminalQuoteLimit, true);
  }
  return "no error";
}

TEST(ErrorShown, EscapesControlBytesAndCutsLongValues) {
  struct {
    std::string input;
    std::string shown;
  } cases[] = {
      {"\x1b]0;owned\x07", "'\\x1B]0;owned\\x07' is not a valid integer value"},
      {"a\tb\x7f", "'a\\x09b\\x7F' is not a valid integer value"},
      {std::string(80, 'x'), "'" + std::string(80, 'x') + "' is not a valid integer value"},
      {std::string(81, 'x'), "'" + std::string(80, 'x') + "...' is not a valid integer value"},
      {"caf\xe9", "'caf\xe9' is not a valid integer value"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Caught(c.input), c.shown);
}

// One idea of a control character for every escaper: C0, DEL and C1.
TEST(EscapeControls, WritesEveryControlCharacterAsItsBytes) {
  const struct {
    std::string text, escaped;
  } cases[] = {
      {"\x1B[2J\x07", "\\x1B[2J\\x07"},
      {"a\x7F", "a\\x7F"},
      {"\xC2\x9B"
       "31m",
       "\\xC2\\x9B"
       "31m"},  // a C1 CSI in UTF-8, which a terminal obeys
      {"\xC2\x85\xC2\x80", "\\xC2\\x85\\xC2\\x80"},
      {"\xC2\xA0\xC3\xA9\xC4\x80", "\xC2\xA0\xC3\xA9\xC4\x80"},  // NBSP, e acute, A macron
      {"\xC2", "\xC2"},
      {"caf\xE9\x85", "caf\xE9\x85"},  // 8-bit bytes that are no UTF-8 pass as they are
      {std::string("a\0b", 3), "a\\x00b"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(EscapeControls(c.text), c.escaped) << c.escaped;
  for (char32_t c : {0x00u, 0x1Fu, 0x7Fu, 0x80u, 0x9Fu})
    EXPECT_TRUE(IsControlCharacter(c)) << static_cast<unsigned>(c);
  for (char32_t c : {0x20u, 0x7Eu, 0xA0u, 0xFFu, 0x20ACu})
    EXPECT_FALSE(IsControlCharacter(c)) << static_cast<unsigned>(c);
  EXPECT_EQ(EscapedByte(0x0A), "\\x0A");
  EXPECT_EQ(EscapedByte(0xFF), "\\xFF");
}

TEST(ErrorShown, WhatKeepsTheWholeMessageAndTheWindowLimitIsItsOwn) {
  std::string big(50'000'000, '7');
  big += 'z';
  try {
    StrToInt(big);
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(std::string_view(e.what()).size(), big.size() + 31);
    std::string window = e.shown(kWindowQuoteLimit, false);
    EXPECT_EQ(window, "'" + std::string(200, '7') + "...' is not a valid integer value");
  }
}

TEST(ErrorShown, AMessageWithoutAQuotedValueIsOnlyEscaped) {
  Error plain("line one\nline two");
  EXPECT_EQ(plain.shown(3, false), "line one\nline two");
  EXPECT_EQ(plain.shown(3, true), "line one\\x0Aline two");
  EXPECT_EQ(QuoteForMessage("abcdef", 4, false), "abcd...");
}

// A path keeps its end, where the missing folder or the file is named, and
// its start; a cut never splits a character.
TEST(ErrorShown, PathsAreCutInTheirMiddle) {
  const std::string path = "/media/stick/" + std::string(100, 'a') + "/Sch\xC3\xBCssel/missing";
  const Error e = Error::QuotingPath("the folder \"", path, "\" does not exist");
  const std::string shown = e.shown(40, false);
  EXPECT_EQ(shown,
            "the folder \"/media/stick/aaaaaaa...aa/Sch\xC3\xBCssel/missing\" does not exist");
  EXPECT_EQ(CutPathForMessage("/a/\xC3\xBC\xC3\xBC\xC3\xBC"
                              "b/c",
                              9),
            "/a/...\xC3\xBC"
            "b/c");
  EXPECT_EQ(CutPathForMessage("/short", 10), "/short");
}

}  // namespace
}  // namespace orbilog
