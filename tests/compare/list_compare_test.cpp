/*
 * Checks how two channel lists are matched and how their differences are worded and counted. Most
 * cases are pairs of list texts: Lines parses both, compares them and returns the difference lines
 * with the counts line last, which is then held against the expected lines as a whole, order
 * included. The separate tests below look at the transponder label, at a list that went through a
 * receiver image and back, and at the raw counts without any text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compare/compare_text.h"
#include "compare/list_compare.h"
#include "data/test_trees.h"
#include "image/image_builder.h"
#include "image/image_reader.h"
#include "list/channel_list.h"

namespace orbilog {
namespace {

using testing::Tree;

const std::string kHead = "RX2135S\r\n";
const std::string kAstra = "Astra\t9750\t10600\t19.2E\t1\t0\t1\t0\t0\t0\r\n";
const std::string kHotbird = "Hotbird\t9750\t10600\t13.0E\t1\t0\t2\t0\t0\t0\r\n";
const std::string kThor = "Thor\t9750\t10600\t0.8W\t1\t0\t3\t0\t0\t0\r\n";
const std::string kTps = "\t11362\t22000\tH\r\n\t11778\t27500\tV\r\n";

// The differences alone are not enough to word a line, so DifferenceLines also gets both trees and
// the model. The trees must stay in the order old, new throughout; swapped, added and removed
// would change places.
std::vector<std::string> Lines(const std::string& oldList, const std::string& newList) {
  const SatelliteTree a = Tree(oldList);
  const SatelliteTree b = Tree(newList);
  std::vector<std::string> lines = DifferenceLines(CompareLists(a, b), a, b, DeviceModel::RX2135S);
  // The counts line is appended even when nothing differs, so a case with equal lists expects
  // exactly one line.
  lines.push_back(CountsLine(CompareLists(a, b)));
  return lines;
}

struct CompareCase {
  const char* name;
  std::string oldList;
  std::string newList;
  std::vector<std::string> lines;  // the differences, then the counts
};

// The suite is parameterised, so each case runs and fails under its own name, taken from
// CompareCase::name; GoogleTest wants those names unique and made of letters and digits.
class CompareTest : public ::testing::TestWithParam<CompareCase> {};

TEST_P(CompareTest, TellsEachDifferenceInTheNewListsOrder) {
  const CompareCase& c = GetParam();
  EXPECT_EQ(Lines(c.oldList, c.newList), c.lines);
}

const std::string kSame = "the lists are the same";

// Exact partners are matched before near ones: with 11000 in the old list and 11002 and 11000 in
// the new, 11000 pairs with 11000 and 11002 is an addition. A shift of 1 MHz is a change, while 3
// MHz or another polarity makes one removed and one added. Reordered transponders count their
// satellite as changed, but a satellite that merely moved adds nothing to the counts, just the
// closing "in another order". A satellite added whole doesn't count its transponders: Astra Ka
// brings one, and the line still says 0 added.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompareTest,
    ::testing::Values(
        CompareCase{
            "Same", kHead + kAstra + kTps + kHotbird, kHead + kAstra + kTps + kHotbird, {kSame}},
        CompareCase{
            "SortedOnly",
            kHead + kHotbird + kAstra + kTps + "\t10700\t27500\tV\r\n",
            kHead + kAstra + "\t10700\t27500\tV\r\n" + kTps + kHotbird,
            {"^ satellites in another order", "^ 19.2E Astra: transponders in another order",
             "satellites: 0 added, 0 removed, 1 changed; transponders: 0 added, 0 "
             "removed, 0 changed; in another order"}},
        CompareCase{"SortedByRateOnly",
                    kHead + kAstra + "\t11000\t27500\tV\r\n\t11000\t22000\tV\r\n",
                    kHead + kAstra + "\t11000\t22000\tV\r\n\t11000\t27500\tV\r\n",
                    {"^ 19.2E Astra: transponders in another order",
                     "satellites: 0 added, 0 removed, 1 changed; transponders: 0 added, 0 "
                     "removed, 0 changed; in another order"}},
        CompareCase{"ANearOneTakesNoExactPartner",
                    kHead + kAstra + "\t11000\t27500\tV\r\n",
                    kHead + kAstra + "\t11002\t27500\tV\r\n\t11000\t27500\tV\r\n",
                    {"+ 19.2E Astra: 11002 V 27500",
                     "satellites: 0 added, 0 removed, 1 changed; transponders: 1 added, 0 "
                     "removed, 0 changed"}},
        CompareCase{"MovedSatellite",
                    kHead + kAstra + kHotbird + kThor,
                    kHead + kAstra + kThor + kHotbird,
                    {"^ satellites in another order",
                     "satellites: 0 added, 0 removed, 0 changed; transponders: 0 added, 0 "
                     "removed, 0 changed; in another order"}},
        CompareCase{
            "ChangedLnbAndName",
            kHead + kAstra,
            kHead + "Astra 1\t9750\t10750\t19.2E\t1\t0\t1\t0\t0\t0\r\n",
            {"~ 19.2E Astra 1: Name Astra -> Astra 1", "~ 19.2E Astra 1: LNB High 10600 -> 10750",
             "satellites: 0 added, 0 removed, 1 changed; transponders: 0 added, 0 "
             "removed, 0 changed"}},
        CompareCase{"TransponderOneMhzOff",
                    kHead + kAstra + kTps,
                    kHead + kAstra + "\t11363\t22000\tH\r\n\t11778\t27500\tV\r\n",
                    {"~ 19.2E Astra: 11362 H 22000 -> 11363 H 22000",
                     "satellites: 0 added, 0 removed, 1 changed; transponders: 0 added, 0 "
                     "removed, 1 changed"}},
        CompareCase{"ThreeMhzOffOrOtherPolarityIsAnother",
                    kHead + kAstra + kTps,
                    kHead + kAstra + "\t11365\t22000\tH\r\n\t11778\t27500\tH\r\n",
                    // None shared: the removed ones after the added.
                    {"+ 19.2E Astra: 11365 H 22000", "+ 19.2E Astra: 11778 H 27500",
                     "- 19.2E Astra: 11362 H 22000", "- 19.2E Astra: 11778 V 27500",
                     "satellites: 0 added, 0 removed, 1 changed; transponders: 2 added, 2 "
                     "removed, 0 changed"}},
        CompareCase{
            "OneAddedOneRemovedAtOnePosition",
            kHead + kAstra + "Astra 1KR\t9750\t10600\t19.2E\t1\t0\t1\t0\t0\t0\r\n",
            kHead + "Astra 1N\t9750\t10600\t19.2E\t1\t0\t1\t0\t0\t0\r\n" + kAstra,
            // Astra stays Astra by its name; Astra 1KR is taken as Astra 1N.
            {"^ satellites in another order", "~ 19.2E Astra 1N: Name Astra 1KR -> Astra 1N",
             "satellites: 0 added, 0 removed, 1 changed; transponders: 0 added, 0 "
             "removed, 0 changed; in another order"}},
        CompareCase{"KaBesideKuAtOnePosition",
                    kHead + kAstra + kTps,
                    kHead + kAstra + kTps +
                        "Astra Ka\t21200\t21200\t19.2E\t0\t0\t1\t0\t0\t0\r\n"
                        "\t19700\t27500\tH\r\n",
                    {"+ 19.2E Astra Ka (1 transponder)",
                     "satellites: 1 added, 0 removed, 0 changed; transponders: 0 added, 0 "
                     "removed, 0 changed"}},
        CompareCase{"RemovedWhereItStood",
                    kHead + kAstra + kHotbird + kThor,
                    kHead + kAstra + kThor,
                    {"- 13.0E Hotbird (0 transponders)",
                     "satellites: 0 added, 1 removed, 0 changed; transponders: 0 added, 0 "
                     "removed, 0 changed"}}),
    [](const ::testing::TestParamInfo<CompareCase>& c) { return std::string(c.param.name); });

// The comparison names a transponder by the letter the list writes.
TEST(CompareText, NamesAnyPolarityButZeroH) {
  TTpRecord tp = NewTpRecord();
  tp.Freq = 11362;
  tp.SymbolRate = 22000;
  // Polarity 0 is V and both 1 and 2 are H, so two records with different polarity values can
  // carry the same label.
  for (const auto& [polarity, label] :
       {std::pair{0, "11362 V 22000"}, {1, "11362 H 22000"}, {2, "11362 H 22000"}}) {
    tp.Polarity = polarity;
    EXPECT_EQ(TransponderLabel(tp), label) << polarity;
  }
}

// A list converted and read back is the list, whatever the image keeps
// apart from it.
TEST(CompareLists, AnImageAgainstItsOwnListIsTheSame) {
  // Hotbird has no transponders and stands between two satellites with the same pair, so
  // transponders attached to the wrong satellite on the way back would show as a difference.
  const SatelliteTree list = Tree(kHead + kAstra + kTps + kHotbird + kThor + kTps);
  // Building and reading are given the same model and the same last argument, so that the image is
  // read the way it was written.
  const ImageBytes image = BuildReceiverImage(list, DeviceModel::RX2135S, 1);
  // The string_view looks at the image's bytes without copying them, so image has to outlive the
  // call; the size is passed because the bytes may include zeros.
  const SatelliteTree read =
      ReadReceiverImage(std::string_view(reinterpret_cast<const char*>(image.data()), image.size()),
                        DeviceModel::RX2135S, 1);
  EXPECT_TRUE(CompareLists(list, read).same()) << CountsLine(CompareLists(list, read));
}

TEST(CompareLists, CountsEveryKindOfDifference) {
  // Against the second list, Astra stays and is changed, Hotbird goes and Thor comes. Within
  // Astra, 11362 H moves from rate 22000 to 22100, which is a change, while 11778 V and 12188 H
  // are too far apart to pair and give one removal and one addition.
  const SatelliteTree a = Tree(kHead + kAstra + kTps + kHotbird + "\t10719\t27500\tV\r\n");
  const SatelliteTree b =
      Tree(kHead + kAstra + "\t11362\t22100\tH\r\n\t12188\t27500\tH\r\n" + kThor);
  const DifferenceCounts c = CompareLists(a, b).Counts;
  EXPECT_EQ(c.SatellitesAdded, 1u);
  EXPECT_EQ(c.SatellitesRemoved, 1u);
  EXPECT_EQ(c.SatellitesChanged, 1u);
  EXPECT_EQ(c.TranspondersAdded, 1u) << "12188 H";
  // Hotbird's own 10719 V is not in this count: it went with its satellite, which is counted once
  // as removed.
  EXPECT_EQ(c.TranspondersRemoved, 1u) << "11778 V";
  EXPECT_EQ(c.TranspondersChanged, 1u) << "11362 H at another rate";
}

}  // namespace
}  // namespace orbilog
