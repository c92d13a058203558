/*
 * Tests the command that starts a new list: it asks about unsaved edits first, then for a device
 * model, and only then replaces the list in the window. The tests queue their answers in the
 * scripted prompts before they trigger the action, then check the window, the messages shown and
 * the files on disk. The later tests go on from there to the first save, the conversion and the
 * commands that stay off until a list is open.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include "list/channel_list.h"
#include "ui/window_fixture.h"

namespace orbilog {
namespace {

using testing::ReadFile;
using testing::WindowTest;

class NewListTest : public WindowTest {
 protected:
  // Finds the action by its object name. findChild gives null for a name the window does not have,
  // so a misspelt name here ends in a null call, not in a failed check.
  QAction* command(const char* name) { return window->findChild<QAction*>(name); }
  // The model is queued before the trigger, because the question is asked and answered while
  // trigger() runs. std::nullopt plays a user who cancels it.
  void newList(std::optional<DeviceModel> model) {
    prompts.models.push_back(model);
    command("actionNewList")->trigger();
  }
};

TEST_F(NewListTest, GivesOneNewSatelliteOfTheChosenModelUnsaved) {
  newList(DeviceModel::RX5173K);
  prompts.expectNone();
  ASSERT_EQ(window->model().rowCount(), 1);
  EXPECT_EQ(window->model().data(at(0)).toString(), "No Name");
  EXPECT_EQ(window->deviceModel(), DeviceModel::RX5173K);
  // isVisibleTo tells whether the panel would show if the window did, so the check needs no window
  // on screen.
  EXPECT_FALSE(ui.ComboBox5->isVisibleTo(window.get())) << "the model's own panel";
  EXPECT_TRUE(ui.ComboBox9->isVisibleTo(window.get()));
  EXPECT_EQ(shownTitle(), "Orbilog  [ RX5173K ]*");
  EXPECT_TRUE(window->isModified());
  EXPECT_EQ(ui.Label1->text(), "") << "no file yet";
  for (QPushButton* b : {ui.Button3, ui.Button6, ui.Button7, ui.Button8, ui.Button9, ui.Button1})
    EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();
  EXPECT_EQ(ui.TreeView1->currentIndex(), at(0)) << "ready to be named";
  EXPECT_EQ(ui.Edit1->selectedText(), "No Name") << "typing names it";
}

TEST_F(NewListTest, ProposesTheWindowsModelAndACancelChangesNothing) {
  // substr(7) cuts the seven characters of RX2135S and keeps the line break after them, so only
  // the model differs from the stock list.
  openList(std::string("RX4357S") + testing::kListA.substr(7));
  newList(std::nullopt);
  EXPECT_EQ(prompts.proposedModels, std::vector<DeviceModel>{DeviceModel::RX4357S});
  EXPECT_EQ(window->model().rowCount(), 2);
  EXPECT_FALSE(window->isModified());
  EXPECT_EQ(window->sourcePath().toStdString(), dir.file("list.obw"));
}

TEST_F(NewListTest, UnsavedChangesAreAskedAboutFirst) {
  openList();
  ui.Button6->click();
  prompts.answers.push_back(Answer::Cancel);
  // Triggered without newList: after the Cancel no model is asked for, and one queued here would
  // be left waiting for a later question.
  command("actionNewList")->trigger();
  EXPECT_EQ(prompts.shown.back().text, "Changes not saved! Save them?");
  EXPECT_TRUE(prompts.proposedModels.empty()) << "cancelled before the model is asked";
  // Two satellites from the file and the one Button6 added.
  EXPECT_EQ(window->model().rowCount(), 3);
  prompts.shown.clear();
  prompts.answers.push_back(Answer::Discard);
  newList(DeviceModel::RX2135S);
  EXPECT_EQ(window->model().rowCount(), 1);
  EXPECT_EQ(ReadFile(dir.file("list.obw")), testing::kListA) << "the old list untouched";
}

// The first save asks for a name and makes it the list's file: Ctrl+S then
// writes there, and Convert writes beside it. Before that, Convert has no
// folder to write into, and says so.
TEST_F(NewListTest, TheFirstSaveGivesTheListItsFile) {
  openList();  // now the list last opened
  newList(DeviceModel::RX2135S);
  ui.Button1->click();
  prompts.expectOnly("Save the new list first: its image is written into the list's folder.",
                     "WARNING", Icon::Warning);
  EXPECT_EQ(ui.Label2->text(), "");
  // The name is given without an extension, and the file checked below is mine.obw.
  prompts.files.push_back(QString::fromStdString(dir.file("mine")));
  command("actionSave")->trigger();
  prompts.expectNone();
  EXPECT_EQ(prompts.saveStarts.back().toStdString(), dir.file("")) << "among the user's lists";
  const std::string saved = dir.file("mine.obw");
  EXPECT_EQ(ReadFile(saved), "RX2135S\r\nNo Name\t5150\t5150\t0.0E\t0\t0\t0\t0\t0\t0\r\n\r\n");
  EXPECT_EQ(window->sourcePath().toStdString(), saved);
  EXPECT_FALSE(window->isModified());
  ui.Button7->click();
  command("actionSave")->trigger();
  EXPECT_TRUE(prompts.files.empty()) << "in place, no dialog";
  EXPECT_EQ(ReadFile(saved),
            "RX2135S\r\nNo Name\t5150\t5150\t0.0E\t0\t0\t0\t0\t0\t0\r\n\t3000\t1000\tV\r\n\r\n");
  ui.Button1->click();
  prompts.expectOnly("Conversion Completed!", "PROMPT", Icon::Information, Owner::None);
  EXPECT_EQ(ui.Label2->text().toStdString(), dir.file("RX2135S.BIN"));
}

// A window without a list takes no change: a paste there could never be
// saved, since Save is off until a list is open.
TEST_F(NewListTest, CommandsThatChangeTheListWaitForAList) {
  const char* changing[] = {"actionCut",
                            "actionPaste",
                            "actionDelete",
                            "actionSortTransponders",
                            "actionSortSatellites",
                            "actionRemoveDuplicates",
                            "actionRemoveAllDuplicates",
                            "actionImport",
                            "actionUpdate"};
  for (const char* name : changing)
    EXPECT_FALSE(command(name)->isEnabled()) << name;
  QApplication::clipboard()->setText("A\t1\t2\t3.0E\t0\t0\t0\t0\t0\t0\r\n");
  command("actionPaste")->trigger();
  EXPECT_EQ(window->model().rowCount(), 0);
  EXPECT_FALSE(window->isModified());
  EXPECT_TRUE(command("actionNewList")->isEnabled());
  EXPECT_TRUE(command("actionFind")->isEnabled()) << "looking changes nothing";
  newList(DeviceModel::RX2135S);
  for (const char* name : changing)
    EXPECT_TRUE(command(name)->isEnabled()) << name;
  // The clipboard still holds the line set above, so the command that added nothing before now
  // gives a second satellite: 1 + 1 = 2.
  command("actionPaste")->trigger();
  EXPECT_EQ(window->model().rowCount(), 2);
}

}  // namespace
}  // namespace orbilog
