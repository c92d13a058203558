// Every kind of step, done, undone and redone: the list written after undo
// is byte for byte the one before, after redo the one after, and the node
// the step changed is selected each time.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

#include "list/channel_list.h"
#include "ui/window_fixture.h"

namespace orbilog {
namespace {

using testing::WindowTest;

// Astra has 11362 H at two symbol rates and a duplicate of the second, and
// its transponders out of order.
const std::string kList =
    "RX2135S\r\n"
    "Astra\t9750\t10600\t19.2E\t1\t2\t3\t16\t7\t1210\r\n"
    "\t11778\t27500\tV\r\n"
    "\t11362\t22000\tH\r\n"
    "\t11362\t27500\tH\r\n"
    "\t11362\t27500\tH\r\n"
    "Thor\t9750\t10600\t0.8W\t0\t0\t1\t0\t0\t0\r\n"
    "\t10872\t25000\tH\r\n"
    "Hispasat\t9750\t10600\t30.0W\t0\t0\t1\t0\t0\t0\r\n"
    "\r\n";

// Adds to the window fixture what a step needs to act and what a test needs to look at the result.
// The using declarations make inherited members public, because the lambdas in kSteps are not
// members of the class and could not reach them otherwise.
class UndoTest : public WindowTest {
 public:
  // The steps of the table below act through these.
  using WindowTest::at;
  using WindowTest::click;
  using WindowTest::prompts;
  using WindowTest::ui;

