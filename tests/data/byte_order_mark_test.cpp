/*
 * Checks that a text's leading bytes are recognised as a byte order mark of the right length, and
 * that unmarked or cut-short texts count as having none.
 */
#include "data/byte_order_mark.h"

#include <gtest/gtest.h>

#include <string>

namespace orbilog {
namespace {

TEST(ByteOrderMark, TellsEachMarkAndItsLength) {
  // The UTF-16 texts state their length of 4, since a plain literal would end at the zero byte.
  const struct {
    std::string text;
    ByteOrderMark mark;
    std::size_t length;
  } cases[] = {
      {"\xEF\xBB\xBFRX2135S", ByteOrderMark::Utf8, 3},
      {std::string("\xFF\xFE<\0", 4), ByteOrderMark::Utf16Little, 2},
      {std::string("\xFE\xFF\0<", 4), ByteOrderMark::Utf16Big, 2},
      {"RX2135S", ByteOrderMark::None, 0},
      {"", ByteOrderMark::None, 0},
      {"\xEF\xBB", ByteOrderMark::None, 0},  // cut short: no mark
      {"\xFF", ByteOrderMark::None, 0},
      {"\xFE\xFE", ByteOrderMark::None, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MarkOf(c.text), c.mark) << c.text;
    EXPECT_EQ(MarkLength(MarkOf(c.text)), c.length) << c.text;
  }
  EXPECT_TRUE(IsUtf16(ByteOrderMark::Utf16Big));
  EXPECT_FALSE(IsUtf16(ByteOrderMark::Utf8));
}

}  // namespace
}  // namespace orbilog
