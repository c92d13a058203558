// The copy of an unsaved list that survives a crash: kept while there are
// changes, offered once at the next start when its window did not end
// normally, and gone once saved, discarded or closed.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QProcess>
#include <QPushButton>

#include "list/channel_list.h"
#include "scripted_prompts.h"
#include "test_support.h"
#include "ui/main/mainStart.h"
#include "ui/main/recovery_copy.h"
#include "ui_mainStart.h"
#include "window_fixture.h"

namespace orbilog {
namespace {

using testing::ReadFile;

class RecoveryTest : public ::testing::Test {
 protected:
  testing::ScratchDir dir;
  testing::ScriptedPrompts prompts;
  const std::string list = dir.file("list.obw");
  const QString folder = QString::fromStdString(dir.file("recovery"));

  void SetUp() override { testing::WriteFile(list, testing::kListA); }

  // A window on the test's recovery folder with the list open and a
  // satellite added, not saved.
  std::unique_ptr<TForm1> editedWindow() {
    auto window = std::make_unique<TForm1>(&prompts);
    window->recovery().setFolder(folder);
    window->openFromCommandLine(QString::fromStdString(list));
    window->ui().Button6->click();
    return window;
  }
  // A window on the recovery folder, asked at its start what it offers.
  std::unique_ptr<TForm1> startedWindow() {
    auto window = std::make_unique<TForm1>(&prompts);
    window->recovery().setFolder(folder);
    return window;
  }
  qsizetype copies() const { return QDir(folder).entryList({"*.obw"}, QDir::Files).size(); }
  QString question() const {
    return "Orbilog was closed with unsaved changes to " +
           QDir::toNativeSeparators(QString::fromStdString(list)) + ". Open them?";
  }
};

QString ChildProgram() {
#ifdef _WIN32
  return QCoreApplication::applicationDirPath() + "/orbilog_recovery_child.exe";
#else
  return QCoreApplication::applicationDirPath() + "/orbilog_recovery_child";
#endif
}

TEST_F(RecoveryTest, AKilledWindowsEditsAreOfferedByteForByteAsSaveWouldWriteThem) {
  const std::string expected = [&] {
    auto window = editedWindow();
    return FormatChannelList(window->tree(), window->deviceModel());
  }();
  QProcess child;
  child.start(ChildProgram(), {QString::fromStdString(list), folder});
  ASSERT_TRUE(child.waitForStarted()) << child.errorString().toStdString();
  ASSERT_TRUE(child.waitForReadyRead(60000)) << "the child never kept its copy";
  EXPECT_EQ(child.readAllStandardOutput().trimmed(), "ready");
  child.kill();  // SIGKILL: nothing of the window gets to run
  ASSERT_TRUE(child.waitForFinished());
  ASSERT_EQ(copies(), 1);

  TForm1 next(&prompts);
  next.recovery().setFolder(folder);
  prompts.answers = {Answer::Yes};
  EXPECT_TRUE(next.offerRecovery());
  prompts.expectOnly(question(), "Orbilog", Icon::Warning);
  EXPECT_TRUE(next.isModified()) << "offered as unsaved";
  EXPECT_EQ(next.sourcePath().toStdString(), list);
  EXPECT_EQ(FormatChannelList(next.tree(), next.deviceModel()), expected);
  EXPECT_EQ(copies(), 0) << "the crashed window's copy is taken";
  EXPECT_EQ(ReadFile(list), testing::kListA) << "nothing written until Save";

  next.findChild<QAction*>("actionSave")->trigger();
  EXPECT_EQ(ReadFile(list), expected);
  EXPECT_FALSE(next.offerRecovery()) << "offered once";
  prompts.expectNone();
}

TEST_F(RecoveryTest, NoDiscardsTheCopyAndLeavesTheWindowEmpty) {
  {
    auto crashed = editedWindow();
    crashed->recovery().writeNow();
    // Its lock goes with it, as with a window whose process is gone; its
    // copy is put back as a crash would have left it.
    QFile::copy(crashed->recovery().copyPath(), folder + "/gone.obw");
  }
  ASSERT_EQ(copies(), 1);
  TForm1 next(&prompts);
  next.recovery().setFolder(folder);
  prompts.answers = {Answer::No};
  EXPECT_FALSE(next.offerRecovery());
  prompts.expectOnly("Orbilog was closed with unsaved changes to a new list. Open them?", "Orbilog",
                     Icon::Warning);
  EXPECT_EQ(copies(), 0);
  EXPECT_EQ(next.model().rowCount(), 0);
}

TEST_F(RecoveryTest, TwoOpenWindowsKeepTwoCopiesThatAreNotOffered) {
  auto first = editedWindow();
  auto second = editedWindow();
  first->recovery().writeNow();
  second->recovery().writeNow();
  EXPECT_EQ(copies(), 2);
  EXPECT_NE(first->recovery().copyPath(), second->recovery().copyPath());
  TForm1 third(&prompts);
  third.recovery().setFolder(folder);
  EXPECT_FALSE(third.offerRecovery()) << "their windows are still open";
  prompts.expectNone();
  EXPECT_EQ(copies(), 2);
}

TEST_F(RecoveryTest, SavingUndoingAndClosingRemoveTheCopy) {
  auto window = editedWindow();
  window->recovery().writeNow();
  EXPECT_EQ(ReadFile(window->recovery().copyPath().toStdString()),
            FormatChannelList(window->tree(), window->deviceModel()));
  window->findChild<QAction*>("actionSave")->trigger();
  EXPECT_EQ(copies(), 0) << "saved";

  window->ui().Button6->click();
  window->recovery().writeNow();
  window->undoStack().undo();
  EXPECT_EQ(copies(), 0) << "back at what was saved";

  window->undoStack().redo();
  window->recovery().writeNow();
  prompts.answers = {Answer::Discard};
  QCloseEvent close;
  QApplication::sendEvent(window.get(), &close);
  EXPECT_TRUE(close.isAccepted());
  EXPECT_EQ(copies(), 0) << "discarded on close";
  prompts.shown.clear();
}

// Discard ends a new list as it ends any other: nothing of it is left to
// save, to ask about or to offer after a crash.
TEST_F(RecoveryTest, ADiscardedNewListLeavesNoChangesAndNoCopy) {
  auto window = startedWindow();
  prompts.models = {DeviceModel::RX2135S};
  window->findChild<QAction*>("actionNewList")->trigger();
  window->recovery().writeNow();  // as the pause after the change does
  ASSERT_EQ(copies(), 1);
  prompts.answers = {Answer::Discard};
  prompts.files = {QString::fromStdString(list)};
  window->findChild<QAction*>("actionOpen")->trigger();
  prompts.expectOnly("Changes not saved! Save them?", "WARNING", Icon::Warning);
  EXPECT_EQ(window->sourcePath().toStdString(), list);
  EXPECT_FALSE(window->isModified());
  EXPECT_FALSE(window->isWindowModified()) << "no * in the caption";
  EXPECT_EQ(copies(), 0);
  QCloseEvent close;
  QApplication::sendEvent(window.get(), &close);
  EXPECT_TRUE(close.isAccepted());
  prompts.expectNone();
}

}  // namespace
}  // namespace orbilog
