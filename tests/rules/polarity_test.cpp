#include "rules/polarity.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace orbilog {
namespace {

// Any polarity but 0 is H, as the list writes it; the image's byte reads
// as the 0 or 1 the window's box holds.
TEST(Polarity, AnyButZeroIsHorizontal) {
  const struct {
    std::int32_t polarity;
    const char* letter;
    std::int32_t fromImage;
  } cases[] = {
      {0, "V", 0}, {1, "H", 1}, {2, "H", 1}, {255, "H", 1}, {-1, "H", 1}, {INT32_MIN, "H", 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsHorizontal(c.polarity), std::string(c.letter) == "H") << c.polarity;
    EXPECT_STREQ(PolarityLetter(c.polarity), c.letter) << c.polarity;
    EXPECT_EQ(PolarityOfImageByte(c.polarity), c.fromImage) << c.polarity;
  }
}

}  // namespace
}  // namespace orbilog
