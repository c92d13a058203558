// Which list transponders the source's match, what the report counts and
// says, and applying a plan one satellite at a time.
#include "update/transponder_update.h"

#include <gtest/gtest.h>

#include <cctype>

#include "update_fixtures.h"

namespace orbilog {
namespace {

using testing::AddSat;
using testing::Captions;
using testing::KuSat;
using testing::Source;
using testing::Tp;

// Runs small channel lists through the update and checks the resulting tree, counts and report
// text. UpdateOne puts one satellite in a fresh list and updates it from one source at the same
// position, so a table of matching cases needs only two sets of transponders and runs each with
// keep-missing off and on. The report test does the same with several satellites at once and
// compares whole lines of text. The plan test splits the work: planning must leave the tree as it
// is, and applying then changes one satellite.
UpdateResult UpdateOne(const std::vector<Tp>& own, const std::vector<Tp>& source,
                       bool keepMissing) {
  ChannelList list;
  AddSat(list, KuSat("Astra", 192), own);
  UpdateOptions options;
  options.KeepMissing = keepMissing;
  return UpdateTransponders(std::move(list), {Source("Astra", 192, source)}, options);
}

struct MatchCase {
  // Serves both as the printed value and, after cleaning, as the test's name, so it must be unique
  // among the cases and not empty.
  const char* what;
  // Order matters here: on equal distance the earlier entry is the partner, and unmatched entries
  // keep this order in the result.
  std::vector<Tp> own;
  std::vector<Tp> source;
  // Written in the table as kept, changed, added, missing. The first three add up to the size of
  // source; kept, changed and missing add up to the size of own.
  TransponderCounts counts;
  // The satellite's transponders with keep-missing: the source's, then the
  // list's own that matched none.
  std::vector<std::string> kept;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MatchCase. Without it a failure would not show the case's description as its value.
void PrintTo(const MatchCase& c, std::ostream* os) {
  *os << c.what;
}

class Matching : public ::testing::TestWithParam<MatchCase> {};

TEST_P(Matching, CountsAndKeepsTheUnmatched) {
  const MatchCase& c = GetParam();
  UpdateResult dropped = UpdateOne(c.own, c.source, false);
  // An assertion that stops the test, because the lines below index the first entry.
  ASSERT_EQ(dropped.Report.Satellites.size(), 1u);
  EXPECT_EQ(dropped.Report.Satellites[0].Outcome, UpdateOutcome::Updated);
  const TransponderCounts& got = dropped.Report.Satellites[0].Counts;
  EXPECT_EQ(got.Kept, c.counts.Kept);
  EXPECT_EQ(got.Changed, c.counts.Changed);
  EXPECT_EQ(got.Added, c.counts.Added);
  EXPECT_EQ(got.Missing, c.counts.Missing);
  EXPECT_EQ(dropped.List.Tree.satellite(0).Children.size(), c.source.size())
      << "without keep-missing the satellite holds just the source's";

  // UpdateOne builds a new list on each call, so this run starts from the same transponders as the
  // first.
  UpdateResult kept = UpdateOne(c.own, c.source, true);
  EXPECT_EQ(kept.Report.Satellites[0].Counts, c.counts) << "keep-missing counts alike";
  EXPECT_EQ(Captions(kept.List.Tree.satellite(0)), c.kept);
}

// A partner has the same polarity and lies at most 2 MHz away; exact partners are claimed before
// near ones. In the "nearest" case 11002 is 2 from 11000 but 1 from 11003, so 11003 counts as
// changed and 11000 as missing. In the "not matched twice" case 11001 is claimed exactly, which
// leaves 11000, 2 MHz off, for 11002. In the tie case 11003 and 10999 are both 2 from 11001, and
// 11003 wins by coming first.
INSTANTIATE_TEST_SUITE_P(
    Update, Matching,
    ::testing::Values(MatchCase{"same values",
                                {{11362, 'H', 22000}},
                                {{11362, 'H', 22000}},
                                {1, 0, 0, 0},
                                {"11362 H 22000"}},
                      MatchCase{"one frequency at two symbol rates, in the other order",
                                {{11362, 'H', 27500}, {11362, 'H', 22000}},
                                {{11362, 'H', 22000}, {11362, 'H', 27500}},
                                {2, 0, 0, 0},
                                {"11362 H 22000", "11362 H 27500"}},
                      MatchCase{"the exact partner first, the near one after",
                                {{11362, 'H', 27500}, {11363, 'H', 22000}},
                                {{11362, 'H', 22000}, {11362, 'H', 27500}},
                                {1, 1, 0, 0},
                                {"11362 H 22000", "11362 H 27500"}},
                      MatchCase{"2 MHz apart is the same transponder",
                                {{11362, 'H', 22000}},
                                {{11364, 'H', 22000}},
                                {0, 1, 0, 0},
                                {"11364 H 22000"}},
                      MatchCase{"2 MHz below too",
                                {{11362, 'V', 22000}},
                                {{11360, 'V', 22000}},
                                {0, 1, 0, 0},
                                {"11360 V 22000"}},
                      MatchCase{"3 MHz apart is another",
                                {{11362, 'H', 22000}},
                                {{11365, 'H', 22000}},
                                {0, 0, 1, 1},
                                {"11365 H 22000", "11362 H 22000"}},
                      MatchCase{"other polarity is another",
                                {{11362, 'H', 22000}},
                                {{11362, 'V', 22000}},
                                {0, 0, 1, 1},
                                {"11362 V 22000", "11362 H 22000"}},
                      MatchCase{"new symbol rate is a change",
                                {{11362, 'H', 22000}},
                                {{11362, 'H', 27500}},
                                {0, 1, 0, 0},
                                {"11362 H 27500"}},
                      MatchCase{"the nearest is taken, not the first",
                                {{11000, 'H', 27500}, {11003, 'H', 27500}},
                                {{11002, 'H', 27500}},
                                {0, 1, 0, 1},
                                {"11002 H 27500", "11000 H 27500"}},
                      MatchCase{"an exact partner goes before an earlier near one",
                                {{11002, 'H', 27500}},
                                {{11001, 'H', 27500}, {11002, 'H', 27500}},
                                {1, 0, 1, 0},
                                {"11001 H 27500", "11002 H 27500"}},
                      MatchCase{"a matched transponder is not matched twice",
                                {{11000, 'H', 27500}, {11001, 'H', 27500}},
                                {{11001, 'H', 27500}, {11002, 'H', 22000}},
                                {1, 1, 0, 0},
                                {"11001 H 27500", "11002 H 22000"}},
                      MatchCase{"on a tie the first in the list",
                                {{11003, 'V', 27500}, {10999, 'V', 27500}},
                                {{11001, 'V', 27500}},
                                {0, 1, 0, 1},
                                {"11001 V 27500", "10999 V 27500"}},
                      MatchCase{"kept missing in their own order, after the source's",
                                {{12000, 'V', 1000}, {11000, 'H', 27500}, {10000, 'H', 1000}},
                                {{11000, 'H', 27500}, {11500, 'V', 27500}},
                                {1, 0, 1, 2},
                                {"11000 H 27500", "11500 V 27500", "12000 V 1000", "10000 H 1000"}},
                      MatchCase{"an empty satellite gets all",
                                {},
                                {{11000, 'H', 27500}},
                                {0, 0, 1, 0},
                                {"11000 H 27500"}}),
    [](const ::testing::TestParamInfo<MatchCase>& param) {
      // Test names may hold only letters, digits and underscores, so "2 MHz below too" becomes
      // "2_MHz_below_too". Descriptions that differ only in punctuation would collide.
      std::string name = param.param.what;
      // The cast is needed because isalnum is undefined for negative values, which a plain char
      // can have.
      for (char& ch : name)
        ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

TEST(UpdateReport, SaysEveryCountAndEveryOutcome) {
  // Builds the list anew for each pass of the loop, so that the second does not start from an
  // updated one.
  auto makeList = [] {
    ChannelList list;
    AddSat(list, KuSat("Astra 19.2E", 192),
           {{11000, 'H', 27500}, {11100, 'H', 27500}, {11200, 'V', 22000}, {11300, 'V', 22000}});
    AddSat(list, KuSat("Eutelsat", 50, 1), {{11000, 'H', 27500}});
    return list;
  };
  // Against Astra's four, 11000 and 11200 are kept, 11101 changes 11100, 11900 is added and 11300
  // is left missing. The names "Astra" and "Astra 19.2E" differ, yet the two are paired; both are
  // at 192. Hispasat has no counterpart in the list.
  const std::vector<ScanSatellite> sources = {
      Source("Astra", 192,
             {{11000, 'H', 27500}, {11101, 'H', 27500}, {11200, 'V', 22000}, {11900, 'V', 1000}}),
      Source("Hispasat", -300, {{12000, 'H', 27500}, {12100, 'V', 27500}})};
  for (bool keepMissing : {false, true}) {
    UpdateOptions options;
    options.AddNew = true;
    options.KeepMissing = keepMissing;
    UpdateResult r = UpdateTransponders(makeList(), sources, options);
    // The list's two satellites come first, in their order, then the new one.
    ASSERT_EQ(r.Report.Satellites.size(), 3u);
    const char* missing = keepMissing ? "1 missing (kept)" : "1 removed";
    EXPECT_EQ(ReportLine(r.Report.Satellites[0], keepMissing),
              std::string("19.2E Astra 19.2E: 2 kept, 1 changed, 1 added, ") + missing);
    EXPECT_EQ(ReportLine(r.Report.Satellites[1], keepMissing),
              "5.0W Eutelsat: no source, left as it was");
    EXPECT_EQ(ReportLine(r.Report.Satellites[2], keepMissing), "30.0W Hispasat: new, 2 added");
    // The 3 added are Astra's one and Hispasat's two. Eutelsat's transponder is not among the
    // kept, since it was never compared with a source.
    EXPECT_EQ(TotalsLine(r.Report),
              std::string("Total: 1 updated, 1 new, 1 without a source; 2 kept, 1 changed, 3 "
                          "added, ") +
                  missing);
    // The source's four, plus 11300 when missing ones are kept.
    EXPECT_EQ(r.List.Tree.satellite(0).Children.size(), keepMissing ? 5u : 4u);
    EXPECT_EQ(Captions(r.List.Tree.satellite(1)), std::vector<std::string>{"11000 H 27500"})
        << "a satellite without a source stays as it was";
  }
}

TEST(UpdatePlan, LeavesTheTreeAloneUntilAppliedAndAppliesBackAndForth) {
  ChannelList list;
  AddSat(list, KuSat("Thor", 8, 1), {{10800, 'H', 25000}});
  AddSat(list, KuSat("Astra", 192), {{11000, 'H', 27500}});
  // 11002 H is 2 MHz from the list's 11000 H and so its partner, while 11001 V differs in polarity
  // and is new. Nothing is missing, so the result does not hinge on the keep-missing default.
  UpdatePlan plan = PlanUpdate(list.Tree, list.Model,
                               {Source("Astra", 192, {{11001, 'V', 27500}, {11002, 'H', 27500}})},
                               UpdateOptions{});
  ASSERT_EQ(plan.Updates.size(), 1u);
  // Satellites are named by their index in the tree; 0 is Thor.
  EXPECT_EQ(plan.WithoutSource, std::vector<std::size_t>{0});
  EXPECT_EQ(Captions(list.Tree.satellite(1)), std::vector<std::string>{"11000 H 27500"});

  // Taken by reference, not copied, so that both calls below work on the plan's own update and the
  // second can undo the first.
  SatelliteUpdate& update = plan.Updates[0];
  EXPECT_EQ(update.Row, 1u);
  ApplyUpdate(list.Tree, update);
  // The extra parentheses keep the macro from splitting its argument at the comma inside the
  // braces.
  EXPECT_EQ(Captions(list.Tree.satellite(1)),
            (std::vector<std::string>{"11001 V 27500", "11002 H 27500"}));
  ApplyUpdate(list.Tree, update);
  EXPECT_EQ(Captions(list.Tree.satellite(1)), std::vector<std::string>{"11000 H 27500"})
      << "applying twice is an undo";
  EXPECT_EQ(Captions(list.Tree.satellite(0)), std::vector<std::string>{"10800 H 25000"});
}

}  // namespace
}  // namespace orbilog
