// Moving, sorting and removing duplicates, through the window's commands:
// what each leaves, what it says, and when it is on.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "list/channel_list.h"
#include "ui/dialogs/find_box.h"
#include "ui/files/recent_lists.h"
#include "ui/list_commands_fixture.h"

namespace orbilog {
namespace {

using ArrangeTest = testing::ListCommandsTest;

// A duplicate repeats frequency, polarisation and symbol rate; another
// symbol rate at the same frequency is another transponder and stays.
TEST_F(ArrangeTest, RemovingDuplicatesKeepsTheFirstAndSaysHowMany) {
  // A holds five transponders, of which the last two repeat the first two; 1 V 2 stays because its
  // polarisation differs. B holds 1 H 2 twice and 1 H 4 once.
  openList(
      "RX2135S\r\nA\t9750\t10600\t19.2E\t0\t0\t0\t0\t0\t0\r\n\t1\t2\tH\r\n\t1\t3\tH\r\n"
      "\t1\t2\tV\r\n\t1\t2\tH\r\n\t1\t3\tH\r\nB\t9750\t10600\t19.2E\t0\t0\t0\t0\t0\t0\r\n"
      "\t1\t2\tH\r\n\t1\t2\tH\r\n\t1\t4\tH\r\n");
  auto captions = [this](std::size_t sat) {
    std::vector<std::string> all;
    for (const TpNode& tp : window->tree().satellite(sat).Children)
      all.push_back(tp.Record.Caption.str());
    return all;
  };
  click(at(0));
  trigger("actionRemoveDuplicates");
  prompts.expectOnly("2 duplicate transponders were removed.", "INFO", Icon::Information);
  EXPECT_EQ(captions(0), (std::vector<std::string>{"1 H 2", "1 H 3", "1 V 2"}));
  EXPECT_EQ(captions(1).size(), 3u) << "only the selected satellite";
  // A is already down to its three, so B's one duplicate is all that is left to remove.
  trigger("actionRemoveAllDuplicates");
  prompts.expectOnly("1 duplicate transponder was removed.", "INFO", Icon::Information);
  EXPECT_EQ(captions(1), (std::vector<std::string>{"1 H 2", "1 H 4"}));
  // A third run finds nothing, yet still reports its count; the undo stack must stay at the two
  // steps before it.
  trigger("actionRemoveAllDuplicates");
  prompts.expectOnly("0 duplicate transponders were removed.", "INFO", Icon::Information);
  EXPECT_EQ(window->undoStack().count(), 2) << "nothing removed, no step";
}

// Every satellite's duplicates go in one change of the model, which the
// view and the marks follow once: a list of thousands of satellites with
// hundreds of duplicates each is no longer quadratic. Undo puts each back
// at its row; views that point at kept transponders follow them.
TEST_F(ArrangeTest, RemovingDuplicatesEverywhereIsOneChangeThatUndoPutsBackExactly) {
  // The frequencies of each satellite's six transponders, less 10000, all
  // of one symbol rate.
  const int frequencies[3][6] = {{0, 0, 1, 1, 2, 2}, {0, 1, 0, 1, 0, 1}, {0, 1, 2, 3, 0, 1}};
  // With the table above the satellites keep 3, 2 and 4 of their six transponders, so 3 + 4 + 2 =
  // 9 go.
  std::string text = "RX2135S\r\n";
  for (int sat = 0; sat < 3; ++sat) {
    text += "S" + std::to_string(sat) + "\t9750\t10600\t19.2E\t0\t0\t0\t0\t0\t0\r\n";
    for (int tp = 0; tp < 6; ++tp)
      text += "\t" + std::to_string(10000 + frequencies[sat][tp]) + "\t4\tH\r\n";
  }
  openList(text);
  const std::string before = list();
  SatelliteModel& model = window->model();
  // Checks the model's signals and indexes as it changes and ends the test program at the first
  // that breaks the rules.
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  for (int sat = 0; sat < 3; ++sat)
    ui.TreeView1->expand(at(sat));
  // Rows 1, 3 and 5 of satellite 0 go, so the transponder at row 4 must end at row 2 and return to
  // 4 on undo.
  const QPersistentModelIndex kept(at(0, 4));  // 10002, after two duplicates
  const QPersistentModelIndex gone(at(0, 1));  // 10000 again
  QSignalSpy layouts(&model, &QAbstractItemModel::layoutChanged);
  QSignalSpy removals(&model, &QAbstractItemModel::rowsRemoved);
  trigger("actionRemoveAllDuplicates");
  prompts.expectOnly("9 duplicate transponders were removed.", "INFO", Icon::Information);
  // One layoutChanged stands for the nine removals; a rowsRemoved for each would make the view and
  // the marks do their work that many times.
  EXPECT_EQ(layouts.count(), 1);
  EXPECT_EQ(removals.count(), 0);
  EXPECT_EQ(window->tree().satellite(0).Children.size(), 3u);
  EXPECT_EQ(window->tree().satellite(1).Children.size(), 2u);
  EXPECT_EQ(window->tree().satellite(2).Children.size(), 4u);
  EXPECT_EQ(kept.row(), 2);
  EXPECT_EQ(kept.data().toString(), "10002 H 4");
  // A persistent index to a removed row must turn invalid, not slide on to the row that takes its
  // place.
  EXPECT_FALSE(gone.isValid());
  const std::string after = list();
  window->undoStack().undo();
  EXPECT_EQ(list(), before);
  EXPECT_EQ(kept.row(), 4);
  EXPECT_EQ(kept.data().toString(), "10002 H 4");
  window->undoStack().redo();
  EXPECT_EQ(list(), after);
  EXPECT_EQ(window->undoStack().count(), 1);
}

TEST_F(ArrangeTest, RemoveDuplicatesKeepsTheOpenSatellitesAndTheSelection) {
  // Both satellites lose their row 1, so the selected 12111 V moves from row 2 to row 1 while it
  // stays current.
  openList(
      "RX2135S\r\nA\t9750\t10600\t19.2E\t0\t0\t0\t0\t0\t0\r\n\t11362\t22000\tH\r\n"
      "\t11362\t22000\tH\r\n\t11494\t22000\tH\r\n"
      "B\t9750\t10600\t13.0E\t0\t0\t0\t0\t0\t0\r\n\t10719\t27500\tV\r\n"
      "\t10719\t27500\tV\r\n\t12111\t27500\tV\r\n");
  ui.TreeView1->expand(at(0));
  ui.TreeView1->expand(at(1));
  click(at(1, 2));
  trigger("actionRemoveAllDuplicates");
  prompts.expectOnly("2 duplicate transponders were removed.", "INFO", Icon::Information);
  EXPECT_TRUE(ui.TreeView1->isExpanded(at(0)));
  EXPECT_TRUE(ui.TreeView1->isExpanded(at(1)));
  EXPECT_EQ(current(), "12111 V 27500") << "the selection stays where it was";
  // The panel's frequency must still agree with the tree's selection after the rows have moved.
  EXPECT_EQ(ui.Edit7->text(), "12111");
  window->undoStack().undo();
  EXPECT_EQ(window->model().rowCount(at(1)), 3);
}

TEST_F(ArrangeTest, SortingIsStableAndRunsFromWestToEast) {
  // E13 and E13b share 13.0E, so their order shows that the sort is stable; the west positions
  // come before 0.0E, the farthest west first.
  openList(
      "RX2135S\r\nE13\t1\t2\t13.0E\t0\t0\t0\t0\t0\t0\r\nW30\t1\t2\t30.0W\t0\t0\t0\t0\t0\t0\r\n"
      "E0\t1\t2\t0.0E\t0\t0\t0\t0\t0\t0\r\n\t3\t9\tV\r\n\t3\t1\tH\r\n\t2\t5\tH\r\n\t3\t0\tH\r\n"
      "W0.8\t1\t2\t0.8W\t0\t0\t0\t0\t0\t0\r\nE13b\t1\t2\t13.0E\t0\t0\t0\t0\t0\t0\r\n");
  trigger("actionSortSatellites");
  std::string order;
  for (const auto& sat : window->tree())
    order += sat->text() + " ";
  EXPECT_EQ(order, "W30 W0.8 E0 E13 E13b ");
  // E0 stood third before the sort and does so after it, and is the one satellite here with
  // transponders.
  click(at(2));
  trigger("actionSortTransponders");
  std::string tps;
  for (const TpNode& tp : window->tree().satellite(2).Children)
    tps.append(tp.text()).append(",");
  EXPECT_EQ(tps, "2 H 5,3 V 9,3 H 0,3 H 1,") << "frequency, then polarity (V before H), then rate";
}

TEST_F(ArrangeTest, MoveUpAndDownAreOffWhereTheNodeCannotGo) {
  openList();
  QAction* up = window->findChild<QAction*>("actionMoveUp");
  QAction* down = window->findChild<QAction*>("actionMoveDown");
  EXPECT_FALSE(up->isEnabled()) << "nothing selected";
  // A transponder moves only within its satellite: the last one of the first satellite cannot go
  // down into the next, and a lone one has nowhere to go.
  const struct {
    QModelIndex node;
    bool up, down;
  } cases[] = {{at(0), false, true},
               {at(1), true, false},
               {at(0, 0), false, true},
               {at(0, 1), true, false},
               {at(1, 0), false, false}};
  for (const auto& c : cases) {
    click(c.node);
    EXPECT_EQ(up->isEnabled(), c.up) << c.node.data().toString().toStdString();
    EXPECT_EQ(down->isEnabled(), c.down) << c.node.data().toString().toStdString();
  }
  // A mouse press makes the row current before it selects it.
  showActive();
  for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
    // Starting from the first row each time makes the press change the row; otherwise the second
    // button would find it selected already.
    click(at(0));
    QTest::mouseClick(ui.TreeView1->viewport(), button, {},
                      ui.TreeView1->visualRect(at(1)).center());
    EXPECT_TRUE(up->isEnabled()) << button;
    EXPECT_FALSE(down->isEnabled()) << button;
  }
  click(at(0));
  // The enabled state must follow the move itself: no click comes between it and the checks.
  down->trigger();  // Astra goes last, and stays selected
  EXPECT_EQ(at(1).data().toString(), "Astra");
  EXPECT_TRUE(up->isEnabled());
  EXPECT_FALSE(down->isEnabled());
}

}  // namespace

}  // namespace orbilog
