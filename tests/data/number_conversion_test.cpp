/*
 * Tables of texts drive StrToInt and DecimalTimesTen through parameterized tests: for each
 * function one table pairs texts with the number expected, and another lists texts that must raise
 * an Error quoting them. Two further tests go the other way, from tenths to text, and
 * LongitudeText is read back through DecimalTimesTen so that both keep to the same form. A new
 * form needs only a new table entry.
 */
#include "data/number_conversion.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/error.h"

namespace orbilog {
namespace {

struct IntCase {
  const char* text;
  std::int32_t value;
};

class StrToIntValid : public ::testing::TestWithParam<IntCase> {};

TEST_P(StrToIntValid, ReadsValue) {
  EXPECT_EQ(StrToInt(GetParam().text), GetParam().value);
}

// A hex text gives a 32-bit pattern, not a magnitude: $FFFFFFFF reads as -1 and $80000000 as
// INT32_MIN, which a minus sign leaves unchanged. Zeros in front do not count towards the range,
// so twenty digits may still read as 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Forms, StrToIntValid,
    ::testing::Values(IntCase{"0", 0}, IntCase{"5150", 5150}, IntCase{"+7", 7}, IntCase{"-1", -1},
                      IntCase{"   42", 42}, IntCase{"  -42", -42}, IntCase{"000123", 123},
                      IntCase{"2147483647", 2147483647}, IntCase{"-2147483648", INT32_MIN},
                      IntCase{"00000000002147483647", 2147483647}, IntCase{"$1F", 31},
                      IntCase{"x1f", 31}, IntCase{"X1F", 31}, IntCase{"0x1f", 31},
                      IntCase{"0XaB", 171}, IntCase{"-$10", -16}, IntCase{"+0x10", 16},
                      IntCase{"$FFFFFFFF", -1}, IntCase{"$80000000", INT32_MIN},
                      IntCase{"-$80000000", INT32_MIN}, IntCase{"$7FFFFFFF", 2147483647},
                      IntCase{"$000000000FF", 255}, IntCase{" $ff", 255}));

class StrToIntInvalid : public ::testing::TestWithParam<const char*> {};

TEST_P(StrToIntInvalid, RaisesWithTheText) {
  const std::string text = GetParam();
  try {
    StrToInt(text);
    // FAIL returns from the test, so a text that is wrongly taken never reaches the message check.
    FAIL() << "accepted '" << text << "'";
  } catch (const Error& e) {
    EXPECT_EQ(std::string(e.what()), "'" + text + "' is not a valid integer value");
  }
}

// Blanks pass in front only: one at the end, after the sign or after the $ is refused, and so is a
// leading TAB. 2147483648 and -2147483649 lie one beyond either end of the range, and $1FFFFFFFF
// needs 33 bits.
INSTANTIATE_TEST_SUITE_P(Forms, StrToIntInvalid,
                         ::testing::Values("", " ", "+", "-", "12 ", "12a", "1.5", "\t12",
                                           "2147483648", "-2147483649", "99999999999", "$", "0x",
                                           "$1FFFFFFFF", "$G", "--1", "+-1", "1e3", "- 1", "$ 1"));

struct TenthsCase {
  const char* text;
  std::int32_t tenths;
};

class DecimalTimesTenValid : public ::testing::TestWithParam<TenthsCase> {};

TEST_P(DecimalTimesTenValid, ComputesExactly) {
  EXPECT_EQ(DecimalTimesTen(GetParam().text), GetParam().tenths);
}

// Digits past the first decimal are cut towards zero, so 12.39 gives 123 and -12.39 gives -123;
// 214748364.79 fits for the same reason. The exponent counts before the cut: 150e-2 is 1.5, hence
// 15. Blanks pass at both ends, unlike in StrToInt.
INSTANTIATE_TEST_SUITE_P(
    Forms, DecimalTimesTenValid,
    ::testing::Values(TenthsCase{"13.0", 130}, TenthsCase{"13", 130}, TenthsCase{"0.3", 3},
                      TenthsCase{"12.34", 123}, TenthsCase{"12.39", 123},
                      TenthsCase{"-12.39", -123}, TenthsCase{"-0.5", -5},
                      TenthsCase{"214748364.7", 2147483647}, TenthsCase{"214748364.79", 2147483647},
                      TenthsCase{"-214748364.8", INT32_MIN}, TenthsCase{".5", 5},
                      TenthsCase{"5.", 50}, TenthsCase{".", 0}, TenthsCase{"  1.5  ", 15},
                      TenthsCase{"+1.5", 15}, TenthsCase{"1.5e1", 150}, TenthsCase{"1.5E+1", 150},
                      TenthsCase{"150e-2", 15}, TenthsCase{"1e-5000", 0},
                      TenthsCase{"0000000000000000012.5", 125},
                      TenthsCase{"0.0000000000000000001", 0}, TenthsCase{"0e999999", 0},
                      TenthsCase{"2.147483647e8", 2147483647}));

class DecimalTimesTenInvalid : public ::testing::TestWithParam<const char*> {};

TEST_P(DecimalTimesTenInvalid, RaisesWithTheText) {
  const std::string text = GetParam();
  try {
    DecimalTimesTen(text);
    FAIL() << "accepted '" << text << "'";
  } catch (const Error& e) {
    EXPECT_EQ(std::string(e.what()), "'" + text + "' is not a valid floating point value");
  }
}

// 214748364.8 would be 2147483648 tenths, one above the int32 range, while its negative still fits
// and stands among the valid cases.
INSTANTIATE_TEST_SUITE_P(Forms, DecimalTimesTenInvalid,
                         ::testing::Values("", " ", "-", "+", "1,5", "1.5.", "1..5", "12a", "1e",
                                           "1e+", "e5", "0x10", "$10", "214748364.8",
                                           "-214748364.9", "1e5000", "99999999999", "1 5"));

// The whole part of -5 tenths is 0, which carries no sign, so the minus has to be written apart
// from it. INT32_MIN is a case because its magnitude, 2147483648, does not fit an int32.
TEST(LongitudeText, WritesMagnitudeSplitSoEveryValueReadsBack) {
  struct {
    std::int32_t tenths;
    const char* text;
  } cases[] = {{0, "0.0"},
               {130, "13.0"},
               {705, "70.5"},
               {-15, "-1.5"},
               {-5, "-0.5"},
               {7, "0.7"},
               {2147483647, "214748364.7"},
               {INT32_MIN, "-214748364.8"}};
  for (const auto& c : cases) {
    EXPECT_EQ(LongitudeText(c.tenths), c.text);
    EXPECT_EQ(DecimalTimesTen(LongitudeText(c.tenths)), c.tenths) << c.text;
  }
}

TEST(PositionText, SignedFormPutsTheSignIntoTheHemisphere) {
  struct {
    std::int32_t signedTenths;
    const char* text;
  } cases[] = {
      {192, "19.2E"}, {-50, "5.0W"}, {0, "0.0E"}, {-5, "0.5W"}, {INT32_MIN, "214748364.8W"}};
  for (const auto& c : cases)
    EXPECT_EQ(PositionText(c.signedTenths), c.text);
  // The record's form keeps a stored sign as the box shows it.
  EXPECT_EQ(PositionText(-15, false), "-1.5E");
  // Here the flag alone picks the letter: 300 gives W although the signed form would give 30.0E.
  EXPECT_EQ(PositionText(300, true), "30.0W");
}

}  // namespace
}  // namespace orbilog
