#include "satellite_model.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace orbilog {
namespace {

TEST(SatelliteModel, StaysConsistentThroughAppendDeleteAndClear) {
  SatelliteTree tree;
  SatelliteModel model(tree);
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);

  SatNode& a = model.appendSatellite("A", NewSatRecord());
  SatNode& b = model.appendSatellite("B", NewSatRecord());
  for (int i = 0; i < 3; ++i)
    model.appendTransponder(a, "a" + std::to_string(i), NewTpRecord());
  model.appendTransponder(b, "b0", NewTpRecord());
  ASSERT_EQ(model.rowCount(), 2);
  QModelIndex ai = model.index(0, 0);
  EXPECT_EQ(model.rowCount(ai), 3);
  EXPECT_EQ(model.index(2, 0, ai).data().toString(), "a2");
  EXPECT_EQ(model.parent(model.index(2, 0, ai)), ai);
  EXPECT_FALSE(model.flags(ai) & Qt::ItemIsEditable);

  model.deleteNode(NodeRef{&a, 1});
  EXPECT_EQ(model.index(1, 0, ai).data().toString(), "a2");
  model.setText(NodeRef{&b, 0}, "renamed");
  model.deleteNode(NodeRef{&a, -1});
  ASSERT_EQ(model.rowCount(), 1);
  QModelIndex bi = model.index(0, 0);
  EXPECT_EQ(bi.data().toString(), "B");
  EXPECT_EQ(model.index(0, 0, bi).data().toString(), "renamed");
  EXPECT_EQ(model.node(model.index(0, 0, bi)), (NodeRef{&b, 0}));
  EXPECT_EQ(model.indexOf(NodeRef{&b, 0}), model.index(0, 0, bi));

  SatelliteTree other;
  other.appendSatellite("X", NewSatRecord());
  model.replaceNodes(other);
  EXPECT_EQ(model.index(0, 0).data().toString(), "X");
  model.clear();
  EXPECT_EQ(model.rowCount(), 0);
  EXPECT_TRUE(tree.empty());
}

TEST(SatelliteModel, TellsViewsOfEveryChange) {
  SatelliteTree tree;
  SatelliteModel model(tree);
  QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
  QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  SatNode& a = model.appendSatellite("A", NewSatRecord());
  model.appendTransponder(a, "t", NewTpRecord());
  model.setText(NodeRef{&a, -1}, "A2");
  model.deleteNode(NodeRef{&a, 0});
  EXPECT_EQ(inserted.count(), 2);
  EXPECT_EQ(removed.count(), 1);
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(model.index(0, 0).data().toString(), "A2");
}

}  // namespace
}  // namespace orbilog
