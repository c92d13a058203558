/*
 * Drives a SatelliteModel through appends, edits, deletions and a replacement, and reads the
 * results back through the item-model interface. One test checks rows, parents and node
 * references, the other counts the signals that views depend on.
 */
#include "satellite_model.h"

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
  // Fatal aborts the run at the first broken model rule. Declared after the model, the tester is
  // destroyed before it.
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

  // Child 1 is a1, so a2 moves up from row 2 to row 1.
  model.deleteNode(NodeRef{&a, 1});
  EXPECT_EQ(model.index(1, 0, ai).data().toString(), "a2");
  model.setRecord(NodeRef{&b, 0}, Tp("renamed"));
  // Child -1 means the satellite itself. B then moves to row 0, so its index is fetched anew
  // instead of reusing ai.
  model.deleteNode(NodeRef{&a, -1});
  ASSERT_EQ(model.rowCount(), 1);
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
  // The model works on the tree it was given, so clearing the model empties that too.
  EXPECT_TRUE(tree.empty());
}

TEST(SatelliteModel, TellsViewsOfEveryChange) {
  SatelliteTree tree;
  SatelliteModel model(tree);
  QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
  QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  SatNode& a = model.appendSatellite(Sat("A"));
  model.appendTransponder(a, Tp("t"));
  model.setRecord(a, Sat("A2"));
  model.deleteNode(NodeRef{&a, 0});
  // One insertion for the satellite and one for the transponder; setRecord must report a change,
  // not a removal and an insertion.
  EXPECT_EQ(inserted.count(), 2);
  EXPECT_EQ(removed.count(), 1);
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(model.index(0, 0).data().toString(), "A2");
}

}  // namespace
}  // namespace orbilog
