// The question about unsaved changes, on closing and on opening another
// list, and its Save.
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

TEST_F(WindowTest, UnsavedChangesAreAskedAboutOnCloseAndOnOpen) {
  openList();
  QCloseEvent unchanged;
  QApplication::sendEvent(window.get(), &unchanged);
  EXPECT_TRUE(unchanged.isAccepted());
  prompts.expectNone();

  ui.Button6->click();
  prompts.answers = {Answer::Cancel};
  QCloseEvent kept;
  QApplication::sendEvent(window.get(), &kept);
  EXPECT_FALSE(kept.isAccepted());
  prompts.expectOnly("Changes not saved! Save them?", "WARNING", Icon::Warning);

  prompts.answers = {Answer::Cancel};
  ui.Button2->click();  // no file dialog follows a Cancel
  prompts.shown.clear();
  EXPECT_EQ(window->model().rowCount(), 3);

  prompts.files.push_back(QString::fromStdString(dir.file("saved.obw")));
  ui.Button3->click();
  EXPECT_FALSE(window->isModified()) << "Save clears it";
  ui.Button6->click();
  prompts.answers = {Answer::Discard};
  open(dir.file("list.obw"));
  prompts.shown.clear();
  EXPECT_EQ(window->model().rowCount(), 2);
  EXPECT_FALSE(window->isModified());
}

// Save in the question saves as Ctrl+S does, and only a save that went
// through lets the window go on.
TEST_F(WindowTest, SaveInTheUnsavedChangesQuestionSavesInPlaceBeforeGoingOn) {
  openList();
  ui.Button6->click();
  const std::string edited = FormatChannelList(window->tree(), window->deviceModel());
  prompts.answers = {Answer::Save};
  QCloseEvent saved;
  QApplication::sendEvent(window.get(), &saved);
  EXPECT_TRUE(saved.isAccepted());
  prompts.expectOnly("Changes not saved! Save them?", "WARNING", Icon::Warning);
  EXPECT_EQ(testing::ReadFile(dir.file("list.obw")), edited);

  // An .obd list is only read: its Save goes through the dialog, and a
  // cancelled dialog keeps the window as it was.
  open(put("old.obd", testing::kListA));
  ui.Button6->click();
  prompts.answers = {Answer::Save};
  prompts.files.push_back("");
  QCloseEvent cancelled;
  QApplication::sendEvent(window.get(), &cancelled);
  EXPECT_FALSE(cancelled.isAccepted());
  EXPECT_TRUE(window->isModified());
  EXPECT_EQ(testing::ReadFile(dir.file("old.obd")), testing::kListA);
  prompts.shown.clear();

  // A save that fails is shown, and the window stays open with its edits.
  prompts.answers = {Answer::Save};
  prompts.files.push_back(QString::fromStdString(dir.file("none/new.obw")));
  QCloseEvent failed;
  QApplication::sendEvent(window.get(), &failed);
  EXPECT_FALSE(failed.isAccepted());
  EXPECT_TRUE(window->isModified());
  ASSERT_EQ(prompts.shown.size(), 2u);
  EXPECT_EQ(prompts.shown[1].caption, "Orbilog");
  EXPECT_EQ(prompts.shown[1].icon, Icon::Error);
}

}  // namespace
}  // namespace orbilog
