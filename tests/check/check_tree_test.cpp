// The entry points: order and rows of findings over a tree, the per-
// satellite check the window uses, the code set, and the Convert summary.
#include <gtest/gtest.h>

#include "check/check.h"
#include "check/convert_loss.h"
#include "check_support.h"

namespace orbilog::check {
namespace {

using testing::AddCleanSatellite;
using testing::Described;
using Lines = std::vector<std::string>;

// Three satellites; the first and last have faults, the middle none, and
// every satellite has a transponder 11362 H (no duplicate across them).
SatelliteTree FaultyTree() {
  // Gives six findings under RX2135S: three kinds on the first satellite's row and its second
  // transponder, and two on the last satellite. The tests below rely on that number and order.
  SatelliteTree tree;
  // The name has 20 bytes, three more than the image holds on this model.
  SatNode& first = AddCleanSatellite(tree, "First satellite name");
  // 200.0 degrees is beyond 180.0 but fits into 15 bits, so it gives position and no image-value.
  first.Record.Longitude = 2000;
  // Gives two findings on one row: 500 kS/s is too low, and 11362 H is already there with 22000.
  tree.appendTransponder(first, {kTransponderKind, "", 11362, 500, 1});
  AddCleanSatellite(tree, "Middle");
  SatNode& last = AddCleanSatellite(tree, "Last");
  // 70000 - 65536 = 4464 is what the image's word would keep.
  last.Record.CenterFreq = 70000;
  // Above the tuner's 45000 but below 65536, so this is a symbol-rate finding only.
  last.Children[0].Record.SymbolRate = 50000;
  return tree;
}

// A satellite's own findings, at row -1, come before those of its transponders, and the middle
// satellite leaves no line at all.
TEST(CheckTree, ReportsInNodeOrderWithEachNodesRows) {
  SatelliteTree tree = FaultyTree();
  EXPECT_EQ(Described(CheckTree(tree, DeviceModel::RX2135S)),
            (Lines{"0/-1 position: Longitude 200.0 is outside 0.0-180.0 degrees",
                   "0/-1 image-name: Name 'First satellite name' is longer than the image's 17 "
                   "bytes and is cut to 'First satellite n'",
                   "0/1 symbol-rate: Symbol rate 500 kS/s is outside the tuner's 1000-45000 kS/s",
                   "0/1 same-frequency: Frequency 11362 MHz H is already on this satellite "
                   "with symbol rate 22000 kS/s; only one of them will lock",
                   "2/-1 image-value: Center Freq 70000 is stored as 4464",
                   "2/0 symbol-rate: Symbol rate 50000 kS/s is outside the tuner's 1000-45000 "
                   "kS/s"}));
}

// The row in a finding is the satellite's present place in the tree, which the caller does not
// pass in.
TEST(CheckSatellite, GivesOneSatellitesFindingsAtItsRow) {
  SatelliteTree tree = FaultyTree();
  // The middle satellite has the same 11362 H as its neighbours, and that must not count against
  // it.
  EXPECT_EQ(Described(CheckSatellite(tree.satellite(1), DeviceModel::RX2135S)), Lines{});
  // After the first satellite goes, the last one stands at row 1.
  tree.deleteSatellite(0);
  EXPECT_EQ(Described(CheckSatellite(tree.satellite(1), DeviceModel::RX2135S)),
            (Lines{"1/-1 image-value: Center Freq 70000 is stored as 4464",
                   "1/0 symbol-rate: Symbol rate 50000 kS/s is outside the tuner's 1000-45000 "
                   "kS/s"}));
}

TEST(Checker, ReusedAcrossSatellitesForgetsTheTranspondersOfTheLast) {
  // Big has every frequency at two symbol rates, so that what Small holds
  // is in both of the checker's tables if they were not emptied.
  SatelliteTree tree;
  // Fills 11000 to 11499 MHz V, each at 22000 and at 27500.
  SatNode& big = AddCleanSatellite(tree, "Big");
  for (int i = 0; i < 500; ++i) {
    tree.appendTransponder(big, {kTransponderKind, "", 11000 + i, 22000, 0});
    tree.appendTransponder(big, {kTransponderKind, "", 11000 + i, 27500, 0});
  }
  // Row 0 is the clean transponder and the next four are rows 1 to 4. Only row 4 repeats one of
  // its own satellite, namely row 2; rows 2 and 3 match only transponders of Big.
  SatNode& small = AddCleanSatellite(tree, "Small");
  tree.appendTransponder(small, {kTransponderKind, "", 10900, 22000, 0});
  tree.appendTransponder(small, {kTransponderKind, "", 11000, 22000, 0});
  tree.appendTransponder(small, {kTransponderKind, "", 11000, 27500, 0});
  tree.appendTransponder(small, {kTransponderKind, "", 11000, 22000, 0});
  // One checker serves all rounds. It is asked for duplicates alone, as Big would otherwise add
  // 500 same-frequency findings.
  Checker checker(DeviceModel::RX2135S, CodeSet().with(CheckCode::Duplicate));
  std::vector<Finding> findings;
  // From the second round on, Big is checked right after Small, so what is left over would show in
  // that direction too.
  for (int round = 0; round < 3; ++round) {
    findings.clear();
    checker.checkTree(tree, findings);
    EXPECT_EQ(Described(findings),
              Lines{"1/4 duplicate: Frequency 11000 MHz V with symbol rate 22000 kS/s is already "
                    "on this satellite"})
        << "round " << round;
  }
}

// Image() keeps the two findings about what the image loses and drops the tuner's and the
// position's.
TEST(CodeSet, RunsOnlyTheChecksAsked) {
  SatelliteTree tree = FaultyTree();
  EXPECT_EQ(Described(CheckTree(tree, DeviceModel::RX2135S, CodeSet::Image())),
            (Lines{"0/-1 image-name: Name 'First satellite name' is longer than the image's 17 "
                   "bytes and is cut to 'First satellite n'",
                   "2/-1 image-value: Center Freq 70000 is stored as 4464"}));
  // Of the six findings two are symbol-rate and one is position, which leaves image-name,
  // same-frequency and image-value.
  CodeSet some = CodeSet::All().without(CheckCode::SymbolRate).without(CheckCode::Position);
  EXPECT_EQ(CheckTree(tree, DeviceModel::RX2135S, some).size(), 3u);
  EXPECT_TRUE(CheckTree(tree, DeviceModel::RX2135S, CodeSet()).empty());
}

// Walks the codes as numbers from 0 up to the count, so their values must stay without gaps. A new
// code without a name of its own fails here.
TEST(CodeNames, EveryCodeReadsBackFromItsName) {
  for (int i = 0; i < kCheckCodeCount; ++i) {
    auto code = static_cast<CheckCode>(i);
    EXPECT_EQ(CodeByName(CodeName(code)), code) << i;
  }
  // The names use hyphens; a near miss or an empty text gives no code instead of a default.
  EXPECT_EQ(CodeByName("if_range"), std::nullopt);
  EXPECT_EQ(CodeByName(""), std::nullopt);
}

TEST(ConvertLoss, SumsOnlyTheImageFindings) {
  SatelliteTree tree = FaultyTree();
  // One clean transponder and 299 more make 300, which is 108 beyond the 192 that the image holds.
  SatNode& crowded = AddCleanSatellite(tree, "Crowded");
  for (int i = 1; i < 300; ++i)
    tree.appendTransponder(crowded, {kTransponderKind, "", 10700 + i, 22000, 0});
  // Exactly 192, so this satellite adds nothing to the sum.
  SatNode& full = AddCleanSatellite(tree, "Full");
  for (int i = 1; i < 192; ++i)
    tree.appendTransponder(full, {kTransponderKind, "", 10700 + i, 22000, 0});
  ConvertLoss loss = SumConvertLoss(CheckTree(tree, DeviceModel::RX2135S));
  // One value from Center Freq 70000, 108 transponders from Crowded and one name from the first
  // satellite. The symbol rates, the position and the repeated frequency do not count, as they
  // lose nothing in the image.
  EXPECT_EQ(loss, (ConvertLoss{1, 108, 1}));
  EXPECT_FALSE(SumConvertLoss({}).any());
}

// A count of 0 drops its part of the sentence, and all three at 0 give an empty text. Noun and
// verb both follow the count.
TEST(ConvertLoss, WordsEachCountSingularOrPlural) {
  struct {
    ConvertLoss loss;
    const char* text;
  } cases[] = {
      {{0, 0, 0}, ""},
      {{2, 108, 1},
       "2 values do not fit, 108 transponders beyond 192 are left out, 1 name is cut."},
      {{1, 1, 2}, "1 value does not fit, 1 transponder beyond 192 is left out, 2 names are cut."},
      {{0, 0, 3}, "3 names are cut."},
      {{0, 5, 0}, "5 transponders beyond 192 are left out."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DescribeConvertLoss(c.loss), c.text);
  EXPECT_EQ(ConvertAnywayQuestion({2, 108, 1}),
            "2 values do not fit, 108 transponders beyond 192 are left out, 1 name is cut. "
            "Convert anyway?");
}

}  // namespace
}  // namespace orbilog::check
