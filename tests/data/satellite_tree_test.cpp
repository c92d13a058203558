/*
 * Exercises the record factories, the model names and the two-level tree of satellites and their
 * transponders. Most tree tests start from a CountedTree, whose deletion handler counts released
 * nodes by kind, so a test can tell exactly what a deletion, a clear or a swap gave up. The last
 * test compares the two ways of getting from a node to its satellite.
 */
#include "data/satellite_tree.h"

#include <gtest/gtest.h>

#include <vector>

namespace orbilog {
namespace {

// A tree of `sats` satellites with `tps` transponders each, counting every
// node that the tree reports as deleted, by kind.
struct CountedTree {
  SatelliteTree tree;
  int satsDeleted = 0;
  int tpsDeleted = 0;

  CountedTree(int sats, int tps) {
    // The handler holds this, so a CountedTree must stay where it was built: a copied or moved one
    // would still count into the old object.
    tree.setDeletionHandler(
        [this](std::int32_t kind) { (kind == kSatelliteKind ? satsDeleted : tpsDeleted)++; });
    for (int s = 0; s < sats; ++s) {
      TSatRecord rec = NewSatRecord();
      rec.Name = "Sat" + std::to_string(s);
      SatNode& sat = tree.appendSatellite(rec);
      for (int t = 0; t < tps; ++t)
        tree.appendTransponder(sat, NewTpRecord());
    }
  }
};

TEST(RecordFactories, HaveTheirDefaults) {
  TSatRecord sat = NewSatRecord();
  EXPECT_EQ(sat.Kind, 0);
  EXPECT_EQ(sat.Name, "No Name");
  EXPECT_EQ(sat.LnbLow, 5150);
  EXPECT_EQ(sat.LnbHigh, 5150);
  // Only the three named fields are set on a plain record, so comparing it whole also covers the
  // fields not checked one by one above.
  TSatRecord zero;
  zero.Name = "No Name";
  zero.LnbLow = zero.LnbHigh = 5150;
  EXPECT_EQ(sat, zero) << "every other field is 0";

  TTpRecord tp = NewTpRecord();
  EXPECT_EQ(tp.Kind, 1);
  EXPECT_EQ(tp.Caption, "3000 V 1000");
  EXPECT_EQ(tp.Freq, 3000);
  EXPECT_EQ(tp.SymbolRate, 1000);
  EXPECT_EQ(tp.Polarity, 0);
}

// The casts pin the numbers 1 and 2 to their models, so reordering the enumerators fails here.
TEST(DeviceModel, IdsInFixedOrderAndExactCheck) {
  EXPECT_STREQ(ModelId(DeviceModel::RX2135S), "RX2135S");
  EXPECT_STREQ(ModelId(static_cast<DeviceModel>(1)), "RX4357S");
  EXPECT_STREQ(ModelId(static_cast<DeviceModel>(2)), "RX5173K");
  EXPECT_EQ(CheckModel("RX5173K"), DeviceModel::RX5173K);
  // Case, blanks and a TAB all count: the id must match to the character, and a mismatch gives an
  // empty optional.
  for (const char* bad : {"RX2135S ", " RX2135S", "rx2135s", "RX2135", "", "RX2135S\t"}) {
    EXPECT_FALSE(CheckModel(bad).has_value()) << "'" << bad << "'";
  }
}

TEST(SatelliteTree, AppendsInOrderAndCounts) {
  CountedTree t(3, 2);
  ASSERT_EQ(t.tree.satelliteCount(), 3u);
  EXPECT_EQ(t.tree.transponderCount(), 6u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(t.tree.satellite(i).text(), "Sat" + std::to_string(i));
    EXPECT_EQ(t.tree.satellite(i).row(), i);
    EXPECT_EQ(t.tree.satellite(i).Children.size(), 2u);
  }
}

TEST(SatelliteTree, DeletingSatelliteReleasesItsTranspondersAndRenumbers) {
  CountedTree t(3, 4);
  // Taken before the deletion, to show that the node itself stays put while its row drops from 2
  // to 1.
  SatNode* last = &t.tree.satellite(2);
  t.tree.deleteSatellite(1);
  EXPECT_EQ(t.satsDeleted, 1);
  EXPECT_EQ(t.tpsDeleted, 4);
  ASSERT_EQ(t.tree.satelliteCount(), 2u);
  EXPECT_EQ(&t.tree.satellite(1), last) << "satellite nodes keep their address";
  EXPECT_EQ(last->row(), 1u);
  EXPECT_EQ(last->text(), "Sat2");
}

TEST(SatelliteTree, DeletingTransponderReleasesOnlyIt) {
  CountedTree t(1, 3);
  SatNode& sat = t.tree.satellite(0);
  // Marks the last transponder, so that it can be recognised at index 1 once the middle one is
  // gone.
  sat.Children[2].Record.Caption = "third";
  t.tree.deleteTransponder(sat, 1);
  EXPECT_EQ(t.tpsDeleted, 1);
  EXPECT_EQ(t.satsDeleted, 0);
  ASSERT_EQ(sat.Children.size(), 2u);
  EXPECT_EQ(sat.Children[1].text(), "third");
}

// Two satellites with three transponders each make 2 + 6 = 8 reports; the sum staying at 8 shows
// that the second clear reported nothing.
TEST(SatelliteTree, ClearReleasesEveryNodeAndAnEmptyClearDoesNothing) {
  CountedTree t(2, 3);
  t.tree.clear();
  EXPECT_TRUE(t.tree.empty());
  EXPECT_EQ(t.satsDeleted, 2);
  EXPECT_EQ(t.tpsDeleted, 6);
  t.tree.clear();
  EXPECT_EQ(t.satsDeleted + t.tpsDeleted, 8);
}

TEST(SatelliteTree, SwapKeepsEachTreesDeletionHandler) {
  CountedTree t(1, 1);
  SatelliteTree other;
  other.appendSatellite(NewSatRecord());
  other.appendSatellite(NewSatRecord());
  // Only the nodes change places. The handler stays with t.tree, so clearing the other tree counts
  // nothing, and clearing t.tree counts the two satellites that came from it.
  t.tree.swapNodes(other);
  EXPECT_EQ(t.tree.satelliteCount(), 2u);
  other.clear();  // the old nodes, in a tree with no handler
  EXPECT_EQ(t.satsDeleted, 0);
  t.tree.clear();
  EXPECT_EQ(t.satsDeleted, 2);
}

TEST(SatelliteTree, FindingTheSatelliteByPositionAndByKindAgree) {
  CountedTree t(2, 2);
  SatNode* sat = &t.tree.satellite(1);
  // An index of -1 means the satellite itself, 0 and up one of its transponders.
  for (NodeRef node : {NodeRef{sat, -1}, NodeRef{sat, 0}, NodeRef{sat, 1}}) {
    EXPECT_EQ(SatelliteByPosition(node), sat);
    EXPECT_EQ(SatelliteByKind(node), sat);
  }
  EXPECT_EQ(SatelliteByPosition(NodeRef{}), nullptr);
  EXPECT_EQ(SatelliteByKind(NodeRef{}), nullptr);
  // A child whose record is not a transponder's is, by kind, its own
  // satellite; being a child, it has none.
  sat->Children[0].Record.Kind = kSatelliteKind;
  EXPECT_EQ(SatelliteByKind(NodeRef{sat, 0}), nullptr);
  EXPECT_EQ(SatelliteByPosition(NodeRef{sat, 0}), sat);
}

}  // namespace
}  // namespace orbilog
