/*
 * Runs awkward satellite names through MakeSafeName and compares the repaired name and the
 * reported fixes with a table. Each result must also pass CheckSatelliteName and come back
 * unchanged as the first of ten tab-separated fields, so a repair that the checker accepts but the
 * line splitter breaks still fails.
 */
#include "list/safe_name.h"

#include <gtest/gtest.h>

#include "list/channel_list.h"

namespace orbilog {
namespace {

TEST(SafeName, EveryNameThatWouldNotReadBackIsMadeSafe) {
  using enum NameFix;
  struct {
    std::string name;
    std::string safe;
    // Compared in order. The last case has its quote before its line break, yet LineBreaks is
    // reported before UnpairedQuote.
    std::vector<NameFix> fixes;
  } cases[] = {
      {"Astra 1KR", "Astra 1KR", {}},
      {"\"A\" and \"B\"", "\"A\" and \"B\"", {}},
      {std::string("na\0me", 5), "na?me", {ControlBytes}},
      {"\x1B[2J\x7F", "?[2J?", {ControlBytes}},
      {"a\tb\rc\nd", "a b c d", {LineBreaks}},
      {"Int'l", "Int`l", {UnpairedQuote}},
      {"\"A\" and \"B", "`A` and `B", {UnpairedQuote}},
      {"", "No Name", {Empty}},
      {std::string("\0'\n", 3), "?` ", {ControlBytes, LineBreaks, UnpairedQuote}},
  };
  for (const auto& c : cases) {
    SafeName safe = MakeSafeName(c.name);
    EXPECT_EQ(safe.Name, c.safe) << c.safe;
    EXPECT_EQ(safe.Fixes, c.fixes) << c.safe;
    EXPECT_EQ(CheckSatelliteName(safe.Name), NameProblem::None) << c.safe;
    // Written as the first field of a satellite line, it reads back whole.
    std::string line = safe.Name + "\t9750\t10600\t19.2E\t0\t0\t0\t0\t0\t0";
    auto lines = SplitLines(line);
    ASSERT_EQ(lines.size(), 1u) << c.safe;
    ASSERT_EQ(SplitFields(lines[0]).size(), 10u) << c.safe;
    EXPECT_EQ(SplitFields(lines[0])[0], safe.Name);
  }
}

}  // namespace
}  // namespace orbilog
