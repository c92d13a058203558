#include "list/channel_line_parser.h"
#include "list/plain_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/error.h"

namespace orbilog {
namespace {

// The record the general way gives a line of three fields, or nothing.
std::optional<TTpRecord> ByFields(std::string_view line) {
  std::vector<std::string_view> fields = SplitFields(line);
  if (fields.size() != 3)
    return std::nullopt;
  try {
    return ParseTransponderFields(fields);
  } catch (const Error&) {
    return std::nullopt;
  }
}

// Every line the quick way takes must read as the fields read it.
void ExpectSameAsFields(std::string_view line) {
  TTpRecord quick;
  if (!ParsePlainTransponder(line, quick))
    return;
  std::optional<TTpRecord> general = ByFields(line);
  ASSERT_TRUE(general) << ::testing::PrintToString(std::string(line));
  EXPECT_EQ(quick, *general) << ::testing::PrintToString(std::string(line)) << " gave "
                             << quick.Caption;
}

TEST(ParsePlainTransponder, TakesTheLinesListsAreWrittenWithAndNothingElse) {
  struct {
    std::string line;
    bool quick;
  } cases[] = {
      {"\t10700\t27500\tH", true},
      {"\t3\t1\tV", true},
      {"\t012100\t02750\tHx", true},
      {"\t999999999\t999999999\tV", true},
      {"\t1234\t1000\tpolarity text that is long", true},
      {"\t1234567890\t1\tV", false},  // may not fit: the general way decides
      {"\t2147483648\t1\tV", false},
      {"\t1\t9999999999\tV", false},
      {"\t $29CD\t1\tV", false},
      {"\t-1\t1\tV", false},
      {"\t1\t1\t\"H\"", false},
      {"\t1\t1\tH\t", false},
      {"\t\t1\t1\tH", false},
      {"1\t1\tH", false},
      {"\t1\t1\t", false},
      {"\t1\t1", false},
      {"\t1234567\t7654321\tH", true},  // seven digits, read eight bytes at a time
      {"\t12345678\t87654321\tV", true},
      {"\t0000000\t0000001\tV", true},
      {"\t1234567\t123\x80\tV", false},
      {"\t12:4\t1\tV", false},
      {"\t12/4\t1\tV", false},
  };
  for (const auto& c : cases) {
    TTpRecord tp;
    EXPECT_EQ(ParsePlainTransponder(c.line, tp), c.quick) << ::testing::PrintToString(c.line);
    ExpectSameAsFields(c.line);
  }
}

// The quick way as a list is read: the line at the start of a buffer with
// more after it, so that it is read eight bytes at a time.
std::optional<TTpRecord> InBuffer(std::string_view line) {
  ChannelLineParser parser(2, nullptr, nullptr);
  parser.add("Sat\t9750\t10600\t19.2E\t1\t0\t1\t0\t0\t0");
  const std::string buffer = std::string(line) + "\n\t12345678\t1\tV\n\t1\t1\tH\r\n\t1\t1\tV\r\n";
  if (parser.addPlainLines(buffer) <= line.size())
    return std::nullopt;
  return parser.finish().satellite(0).Children[0].Record;
}

// Every line of up to seven bytes over an alphabet of digits, separators,
// quotes and blanks: whatever the quick way takes agrees with the fields.
TEST(ParsePlainTransponder, AgreesWithTheFieldsOnEveryShortLine) {
  const std::string alphabet = "\t09H \"\r";
  std::string line;
  std::size_t taken = 0;
  const auto visit = [&](auto& self, std::size_t length) -> void {
    ExpectSameAsFields(line);
    TTpRecord tp;
    const bool plain = ParsePlainTransponder(line, tp);
    taken += plain ? 1u : 0u;
    if (line.find('\r') == std::string::npos) {
      const std::optional<TTpRecord> buffered = InBuffer(line);
      EXPECT_EQ(buffered.has_value(), plain) << ::testing::PrintToString(line);
      if (buffered && plain) {
        EXPECT_EQ(*buffered, tp) << ::testing::PrintToString(line);
      }
    }
    if (length == 7 || ::testing::Test::HasFailure())
      return;
    for (char c : alphabet) {
      line.push_back(c);
      self(self, length + 1);
      line.pop_back();
    }
  };
  visit(visit, 0);
  EXPECT_GT(taken, 100u) << "the quick way takes the plain lines among them";
}

// Numbers of every length, with every digit in every place, read alike
// byte by byte and eight bytes at a time.
TEST(ParsePlainTransponder, ReadsNumbersOfEveryLengthAlike) {
  for (std::string number = "1"; number.size() <= 10;
       number += std::to_string(number.size() % 10)) {
    for (char digit = '0'; digit <= '9'; ++digit) {
      for (std::size_t at = 0; at < number.size(); ++at) {
        std::string changed = number;
        changed[at] = digit;
        const std::string line = "\t" + changed + "\t" + changed + "\tH";
        ExpectSameAsFields(line);
        TTpRecord tp;
        const std::optional<TTpRecord> buffered = InBuffer(line);
        ASSERT_EQ(buffered.has_value(), ParsePlainTransponder(line, tp)) << line;
        if (buffered) {
          EXPECT_EQ(*buffered, tp) << line;
          EXPECT_EQ(buffered->Freq, std::stoll(changed)) << line;
        }
      }
    }
  }
}

TEST(ChannelLineParser, BuildsTheTreeTheLinesDescribe) {
  const std::vector<std::string> lines = {
      "\t11000\t27500\tH",  // no satellite yet: dropped
      "Astra\t9750\t10600\t19.2E\t1\t0\t1\t0\t0\t0",
      "\t10700\t27500\tH",
      "\t 10701\t27500\tV",  // the general way
      "Hot Bird\t9750\t10600\t13.0E\t1\t0\t2\t0\t0\t0",
      "",
      "\t11000\t27500\tV",
  };
  std::vector<SkippedLine> skipped;
  NodeLines nodeLines;
  ChannelLineParser parser(2, &skipped, &nodeLines);
  for (const std::string& line : lines)
    parser.add(line);
  SatelliteTree tree = parser.finish();
  ASSERT_EQ(tree.satelliteCount(), 2u);
  ASSERT_EQ(tree.satellite(0).Children.size(), 2u);
  EXPECT_EQ(tree.satellite(0).Children[1].Record.Caption, " 10701 V 27500");
  ASSERT_EQ(tree.satellite(1).Children.size(), 1u);
  EXPECT_EQ(tree.satellite(1).Children[0].Record.Caption, "11000 V 27500");
  EXPECT_EQ(nodeLines.lineOf(0, 1), 5);
  EXPECT_EQ(nodeLines.lineOf(1, -1), 6);
  EXPECT_EQ(nodeLines.lineOf(1, 0), 8);
  EXPECT_TRUE(skipped.empty());
}

}  // namespace
}  // namespace orbilog
