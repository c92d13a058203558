/*
 * Tests dragging satellites and transponders between two windows by handing the mime data of one
 * model straight to the drop method of the other, with no mouse involved. The first window holds
 * the stock list and is the source; the second holds a list of its own and takes the drops. The
 * last test stays in one window and rewrites the origin stored in the drag, to tell a move from a
 * copy.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>
#include <QMimeData>
#include <memory>

#include "list/channel_list.h"
#include "ui/window_fixture.h"

namespace orbilog {
namespace {

using testing::ScriptedPrompts;
using testing::WindowTest;

// Hot Bird has one transponder and Eutelsat none, and the counts after a drop rest on that. The
// text must also be exactly what FormatChannelList writes, since the tests compare the two.
const std::string kListB =
    "RX2135S\r\n"
    "Hot Bird\t9750\t10600\t13.0E\t1\t0\t0\t0\t0\t0\r\n"
    "\t10719\t27500\tV\r\n"
    "Eutelsat\t9750\t10600\t7.0E\t1\t0\t0\t0\t0\t0\r\n"
    "\r\n";

// A second window beside the fixture's, as a second Orbilog would be.
class WindowDragTest : public WindowTest {
 protected:
  // Declared before the window, which takes its address: members are built in this order and
  // destroyed in reverse, so the prompts outlive the window.
  ScriptedPrompts otherPrompts;
  std::unique_ptr<TForm1> other = std::make_unique<TForm1>(&otherPrompts);

  void SetUp() override {
    openList();
    otherPrompts.files.push_back(QString::fromStdString(put("b.obw", kListB)));
    other->ui().Button2->click();
    ASSERT_TRUE(otherPrompts.shown.empty());
  }
  // mimeData returns a new object that the caller owns.
  std::unique_ptr<QMimeData> drag(const QModelIndex& node) {
    return std::unique_ptr<QMimeData>(window->model().mimeData({node}));
  }
  QModelIndex there(int sat, int tp = -1) {
    QModelIndex s = other->model().index(sat, 0);
    return tp < 0 ? s : other->model().index(tp, 0, s);
  }
  // Offers a move, as a drag may, though the source is expected to keep its node. A row of -1 is
  // Qt's way to say "onto the parent" and not between two rows.
  bool drop(const QMimeData& data, int row, const QModelIndex& parent) {
    return other->model().dropMimeData(&data, Qt::MoveAction, row, 0, parent);
  }
  std::string list(TForm1& w) { return FormatChannelList(w.tree(), w.deviceModel()); }
};

TEST_F(WindowDragTest, ASatelliteDroppedInAnotherWindowIsCopiedThere) {
  auto data = drag(at(0));
  EXPECT_EQ(data->text().toStdString(), FormatSatelliteLines(window->tree().satellite(0)))
      << "a text editor takes the lines";
  ASSERT_TRUE(drop(*data, 1, {}));
  ASSERT_EQ(other->tree().satelliteCount(), 3u);
  EXPECT_EQ(FormatSatelliteLines(other->tree().satellite(1)),
            FormatSatelliteLines(window->tree().satellite(0)));
  EXPECT_EQ(list(*window), testing::kListA) << "the source keeps its satellite";
  EXPECT_EQ(other->ui().TreeView1->currentIndex(), there(1));
  EXPECT_EQ(other->ui().Edit1->text(), "Astra");
  EXPECT_TRUE(other->isModified());
  other->undoStack().undo();
  EXPECT_EQ(list(*other), kListB) << "one step";
  // The undo left two satellites, so the same data dropped again at the end lands at row 2.
  ASSERT_TRUE(drop(*data, -1, {}));
  EXPECT_EQ(other->tree().satellite(2).Record.Name, "Astra") << "at the end";
  otherPrompts.expectNone();
}

TEST_F(WindowDragTest, ATransponderGoesUnderTheSatelliteItIsDroppedOn) {
  auto data = drag(at(0, 1));  // 11778 V 27500
  ASSERT_TRUE(drop(*data, 0, there(0)));
  ASSERT_EQ(other->tree().satellite(0).Children.size(), 2u);
  EXPECT_EQ(other->tree().satellite(0).Children[0].Record.Freq, 11778);
  EXPECT_EQ(other->ui().TreeView1->currentIndex(), there(0, 0));
  ASSERT_TRUE(drop(*data, -1, there(1)));
  ASSERT_EQ(other->tree().satellite(1).Children.size(), 1u);
  EXPECT_TRUE(other->ui().TreeView1->isExpanded(there(1))) << "the dropped one in view";
  EXPECT_EQ(other->ui().TreeView1->currentIndex(), there(1, 0));
}

TEST_F(WindowDragTest, DropsThatMakeNoSenseOrHaveNoListAreRefused) {
  auto satellite = drag(at(1));
  auto transponder = drag(at(0, 0));
  EXPECT_FALSE(drop(*satellite, -1, there(0))) << "into a satellite";
  EXPECT_FALSE(drop(*transponder, 1, {})) << "among the satellites";
  EXPECT_FALSE(drop(*transponder, -1, there(0, 0))) << "onto a transponder";
  // One check covers the three refusals above: none of them may have changed the list on its way
  // to returning false.
  EXPECT_EQ(list(*other), kListB);
  TForm1 empty(&otherPrompts);
  EXPECT_FALSE(empty.model().dropMimeData(satellite.get(), Qt::MoveAction, 0, 0, {}))
      << "no list to take it yet";
  EXPECT_EQ(empty.model().rowCount(), 0);
}

// A drag is known as the window's own by its process as well as its model:
// another process may hold its model at the same address, and its drag is
// then a copy, never a move of whatever node is at those rows here.
TEST_F(WindowDragTest, ADragFromAnotherProcessIsACopyEvenAtTheSameAddress) {
  auto own = drag(at(1));
  QDataStream in(own->data("application/x-orbilog-node-place"));
  // QDataStream stores no types, so these variables must match the written ones in width and
  // order, or the values read are shifted.
  qint64 process = 0;
  quintptr model = 0;
  qint64 satRow = 0;
  qint32 tpRow = 0;
  in >> process >> model >> satRow >> tpRow;
  ASSERT_EQ(process, QCoreApplication::applicationPid());
  QByteArray place;
  QDataStream out(&place, QIODevice::WriteOnly);
  out << process + 1 << model << satRow << tpRow;
  own->setData("application/x-orbilog-node-place", place);
  // A move would leave two satellites, Thor and Astra. A copy to row 0 gives Thor, Astra, Thor.
  ASSERT_TRUE(window->model().dropMimeData(own.get(), Qt::MoveAction, 0, 0, {}));
  ASSERT_EQ(window->tree().satelliteCount(), 3u);
  EXPECT_EQ(window->tree().satellite(0).Record.Name, "Thor");
  EXPECT_EQ(window->tree().satellite(2).Record.Name, "Thor") << "copied, not moved";
}

}  // namespace
}  // namespace orbilog