  std::string list() { return FormatChannelList(window->tree(), window->deviceModel()); }
  QString current() { return ui.TreeView1->currentIndex().data().toString(); }
  // The satellite panel shows the current node's satellite.
  void expectPanelsFollow(const char* when) {
    // The tree has two levels: an index with a valid parent is a transponder and its parent the
    // satellite, while one without is the satellite itself.
    QModelIndex index = ui.TreeView1->currentIndex();
    QModelIndex sat = index.parent().isValid() ? index.parent() : index;
    EXPECT_EQ(ui.Edit1->text(), sat.data().toString()) << when;
  }
  // A failed ASSERT leaves only this helper, not the test that called it. In a step the missing
  // change is then caught by the comparison of the list before and after.
  void trigger(const char* action) {
    QAction* a = window->findChild<QAction*>(action);
    ASSERT_NE(a, nullptr) << action;
    a->trigger();
  }
  // Plays a drag without a mouse, by handing the model its own mime data. No view takes part, so
  // nothing else removes the dragged row: the drop itself has to do the whole move, and as one
  // step. A row of -1 with an invalid parent means the end of the top level. mimeData() hands over
  // ownership, hence the unique_ptr.
  void drop(const QModelIndex& node, const QModelIndex& parent, int row) {
    std::unique_ptr<QMimeData> data(window->model().mimeData({node}));
    ASSERT_TRUE(window->model().canDropMimeData(data.get(), Qt::MoveAction, row, 0, parent));
    ASSERT_TRUE(window->model().dropMimeData(data.get(), Qt::MoveAction, row, 0, parent));
  }
};

// One row of the table. act must push exactly one step; stepText is what follows "Undo " in the
// menu, and the last two fields are the text of the current node after undo and after redo. They
// differ where the step renames, adds or removes a node.
struct StepCase {
  const char* name;
  std::function<void(UndoTest&)> act;
  const char* stepText;
  const char* selectedAfterUndo;
  const char* selectedAfterRedo;
};

class StepTest : public UndoTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(StepTest, UndoAndRedoPutBackTheListAndSelectWhatChanged) {
  const StepCase& c = GetParam();
  openList(kList);
  const std::string before = list();
  c.act(*this);
  // Some steps ask before they act, as the deletes do. Dropping those prompts here makes the last
  // check speak only of undo and redo, which must not ask anything.
  prompts.shown.clear();
  const std::string after = list();
  ASSERT_NE(after, before) << "the step changed nothing";
  ASSERT_EQ(window->undoStack().count(), 1) << "one step";
  EXPECT_EQ(window->findChild<QAction*>("actionUndo")->text().toStdString(),
            std::string("Undo ") + c.stepText);
  // The second round starts from a redone state and not from the first doing, so it catches a redo
  // that leaves the step unable to be undone again.
  for (int round = 0; round < 2; ++round) {
    window->undoStack().undo();
    EXPECT_EQ(list(), before) << "undo " << round;
    EXPECT_EQ(current().toStdString(), c.selectedAfterUndo) << "undo " << round;
    expectPanelsFollow("undo");
    EXPECT_FALSE(window->isModified());
    window->undoStack().redo();
    EXPECT_EQ(list(), after) << "redo " << round;
    EXPECT_EQ(current().toStdString(), c.selectedAfterRedo) << "redo " << round;
    expectPanelsFollow("redo");
    EXPECT_TRUE(window->isModified());
  }
  prompts.expectNone();
}

void Paste(const QString& text) {
  QApplication::clipboard()->setText(text);
}

// Indexes count from zero: at(1) is Thor, at(0, 1) is Astra's 11362 H 22000. Each step starts from
// a freshly opened kList, so no entry depends on the one before it.
const StepCase kSteps[] = {
    {"UpdateSat",
     [](UndoTest& t) {
       t.click(t.at(0));
       t.ui.Edit1->setText("Astra 19.2E");
       t.ui.Button4->click();
     },
     "Update Astra 19.2E", "Astra", "Astra 19.2E"},
    {"UpdateTp",
     [](UndoTest& t) {
       t.click(t.at(1, 0));
       t.ui.Edit7->setText("10873");
       t.ui.Button5->click();
     },
     "Update 10873 H 25000", "10872 H 25000", "10873 H 25000"},
    {"AddSat", [](UndoTest& t) { t.ui.Button6->click(); }, "Add Sat", "Hispasat", "No Name"},
    {"AddTp",
     [](UndoTest& t) {
       t.click(t.at(1));
       t.ui.Button7->click();
     },
     "Add TP", "10872 H 25000", "3000 V 1000"},
    {"DelSat",
     [](UndoTest& t) {
       // Thor is row 1 of three. Once it is gone Hispasat moves up into that row, and so it is the
       // one selected after redo.
       t.click(t.at(1));
       t.prompts.answers = {Answer::Yes};
       t.ui.Button8->click();
     },
     "Del Sat Thor", "Thor", "Hispasat"},
    {"DelTp",
     [](UndoTest& t) {
       // The same rule among transponders: 11362 H 27500 moves up into the row of the deleted
       // 11362 H 22000.
       t.click(t.at(0, 1));
       t.prompts.answers = {Answer::Yes};
       t.ui.Button9->click();
     },
     "Del TP 11362 H 22000", "11362 H 22000", "11362 H 27500"},
    {"MoveSatUp",
     [](UndoTest& t) {
       t.click(t.at(1));
       t.trigger("actionMoveUp");
     },
     "Move Thor", "Thor", "Thor"},
    {"MoveTpDown",
     [](UndoTest& t) {
       t.click(t.at(0, 0));
       t.trigger("actionMoveDown");
     },
     "Move 11778 V 27500", "11778 V 27500", "11778 V 27500"},
    {"DragTpIntoOtherSat",
     [](UndoTest& t) {
       t.click(t.at(0, 0));
       t.drop(t.at(0, 0), t.at(1), 0);
     },
     "Move 11778 V 27500", "11778 V 27500", "11778 V 27500"},
    {"DragSatToEnd",
     [](UndoTest& t) {
       t.click(t.at(0));
       t.drop(t.at(0), QModelIndex(), -1);
     },
     "Move Astra", "Astra", "Astra"},
    {"CutSat",
     [](UndoTest& t) {
       t.click(t.at(0));
       t.trigger("actionCut");
     },
     "Cut Astra", "Astra", "Thor"},
    {"PasteTreeForm",
     [](UndoTest& t) {
       // The click is on a transponder, so the pasted lines go in as transponders. Both make one
       // step, and the last of them ends up selected.
       t.click(t.at(1, 0));
       Paste("11000 V 27500\n12000 H 30000\n");
       t.trigger("actionPaste");
     },
     "Paste", "10872 H 25000", "12000 H 30000"},
    {"SortTransponders",
     [](UndoTest& t) {
       t.click(t.at(0));
       t.trigger("actionSortTransponders");
     },
     "Sort Transponders of Astra", "Astra", "Astra"},
    {"SortSatellites",
     [](UndoTest& t) {
       // kList runs 19.2E, 0.8W, 30.0W, and sorting has to change that order, or the test stops at
       // its check that the step changed something.
       t.click(t.at(0));
       t.trigger("actionSortSatellites");
     },
     "Sort Satellites by Position", "Astra", "Astra"},
    {"RemoveDuplicates",
     [](UndoTest& t) {
       // The clicked node is 11778 V, yet 11362 H 27500 is expected afterwards: selection goes to
       // what the step changed, not back to where the user was.
       t.click(t.at(0, 0));
       t.trigger("actionRemoveAllDuplicates");
     },
     "Remove Duplicate Transponders", "11362 H 27500", "11362 H 27500"},
};

// Names each instance after its table entry, so the names must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(EveryKind, StepTest, ::testing::ValuesIn(kSteps),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(UndoTest, TheCleanStateIsWhereTheListWasSavedOrOpened) {
  openList(kList);
  EXPECT_FALSE(window->isModified());
  ui.Button6->click();
  EXPECT_TRUE(window->isModified());
  prompts.files.push_back(QString::fromStdString(dir.file("saved.obw")));
  ui.Button3->click();
  EXPECT_EQ(prompts.saveStarts.back().toStdString(), dir.file("list.obw"))
      << "the dialog starts at the open list";
  EXPECT_FALSE(window->isModified());
  // The save lies after the added satellite, so undoing that step now leads away from the file,
  // and redo leads back to it.
  window->undoStack().undo();
  EXPECT_TRUE(window->isModified()) << "away from what was saved";
  window->undoStack().redo();
  EXPECT_FALSE(window->isModified());
  QCloseEvent close;
  QApplication::sendEvent(window.get(), &close);
  EXPECT_TRUE(close.isAccepted());
  prompts.expectNone();  // back at what was saved: nothing to ask

