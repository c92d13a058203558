#include "rules/position_text.h"

#include <gtest/gtest.h>

#include <climits>

namespace orbilog {
namespace {

constexpr std::int32_t kNone = INT32_MIN;  // no position

TEST(ParsePosition, ReadsATypedPositionAtItsEdges) {
  const struct {
    const char* text;
    std::int32_t tenths;
  } cases[] = {
      {"19.2E", 192},
      {"19.2e", 192},
      {"0.8W", -8},
      {"0.8w", -8},
      {"30W", -300},
      {"0E", 0},
      {"0.0W", 0},
      {"019.20E", 192},   // zeros that name no other place
      {"19.25E", kNone},  // no place in tenths: nothing is cut
      {"-1.5E", -15},     // as the list writes a negative longitude
      {"-1.5W", 15},
      {"--1.5E", kNone},
      {"+1.5E", kNone},
      {"19.E", kNone},
      {".5E", kNone},
      {"1.2.3E", kNone},
      {"19,2E", kNone},
      {" 19.2E", kNone},
      {"19.2 E", kNone},
      {"1e1E", kNone},
      {"19.2", kNone},
      {"19.2X", kNone},
      {"E", kNone},
      {"-E", kNone},
      {"", kNone},
      {"214748364.7E", INT32_MAX},
      {"214748364.7W", -INT32_MAX},
      {"214748364.8E", kNone},
      {"99999999999E", kNone},
  };
  for (const auto& c : cases) {
    const std::optional<std::int32_t> got = ParsePosition(c.text);
    if (c.tenths == kNone)
      EXPECT_EQ(got, std::nullopt) << c.text;
    else
      EXPECT_EQ(got, c.tenths) << c.text;
  }
}

// The list's field: the last character is the letter whatever it is, and
// only an upper-case W is west.
TEST(SplitListPosition, KeepsTheListsOwnRule) {
  const struct {
    const char* field;
    const char* longitude;
    bool west;
  } cases[] = {
      {"13.0E", "13.0", false}, {"70.5W", "70.5", true},    {"13.0w", "13.0", false},
      {"130", "13", false},     {"19.25E", "19.25", false}, {"W", "", true},
      {"", "", false},
  };
  for (const auto& c : cases) {
    const ListPositionField got = SplitListPosition(c.field);
    EXPECT_EQ(got.Longitude, c.longitude) << c.field;
    EXPECT_EQ(got.West, c.west) << c.field;
  }
}

}  // namespace
}  // namespace orbilog
