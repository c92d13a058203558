#include "list/channel_line_parser.h"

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
  };
  for (const auto& c : cases) {
    TTpRecord tp;
    EXPECT_EQ(ParsePlainTransponder(c.line, tp), c.quick) << ::testing::PrintToString(c.line);
    ExpectSameAsFields(c.line);
  }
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
    taken += ParsePlainTransponder(line, tp) ? 1u : 0u;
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
