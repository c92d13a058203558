/*
 * Edits a satellite tree through its Qt model, with satellites as top rows and transponders as
 * their children, and checks what a view would then read. The model works on the tree it is given,
 * so an edit through the model shows in the tree too. Two tests let Qt's model tester watch along,
 * and the other counts signals. Within a test each step starts from the rows the last one left, so
 * their order matters.
 */
#include "ui/model/satellite_model.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace orbilog {
namespace {

TSatRecord Sat(const char* name) {
  TSatRecord r = NewSatRecord();
  r.Name = name;
  return r;
}

TTpRecord Tp(std::string caption) {
  TTpRecord r = NewTpRecord();
  r.Caption = std::move(caption);
  return r;
}

TEST(SatelliteModel, StaysConsistentThroughAppendDeleteAndClear) {
  SatelliteTree tree;
  SatelliteModel model(tree);
  // Attached before the first edit, so it checks the model at each signal; Fatal ends the program
  // at the first inconsistency.
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);

  SatNode& a = model.appendSatellite(Sat("A"));
  SatNode& b = model.appendSatellite(Sat("B"));
  for (int i = 0; i < 3; ++i)
    model.appendTransponder(a, Tp("a" + std::to_string(i)));
  model.appendTransponder(b, Tp("b0"));
  ASSERT_EQ(model.rowCount(), 2);
  QModelIndex ai = model.index(0, 0);
  EXPECT_EQ(model.rowCount(ai), 3);
  EXPECT_EQ(model.index(2, 0, ai).data().toString(), "a2");
  EXPECT_EQ(model.parent(model.index(2, 0, ai)), ai);
  EXPECT_FALSE(model.flags(ai) & Qt::ItemIsEditable);

  // A NodeRef pairs a satellite with a transponder's row, and -1 means the satellite itself.
  // Without row 1, a2 moves up from row 2.
  model.deleteNode(NodeRef{&a, 1});
  EXPECT_EQ(model.index(1, 0, ai).data().toString(), "a2");
  model.setRecord(NodeRef{&b, 0}, Tp("renamed"));
  model.deleteNode(NodeRef{&a, -1});
  ASSERT_EQ(model.rowCount(), 1);
  // With A gone, B moves from row 1 to 0, so ai is stale and a new index is fetched. The reference
  // b still holds.
  QModelIndex bi = model.index(0, 0);
  EXPECT_EQ(bi.data().toString(), "B");
  EXPECT_EQ(model.index(0, 0, bi).data().toString(), "renamed");
  EXPECT_EQ(model.node(model.index(0, 0, bi)), (NodeRef{&b, 0}));
  EXPECT_EQ(model.indexOf(NodeRef{&b, 0}), model.index(0, 0, bi));

  SatelliteTree other;
  other.appendSatellite(Sat("X"));
  model.replaceNodes(other);
  EXPECT_EQ(model.index(0, 0).data().toString(), "X");
  model.clear();
  EXPECT_EQ(model.rowCount(), 0);
  EXPECT_TRUE(tree.empty());
}

TEST(SatelliteModel, TellsViewsOfEveryChange) {
  SatelliteTree tree;
  SatelliteModel model(tree);
  // The spies must exist before the first append to count it: one satellite and one transponder
  // make two inserts.
  QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
  QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  SatNode& a = model.appendSatellite(Sat("A"));
  model.appendTransponder(a, Tp("t"));
  model.setRecord(a, Sat("A2"));
  model.deleteNode(NodeRef{&a, 0});
  EXPECT_EQ(inserted.count(), 2);
  EXPECT_EQ(removed.count(), 1);
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(model.index(0, 0).data().toString(), "A2");
}

TEST(SatelliteModel, StaysConsistentThroughTakesMovesAndReorders) {
  SatelliteTree tree;
  SatelliteModel model(tree);
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  for (const char* name : {"A", "B", "C", "D"}) {
    SatNode& sat = model.appendSatellite(Sat(name));
    for (int i = 0; i < 3; ++i)
      model.appendTransponder(sat, Tp(std::string(name) + std::to_string(i)));
  }
  auto names = [&] {
    std::string all;
    for (const auto& sat : tree) {
      all += sat->text() + ":";
      for (const TpNode& tp : sat->Children)
        all.append(tp.text()).append(" ");
    }
    return all;
  };
  // Persistent indexes are needed here, as a plain QModelIndex is not updated when rows move.
  QPersistentModelIndex followC = model.index(2, 0);
  QPersistentModelIndex followB1 = model.index(1, 0, model.index(1, 0));

  // A B C D becomes B C D A. A move's target is the row it ends on: 0 to 2 gives C D B A, and 2 to
  // 0 restores B C D A.
  std::unique_ptr<SatNode> a = model.takeSatellite(0);
  model.insertSatellite(3, std::move(a));
  model.moveSatellite(0, 2);  // B to the end but one
  model.moveSatellite(2, 0);
  model.moveTransponder(tree.satellite(0), 1, tree.satellite(0), 2);
  // B1 is at row 2 after the move above, and now changes parent to D.
  model.moveTransponder(tree.satellite(0), 2, tree.satellite(2), 0);
  EXPECT_EQ(followB1.data().toString(), "B1") << "a moved row is followed";
  EXPECT_EQ(model.parent(followB1).data().toString(), "D");
  TpNode tp = model.takeTransponder(tree.satellite(2), 0);
  model.insertTransponder(tree.satellite(1), 3, std::move(tp));
  EXPECT_EQ(names(), "B:B0 B2 C:C0 C1 C2 B1 D:D0 D1 D2 A:A0 A1 A2 ");
  EXPECT_EQ(followC.data().toString(), "C");

  QPersistentModelIndex followC2 = model.index(2, 0, model.index(1, 0));
  // Both orders are full reversals: B C D A becomes A D C B, then C's C0 C1 C2 B1 becomes B1 C2 C1
  // C0.
  model.reorderSatellites({3, 2, 1, 0});
  model.reorderTransponders(tree.satellite(2), {3, 2, 1, 0});
  EXPECT_EQ(names(), "A:A0 A1 A2 D:D0 D1 D2 C:B1 C2 C1 C0 B:B0 B2 ");
  EXPECT_EQ(followC.row(), 2);
  EXPECT_EQ(followC2.data().toString(), "C2");
  EXPECT_EQ(followC2.row(), 1);
  EXPECT_EQ(model.parent(followC2), model.index(2, 0));
}

}  // namespace
}  // namespace orbilog
