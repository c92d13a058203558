// The copy of an unsaved list that survives a crash: kept while there are
// changes, offered once at the next start when its window did not end
// normally, and gone once saved, discarded or closed.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QProcess>
#include <QPushButton>

#include "list/channel_list.h"
#include "platform/process_lock.h"
#include "test_support.h"
#include "ui/files/recovery_copy.h"
#include "ui/scripted_prompts.h"
#include "ui/window/mainStart.h"
#include "ui/window_fixture.h"
#include "ui_mainStart.h"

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

// A folder of copies that cannot be had leaves the window without crash
// protection: it says so once, with the folder and the system's reason.
TEST_F(RecoveryTest, AWindowThatCannotKeepACopySaysSoOnce) {
  struct Case {
    const char* name;
    std::function<bool(const std::string&)> make;  // false: not to be had here
  };
  const Case cases[] = {
      {"a file in its place",
       [](const std::string& at) {
         testing::WriteFile(at, "a file");
         return true;
       }},
      {"a dangling link",
       [&](const std::string& at) {
         std::error_code ec;
         std::filesystem::create_directory_symlink(NativePath(dir.file("gone")), NativePath(at),
                                                   ec);
         return !ec;
       }},
#ifndef _WIN32
      {"a folder that cannot be written",
       [](const std::string& at) {
         std::filesystem::create_directory(at);
         ::chmod(at.c_str(), 0500);
         return ::geteuid() != 0;  // the superuser writes there all the same
       }},
#endif
  };
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string at = dir.file("unusable" + std::to_string(++i));
    if (!c.make(at))
      continue;
    const QString shown = QDir::toNativeSeparators(QString::fromStdString(at));
    const QString says =
        "No copy of the unsaved changes can be kept in " + shown + ", so a crash would lose them. ";
    for (int window = 0; window < 2; ++window) {
      auto edited = editedWindow();
      edited->recovery().setFolder(QString::fromStdString(at));
      edited->ui().Button6->click();
      edited->recovery().writeNow();
      ASSERT_EQ(prompts.shown.size(), 1u) << "told in each window";
      const QString text = prompts.shown[0].text;
      EXPECT_TRUE(text.startsWith(says)) << text.toStdString();
      EXPECT_GT(text.size(), says.size()) << "with the system's reason";
      prompts.expectOnly(text, "WARNING", Icon::Warning);
      edited->ui().Button6->click();
      edited->recovery().writeNow();
      prompts.expectNone();  // once
      EXPECT_TRUE(edited->isModified());
    }
  }
}

// Whatever else the folder holds, the window starts: a FIFO is never
// waited for, an origin far longer than any path never read. The copies of
// such origins are offered as new lists.
TEST_F(RecoveryTest, ADamagedOriginIsPassedOverAndItsCopyOfferedAsANewList) {
  QDir().mkpath(folder);
  const std::string base = folder.toStdString() + "/";
  std::vector<std::string> damaged = {"huge"};
  testing::WriteFile(base + "huge.origin", "");
  std::filesystem::resize_file(NativePath(base + "huge.origin"), std::uintmax_t{64} << 20);
#ifndef _WIN32
  damaged.push_back("pipe");  // Windows has no FIFOs in its folders
  ASSERT_EQ(::mkfifo((base + "pipe.origin").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo((base + "fifo.obw").c_str(), 0600), 0);  // no copy at all: not offered
#endif
  for (const std::string& name : damaged)
    testing::WriteFile(base + name + ".obw", testing::kListA);
  auto window = startedWindow();
  prompts.answers = std::deque<Answer>(damaged.size(), Answer::No);
  EXPECT_FALSE(window->offerRecovery());
  ASSERT_EQ(prompts.shown.size(), damaged.size());
  for (const auto& shown : prompts.shown)
    EXPECT_EQ(shown.text, "Orbilog was closed with unsaved changes to a new list. Open them?");
  prompts.shown.clear();
  EXPECT_EQ(copies(), 0);
}

// A window that died between taking its name and writing its first copy
// leaves a lock and an origin alone: the next start clears them, and leaves
// a living window's name alone.
TEST_F(RecoveryTest, ANameLeftWithoutACopyIsClearedAtTheNextStart) {
  QDir().mkpath(folder);
  const std::string base = folder.toStdString() + "/";
  testing::WriteFile(base + "dead.lock", "");
  testing::WriteFile(base + "dead.origin", list);
  const std::unique_ptr<ProcessLock> living = CreateLock(base + "living.lock");
  ASSERT_TRUE(living);
  testing::WriteFile(base + "living.origin", list);
  auto window = startedWindow();
  EXPECT_FALSE(window->offerRecovery());
  prompts.expectNone();
  EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
            QStringList({"living.lock", "living.origin"}));
}

// The name of a crashed window's copy may come to a new window, as a
// process id comes back to a new process: the new window keeps its own
// copy beside it, and the crashed one's is offered at the next start.
TEST_F(RecoveryTest, ANewWindowGivenACrashedOnesNameLeavesItsCopyAlone) {
  const QString name = "32-1";
  QProcess child;
  child.start(ChildProgram(), {QString::fromStdString(list), folder, name});
  ASSERT_TRUE(child.waitForStarted()) << child.errorString().toStdString();
  ASSERT_TRUE(child.waitForReadyRead(60000)) << "the child never kept its copy";
  child.kill();
  ASSERT_TRUE(child.waitForFinished());
  const std::string crashed = (folder + "/" + name + ".obw").toStdString();
  const std::string edits = ReadFile(crashed);
  ASSERT_NE(edits, "");

  auto next = editedWindow();
  int proposed = 0;
  next->recovery().setNames([&] { return ++proposed == 1 ? name : QString("fresh"); });
  next->ui().Button6->click();
  next->recovery().writeNow();
  EXPECT_EQ(next->recovery().copyPath(), folder + "/fresh.obw");
  EXPECT_EQ(ReadFile(crashed), edits) << "the crashed window's copy is untouched";
  EXPECT_EQ(copies(), 2);

  auto third = startedWindow();
  prompts.answers = {Answer::Yes};
  EXPECT_TRUE(third->offerRecovery()) << "the crashed one's copy, and not the living one's";
  prompts.expectOnly(question(), "Orbilog", Icon::Warning);
  EXPECT_EQ(FormatChannelList(third->tree(), third->deviceModel()), edits);
  EXPECT_EQ(ReadFile(next->recovery().copyPath().toStdString()),
            FormatChannelList(next->tree(), next->deviceModel()));
}

}  // namespace
}  // namespace orbilog
