// Add Sat, Add TP, Del Sat and Del TP: what each adds or releases, what
// it selects, and what it asks first.
#include <gtest/gtest.h>

#include <QAction>

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>
#include <cstdlib>
#include <functional>

#include "list/channel_list.h"
#include "ui/window_fixture.h"

namespace orbilog {
namespace {

using testing::WindowTest;

TEST_F(WindowTest, AddSatAndAddTpAppendDefaultsWithoutMovingAnything) {
  openList();
  click(at(0));
  ui.Button6->click();
  ASSERT_EQ(window->model().rowCount(), 3);
  EXPECT_EQ(at(2).data().toString(), "No Name");
  EXPECT_EQ(window->tree().satellite(2).Record, NewSatRecord());
  EXPECT_EQ(ui.TreeView1->currentIndex(), at(0)) << "the selection stays";
  EXPECT_EQ(ui.Edit1->text(), "Astra") << "the panels stay";
  // With a transponder selected, the new one still goes to the end of its satellite: after rows 0
  // and 1 it becomes row 2.
  click(at(0, 1));
  ui.Button7->click();
  ASSERT_EQ(window->model().rowCount(at(0)), 3);
  EXPECT_EQ(at(0, 2).data().toString(), "3000 V 1000");
  EXPECT_EQ(window->tree().satellite(0).Children[2].Record, NewTpRecord());
  click(at(1));
  ui.TreeView1->collapse(at(1));
  ui.Button7->click();
  EXPECT_FALSE(ui.TreeView1->isExpanded(at(1))) << "a collapsed satellite stays collapsed";
  EXPECT_EQ(window->model().rowCount(at(1)), 2);
  prompts.expectNone();
}

// The menu's Add commands add as the buttons do, and select the new node.
TEST_F(WindowTest, AddSatelliteAndAddTransponderSelectWhatTheyAdd) {
  openList();
  click(at(0));
  window->findChild<QAction*>("actionAddSatellite")->trigger();
  ASSERT_EQ(window->model().rowCount(), 3);
  EXPECT_EQ(window->tree().satellite(2).Record, NewSatRecord());
  EXPECT_EQ(ui.TreeView1->currentIndex(), at(2));
  EXPECT_EQ(ui.Edit1->text(), "No Name") << "the panels show it";
  // Starts from a transponder in a collapsed satellite. Unlike Button7, the menu command must
  // expand the satellite so that the new row can be seen.
  click(at(1, 0));
  ui.TreeView1->collapse(at(1));
  window->findChild<QAction*>("actionAddTransponder")->trigger();
  ASSERT_EQ(window->model().rowCount(at(1)), 2);
  EXPECT_EQ(window->tree().satellite(1).Children[1].Record, NewTpRecord());
  EXPECT_TRUE(ui.TreeView1->isExpanded(at(1))) << "the new one in view";
  EXPECT_EQ(ui.TreeView1->currentIndex(), at(1, 1));
  EXPECT_EQ(ui.Edit7->text(), "3000");
  prompts.expectNone();
  // Clears the current index along with the selection, which leaves the command no satellite to
  // add to.
  ui.TreeView1->selectionModel()->clear();
  window->findChild<QAction*>("actionAddTransponder")->trigger();
  prompts.expectOnly("No select any Sat!", "ERROR", Icon::Error);
  // Each successful add is one undo step; the refused one adds none.
  EXPECT_EQ(window->undoStack().count(), 2);
}

// Needs no scripted answer, since the error box has only an Ok button.
TEST_F(WindowTest, AddTpWithoutASelectionAsksForASatellite) {
  openList();
  ui.Button7->click();
  prompts.expectOnly("No select any Sat!", "ERROR", Icon::Error);
}

TEST_F(WindowTest, DelSatAsksAndOnYesReleasesTheSatelliteWithItsTransponders) {
  openList();
  // A transponder is selected, yet the question names its satellite, Astra: Del Sat works on the
  // satellite that holds the selection.
  click(at(0, 1));
  prompts.answers.push_back(Answer::No);
  ui.Button8->click();
  prompts.expectOnly("del Sat [ Astra ]", "INFO", Icon::Information);
  EXPECT_EQ(window->model().rowCount(), 2);
  prompts.answers.push_back(Answer::Yes);
  ui.Button8->click();
  // expectOnly does not compare the buttons, so the box is examined by hand and then cleared, or
  // the next expectation would still count it.
  ASSERT_EQ(prompts.shown.size(), 1u);
  EXPECT_EQ(prompts.shown[0].buttons, Buttons::YesNo);
  prompts.shown.clear();
  ASSERT_EQ(window->model().rowCount(), 1);
  EXPECT_EQ(at(0).data().toString(), "Thor");
  EXPECT_EQ(window->releasedSatellites(), 0) << "kept by its step for undo";
  EXPECT_EQ(ui.Edit1->text(), "Thor") << "the panels follow the selection that moved";
  EXPECT_TRUE(window->isModified());
  // The undo step owns the deleted satellite, so the release counters stay at 0 until the stack
  // drops that step. Then they count Astra once and its two transponders with it.
  window->undoStack().clear();
  EXPECT_EQ(window->releasedSatellites(), 1) << "freed with its step";
  EXPECT_EQ(window->releasedTransponders(), 2);
}

TEST_F(WindowTest, DelTpWarnsOnASatelliteAndAsksOnATransponder) {
  openList();
  ui.Button9->click();
  prompts.expectNone();  // nothing selected: no message
  // A satellite alone is no target for Del TP: it gets a warning, and no answer is queued because
  // nothing is asked.
  click(at(0));
  ui.Button9->click();
  prompts.expectOnly("No Select Any TP", "WARRING", Icon::Warning);
  click(at(0, 0));
  prompts.answers.push_back(Answer::No);
  ui.Button9->click();
  prompts.expectOnly("del TP [ 11362 H 22000 ]", "INFO", Icon::Information);
  EXPECT_EQ(window->model().rowCount(at(0)), 2);
  prompts.answers.push_back(Answer::Yes);
  ui.Button9->click();
  // The same question was checked in full after the No, so here it is only forgotten.
  prompts.shown.clear();
  EXPECT_EQ(window->model().rowCount(at(0)), 1);
  // Deleting row 0 moves 11778 up from row 1, and the panels must follow it.
  EXPECT_EQ(ui.Edit7->text(), "11778") << "the next transponder is selected and shown";
  EXPECT_EQ(window->releasedTransponders(), 0) << "kept by its step for undo";
  window->undoStack().clear();
  EXPECT_EQ(window->releasedTransponders(), 1);
  // Only the transponder left the tree; its satellite must not be counted.
  EXPECT_EQ(window->releasedSatellites(), 0);
}

// Differs from Add TP in the same state, which reports an error: here no box appears and both
// satellites stay.
TEST_F(WindowTest, DelSatWithoutASelectionDoesNothing) {
  openList();
  ui.Button8->click();
  prompts.expectNone();
  EXPECT_EQ(window->model().rowCount(), 2);
}

}  // namespace
}  // namespace orbilog