  ui.Button6->click();
  // The satellite just added is not in the saved file, so opening another list asks first, and
  // this answer lets the open go on.
  prompts.answers = {Answer::Discard};
  open(dir.file("saved.obw"));
  prompts.shown.clear();
  EXPECT_EQ(window->undoStack().count(), 0) << "Open empties the stack";
  EXPECT_FALSE(window->isModified());
}

TEST_F(UndoTest, ANoToADeleteMakesNoStep) {
  openList(kList);
  click(at(1));
  prompts.answers = {Answer::No};
  ui.Button8->click();
  prompts.shown.clear();
  EXPECT_EQ(window->undoStack().count(), 0);
}

// Rows 0 and 2 are the first and last satellites, and at(0, 3) is the last of Astra's four
// transponders, which must not slip over into Thor. A move that cannot happen must not leave an
// empty step on the stack either.
TEST_F(UndoTest, MovesStopAtEitherEnd) {
  openList(kList);
  const std::string before = list();
  click(at(0));
  trigger("actionMoveUp");
  click(at(2));
  trigger("actionMoveDown");
  click(at(0, 3));  // Astra's last
  trigger("actionMoveDown");
  EXPECT_EQ(list(), before);
  EXPECT_EQ(window->undoStack().count(), 0);
}

// Enter applies a field; the keys of undo then take back what was applied,
// once the field has taken back its own typing.
TEST_F(UndoTest, CtrlZInAFieldTakesBackTheValueItApplied) {
  openList(kList);
  window->show();
  window->activateWindow();
  // Key presses reach the field and the undo shortcuts work only while the window is active, so
  // the test cannot go on without it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  const struct {
    QModelIndex node;
    QLineEdit* field;
    const char* before;
  } cases[] = {{at(1), ui.Edit2, "9750"}, {at(1, 0), ui.Edit7, "10872"}};
  for (const auto& c : cases) {
    click(c.node);
    const std::string opened = list();
    c.field->setFocus();
    c.field->selectAll();
    QTest::keyClicks(c.field, "999");
    QTest::keyClick(c.field, Qt::Key_Return);
    const std::string applied = list();
    ASSERT_NE(applied, opened) << c.before;
    // Makes the text 9991 without applying it. The first undo key takes back this 1 and leaves the
    // list alone; the second finds no typing left in the field and undoes the step in the list.
    QTest::keyClicks(c.field, "1");
    QTest::keySequence(c.field, QKeySequence::Undo);
    EXPECT_EQ(c.field->text().toStdString(), "999") << "first the field's own typing";
    EXPECT_EQ(list(), applied);
    QTest::keySequence(c.field, QKeySequence::Undo);
    EXPECT_EQ(list(), opened) << "then the value it applied";
    EXPECT_EQ(c.field->text().toStdString(), c.before);
    EXPECT_FALSE(window->isModified());
    EXPECT_FALSE(shownTitle().contains('*'));
    QTest::keySequence(c.field, QKeySequence::Redo);
    EXPECT_EQ(list(), applied) << "and redo does it again";
    EXPECT_EQ(c.field->text().toStdString(), "999");
    // Takes the redone value back, so that the next field starts from an unmodified list.
    window->undoStack().undo();
  }
  prompts.expectNone();
}

}  // namespace
}  // namespace orbilog
