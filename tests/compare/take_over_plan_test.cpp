/*
 * Checks how chosen differences between two lists become a plan for changing the old one. The
 * lists kOld and kNew are compared, each case picks parts of the result by index, and the plan
 * answers with row numbers. PlanTakeOver is expected to give separate steps, with fields and rows
 * to replace, remove or add; PlanTakeOverInOrder gives the full transponder sequence of each
 * changed satellite instead. The enums and expected rows all depend on the two list texts, so an
 * edit to either text means going through them again.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "compare/take_over_plan.h"
#include "list/channel_list.h"

namespace orbilog {
namespace {

// Skips the model line and parses the rest. The text needs at least that first line, since
// subspan(1) of an empty span is undefined, and the views in split point into lines, which must
// live until parsing is done.
SatelliteTree Tree(const std::string& lines) {
  const std::vector<std::string_view> split = SplitLines(lines);
  return ParseChannelLines(std::span(split).subspan(1), 2);
}

// Satellite rows count from 0 without the model line: Astra 0, Hotbird 1, Thor 2, Sirius 3,
// Eutelsat 4. The last two are missing from kNew, which makes them the removed ones.
const std::string kOld =
    "RX2135S\r\n"
    "Astra\t9750\t10600\t19.2E\t1\t0\t1\t0\t0\t0\r\n"
    "\t11362\t22000\tH\r\n\t11778\t27500\tV\r\n\t12000\t27500\tV\r\n\t12100\t27500\tH\r\n"
    "Hotbird\t9750\t10600\t13.0E\t1\t0\t2\t0\t0\t0\r\n"
    "\t10700\t27500\tV\r\n\t10800\t27500\tV\r\n"
    "Thor\t9750\t10600\t0.8W\t1\t0\t3\t0\t0\t0\r\n"
    "Sirius\t9750\t10600\t5.0E\t1\t0\t4\t0\t0\t0\r\n"
    "Eutelsat\t9750\t10600\t7.0E\t1\t0\t4\t0\t0\t0\r\n";
// Rows here are Astra 1 0, Hotbird 1, Hispasat 2, Thor 3, Turksat 4. Hotbird has the same two
// transponders swapped, so it differs in order alone, and Thor differs in its second LNB value.
const std::string kNew =
    "RX2135S\r\n"
    "Astra 1\t9700\t10600\t19.2E\t1\t0\t1\t0\t0\t0\r\n"
    "\t10900\t22000\tV\r\n\t11362\t27500\tH\r\n\t12000\t27500\tV\r\n\t12500\t27500\tH\r\n"
    "Hotbird\t9750\t10600\t13.0E\t1\t0\t2\t0\t0\t0\r\n"
    "\t10800\t27500\tV\r\n\t10700\t27500\tV\r\n"
    "Hispasat\t9750\t10600\t30.0W\t1\t0\t1\t0\t0\t0\r\n"
    "Thor\t9750\t10750\t0.8W\t1\t0\t3\t0\t0\t0\r\n"
    "Turksat\t9750\t10600\t42.0E\t1\t0\t2\t0\t0\t0\r\n";

// The differences from kOld to kNew, which the cases name by index.
enum : std::size_t { kAstra, kHotbird, kHispasat, kThor, kTurksat, kSirius, kEutelsat };
// Astra's: its Name and LnbLow; its transponders 10900 V added (their row
// 0), 11362 H at another rate (our row 0, theirs 1), 11778 V removed (our
// row 1), 12500 H added (their row 3), 12100 H removed (our row 3).
enum : std::size_t { kName, kLnbLow };
enum : std::size_t { k10900Added, k11362Changed, k11778Removed, k12500Added, k12100Removed };

// Each pair is the old row, then the new row, with kNotThere on the side that lacks the
// transponder. 12000 V is row 2 in both lists and unchanged, so it has no entry.
const std::vector<TransponderDifference> kAstraTransponders = {
    {kNotThere, 0}, {0, 1}, {1, kNotThere}, {kNotThere, 3}, {3, kNotThere}};

// The first number is an index into the list of differences, not a satellite row: Thor is
// difference 3 but old row 2. The 0 at the end fills the index that a whole satellite has no use
// for.
TakenPart Whole(std::size_t d) {
  return {d, TakenPart::Kind::Whole, 0};
}
TakenPart Field(std::size_t d, std::size_t i) {
  return {d, TakenPart::Kind::Field, i};
}
// Here i counts within the satellite's transponder differences, so 12100 H is 4 although its row
// in the old list is 3.
TakenPart Tp(std::size_t d, std::size_t i) {
  return {d, TakenPart::Kind::Transponder, i};
}

using F = SatelliteField;
// What Astra takes over: fields, transponders replaced, removed, added.
SatelliteTakeOver Astra(std::vector<SatelliteField> fields,
                        std::vector<TransponderDifference> replaced,
                        std::vector<std::size_t> removed, std::vector<std::size_t> added) {
  return {0, 0, std::move(fields), std::move(replaced), std::move(removed), std::move(added)};
}
// Removed rows run downwards: with row 3 taken out first, row 1 is still the one meant, whereas
// removing row 1 first would shift 12100 H to row 2. Added rows are rows of the new list, in
// ascending order.
const SatelliteTakeOver kAstraWhole = Astra({F::Name, F::LnbLow}, {{0, 1}}, {3, 1}, {0, 3});
const SatelliteTakeOver kThorWhole{2, 3, {F::LnbHigh}, {}, {}, {}};

void PrintRows(const char* what, const std::vector<std::size_t>& rows, std::ostream* os) {
  *os << " " << what << "[";
  for (std::size_t row : rows)
    *os << " " << row;
  *os << " ]";
}

}  // namespace

// Found by GoogleTest beside the plan, to show one that differs.
void PrintTo(const TakeOverPlan& plan, std::ostream* os) {
  // Rows print as old<-new, so Thor's part begins with {2<-3. The function stands outside the
  // unnamed namespace because argument-dependent lookup searches the namespace of TakeOverPlan and
  // would not find it in there.
  for (const SatelliteTakeOver& sat : plan.Changed) {
    *os << "{" << sat.OldRow << "<-" << sat.NewRow << " fields[";
    for (SatelliteField field : sat.Fields)
      *os << " " << static_cast<int>(field);
    *os << " ] replaced[";
    for (const TransponderDifference& t : sat.ReplacedTransponders)
      *os << " " << t.OldRow << "<-" << t.NewRow;
    *os << " ]";
    PrintRows("removed", sat.RemovedTransponders, os);
    PrintRows("added", sat.AddedTransponders, os);
    *os << "}";
  }
  PrintRows("removed", plan.RemovedSatellites, os);
  PrintRows("added", plan.AddedSatellites, os);
}

namespace {

struct PlanCase {
  const char* name;
  std::vector<TakenPart> parts;
  TakeOverPlan plan;
};

// Without this GoogleTest would show a case as a dump of its bytes. PlanCase lives in the unnamed
// namespace, so its printer belongs there too.
void PrintTo(const PlanCase& c, std::ostream* os) {
  *os << c.name;
}

class PlanTakeOverTest : public ::testing::TestWithParam<PlanCase> {
 protected:
  // Both trees are temporaries that end with this call, so the result must be usable without them;
  // the tests read it by row numbers.
  static ListDifferences Differences() { return CompareLists(Tree(kOld), Tree(kNew)); }
};

TEST_P(PlanTakeOverTest, SaysWhatChangesInTheOrderOfItsSteps) {
  const ListDifferences differences = Differences();
  std::vector<std::pair<std::size_t, std::size_t>> rows;
  for (const SatelliteDifference& d : differences.Satellites)
    rows.emplace_back(d.OldRow, d.NewRow);
  // ASSERT stops the test here if the comparison gives other rows or another order, since kAstra,
  // kThor and the rest would then name the wrong differences and the plan check below would
  // mislead.
  ASSERT_EQ(
      rows,
      (std::vector<std::pair<std::size_t, std::size_t>>{
          {0, 0}, {1, 1}, {kNotThere, 2}, {2, 3}, {kNotThere, 4}, {3, kNotThere}, {4, kNotThere}}))
      << "the differences the cases name";
  ASSERT_EQ(differences.Satellites[kAstra].Transponders, kAstraTransponders);
  EXPECT_EQ(PlanTakeOver(differences, GetParam().parts), GetParam().plan);
}

// In "Everything", Hotbird adds no step, as this plan has no way to express order. Satellites are
// removed from the last row up, 4 then 3, and added as 2 then 4, however the parts were listed. In
// "PartsNamingNothing" the indices are one past the end: Astra has two fields and five transponder
// differences, Hotbird has no field difference and Thor no transponder difference, so nothing is
// planned.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlanTakeOverTest,
    ::testing::Values(
        PlanCase{"Everything",
                 {Whole(kAstra), Whole(kHotbird), Whole(kHispasat), Whole(kThor), Whole(kTurksat),
                  Whole(kSirius), Whole(kEutelsat)},
                 {{kAstraWhole, kThorWhole}, {4, 3}, {2, 4}}},
        PlanCase{"OneField", {Field(kAstra, kLnbLow)}, {{Astra({F::LnbLow}, {}, {}, {})}, {}, {}}},
        PlanCase{"OneChangedTransponder",
                 {Tp(kAstra, k11362Changed)},
                 {{Astra({}, {{0, 1}}, {}, {})}, {}, {}}},
        PlanCase{"OneRemovedTransponder",
                 {Tp(kAstra, k12100Removed)},
                 {{Astra({}, {}, {3}, {})}, {}, {}}},
        PlanCase{
            "OneAddedTransponder", {Tp(kAstra, k12500Added)}, {{Astra({}, {}, {}, {3})}, {}, {}}},
        PlanCase{"TranspondersRemovedFromTheLastUpAddedInTheirOrder",
                 {Tp(kAstra, k12500Added), Tp(kAstra, k11778Removed), Tp(kAstra, k10900Added),
                  Tp(kAstra, k12100Removed)},
                 {{Astra({}, {}, {3, 1}, {0, 3})}, {}, {}}},
        PlanCase{"FieldsInTheirOwnOrder",
                 {Field(kAstra, kLnbLow), Field(kAstra, kName)},
                 {{Astra({F::Name, F::LnbLow}, {}, {}, {})}, {}, {}}},
        PlanCase{"SatellitesInTheOrderOfTheDifferences",
                 {Whole(kThor), Field(kAstra, kName)},
                 {{Astra({F::Name}, {}, {}, {}), kThorWhole}, {}, {}}},
        PlanCase{"SatellitesRemovedFromTheLastUpAddedInTheirOrder",
                 {Whole(kTurksat), Whole(kSirius), Whole(kHispasat), Whole(kEutelsat)},
                 {{}, {4, 3}, {2, 4}}},
        // The window offers only the whole of these; any part is taken so.
        PlanCase{"AnyPartOfASatelliteOfOneListTakesItWhole",
                 {Field(kHispasat, 0), Tp(kSirius, 2)},
                 {{}, {3}, {2}}},
        PlanCase{"PartsChosenTwiceTakenOnce",
                 {Field(kAstra, kName), Field(kAstra, kName), Tp(kAstra, k11778Removed),
                  Tp(kAstra, k11778Removed), Whole(kAstra), Whole(kHispasat), Field(kHispasat, 0),
                  Whole(kSirius), Whole(kSirius)},
                 {{kAstraWhole}, {3}, {2}}},
        PlanCase{"NothingChosen", {}, {}}, PlanCase{"OnlyAnotherOrder", {Whole(kHotbird)}, {}},
        PlanCase{"PartsNamingNothing",
                 {Field(kAstra, 2), Tp(kAstra, 5), Field(kHotbird, 0), Tp(kThor, 0)},
                 {}}),
    [](const ::testing::TestParamInfo<PlanCase>& c) { return std::string(c.param.name); });

TEST(PlanTakeOver, RefusesADifferenceThatIsNotThere) {
  // Seven differences have the indices 0 to 6, so kEutelsat + 1 = 7 is the first that doesn't
  // exist. It throws, unlike a field or transponder index out of range within an existing
  // difference, which is ignored.
  EXPECT_THROW(PlanTakeOver(CompareLists(Tree(kOld), Tree(kNew)), {Whole(kEutelsat + 1)}),
               std::out_of_range);
}

// An in-order take-over in words: "row: transponders" of each satellite
// changed, then "+row" of each added.
std::string InOrderText(const InOrderTakeOver& plan) {
  // Gives for example "0: 10900 V 22000; +2 ", with the old row before the colon, the new row
  // after the plus and a space at the end that the expected texts must have too. An empty plan
  // gives an empty string.
  std::string text;
  for (const InOrderTakeOver::Satellite& sat : plan.Changed) {
    text += std::to_string(sat.OldRow) + ":";
    for (const TpNode& tp : sat.Transponders)
      text.append(" ").append(tp.text());
    text += "; ";
  }
  for (std::size_t row : plan.AddedSatellites)
    text += "+" + std::to_string(row) + " ";
  return text;
}

struct InOrderCase {
  const char* name;
  std::vector<TakenPart> parts;
  const char* plan;
};

class PlanTakeOverInOrderTest : public ::testing::TestWithParam<InOrderCase> {};

TEST_P(PlanTakeOverInOrderTest, LeavesTheirOrderAndWhatIsNotChosenAsItWas) {
  // The trees are kept in variables because this planner needs them beside the differences: its
  // plan holds whole transponders, not row numbers.
  const SatelliteTree mine = Tree(kOld);
  const SatelliteTree theirs = Tree(kNew);
  const ListDifferences differences = CompareLists(mine, theirs);
  EXPECT_EQ(InOrderText(PlanTakeOverInOrder(mine, theirs, differences, GetParam().parts)),
            GetParam().plan);
}

// Transponders found in both lists follow the new list's order, and those of the old list alone
// come last. Choosing just 10900 V puts it first, leaves 11362 H at its old rate 22000, keeps
// 12000 V next and ends with 11778 V and 12100 H, while the unchosen 12500 H stays out. Whole
// Hotbird now gives a step, because order counts here. Fields and removed satellites produce no
// text, so a case made of those alone expects an empty string.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlanTakeOverInOrderTest,
    ::testing::Values(
        InOrderCase{"WholeIsTheirsExactly",
                    {Whole(kAstra), Whole(kHotbird), Whole(kHispasat), Whole(kTurksat)},
                    "0: 10900 V 22000 11362 H 27500 12000 V 27500 12500 H 27500; "
                    "1: 10800 V 27500 10700 V 27500; +2 +4 "},
        InOrderCase{"AnAdditionAloneKeepsTheRestAsItWas",
                    {Tp(kAstra, k10900Added)},
                    "0: 10900 V 22000 11362 H 22000 12000 V 27500 11778 V 27500 12100 H 27500; "},
        InOrderCase{"AChangeAloneStandsWhereTheirsStands",
                    {Tp(kAstra, k11362Changed), Tp(kAstra, k12100Removed)},
                    "0: 11362 H 27500 12000 V 27500 11778 V 27500; "},
        InOrderCase{"ValuesAndSatellitesOfThisListAloneAreNotTaken",
                    {Field(kAstra, kName), Whole(kThor), Whole(kSirius)},
                    ""},
        InOrderCase{"NothingChosen", {}, ""}),
    [](const ::testing::TestParamInfo<InOrderCase>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace orbilog
