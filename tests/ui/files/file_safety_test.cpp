// Open and Convert where the file at hand would hang the window or be lost:
// a FIFO, an image that is the list itself, lines the reader passes over.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "list/channel_list.h"
#include "ui/files/list_backups.h"
#include "ui/window/languages.h"
#include "ui/window_fixture.h"

namespace orbilog {
namespace {

using testing::ReadFile;
using testing::WindowTest;

TEST_F(WindowTest, OpenRefusesWhatIsNotAPlainFileBeforeReadingIt) {
  openList();
  std::vector<std::string> paths = {dir.file("folder.obw")};
  std::filesystem::create_directory(NativePath(paths[0]));
#ifndef _WIN32
  paths.push_back(dir.file("pipe.obw"));  // Windows has no FIFOs in its folders
  ASSERT_EQ(::mkfifo(paths.back().c_str(), 0600), 0);
#endif
  // Both ways in, the dialog and the command line, must refuse with the same words. expectOnly
  // also clears the prompts it checked, so each call sees one message.
  for (const std::string& path : paths) {
    const std::string says =
        "Cannot open file \"" + path + "\". It is a folder, a pipe or a device, not a list file.";
    open(path);  // a FIFO without a writer would block here for good
    prompts.expectOnly(QString::fromStdString(says), "Orbilog", Icon::Error, Owner::Application);
    window->openFromCommandLine(QString::fromStdString(path));
    prompts.expectOnly(QString::fromStdString(says), "Orbilog", Icon::Error, Owner::Application);
  }
  // A refused open leaves the earlier list in place, with its path and both its satellites.
  EXPECT_EQ(window->sourcePath().toStdString(), dir.file("list.obw"));
  EXPECT_EQ(window->model().rowCount(), 2);
}

TEST_F(WindowTest, ConvertRefusesAnImagePathThatIsTheOpenListItself) {
  // Convert writes its image beside the list under the device's name, RX2135S.BIN here. Giving the
  // list that very name makes the two paths one, and an unguarded conversion would overwrite its
  // own source.
  const std::string list = put("RX2135S.BIN", testing::kListA);
  open(list);
  prompts.expectNone();
  ui.Button1->click();
  prompts.expectOnly(QString::fromStdString("Cannot write the image \"" + list +
                                            "\": it is the open list itself, which it would "
                                            "replace. Save the list under another name first."),
                     "Orbilog", Icon::Error, Owner::Application);
  EXPECT_EQ(ReadFile(list), testing::kListA);
  EXPECT_EQ(ui.Label2->text(), "");
}

TEST_F(WindowTest, AnOpenThatSkipsLinesShowsTheListThenSaysWhichLines) {
  struct {
    std::string bytes;
    QString text;
  } cases[] = {
      {"RX2135S\r\nit's\t1\t2\t3.0E\t0\t0\t0\t0\t0\t0\r\nB\t1\t2\t3.0E\t0\t0\t0\t0\t0\t0\r\n",
       "1 line of this list was skipped because it holds neither 10 nor 3 fields: line 2.\n"
       "Saving the list leaves it out."},
      {"RX2135S\r\nB\t1\t2\t3.0E\t0\t0\t0\t0\t0\t0\r\n1\r\n1\t2\r\n\r\n1\r\n1\r\n1\r\n1\r\n1\r\n",
       "7 lines of this list were skipped because they hold neither 10 nor 3 fields: "
       "lines 3, 4, 6, 7, 8 and 2 more.\nSaving the list leaves them out."},
      {"RX2135S\r\nEutelsat 7E\t1\t2\t7.0E\t0\t0\t0\t0\t0\t0\r\n"
       "Hot Bird 13E\t1\t2\t13.0\t0\t0\t0\t0\t0\r\n\t1\t2\tV\r\n\t3\t4\tH\r\n",
       "1 line of this list was skipped because it holds neither 10 nor 3 fields: line 3.\n"
       "Saving the list leaves it out.\n\n"
       "Line 3: its 2 transponders are now under Eutelsat 7E."},
      {"RX2135S\r\nLost\t1\t2\t7.0E\r\n\t1\t2\tV\r\n"
       "B\t1\t2\t3.0E\t0\t0\t0\t0\t0\t0\r\nC\t1\r\nD\t1\r\n\t5\t6\tH\r\n",
       "3 lines of this list were skipped because they hold neither 10 nor 3 fields: "
       "lines 2, 5, 6.\nSaving the list leaves them out.\n\n"
       "Line 2: its 1 transponder is left out too, with no satellite above it."},
  };
  for (const auto& c : cases) {
    open(put("skips.obw", c.bytes));
    prompts.expectOnly(c.text, "WARNING", Icon::Warning);
    // Each case leaves exactly one satellite: B, B, Eutelsat 7E and B.
    EXPECT_EQ(window->model().rowCount(), 1) << "the list is shown";
    EXPECT_EQ(window->sourcePath().toStdString(), dir.file("skips.obw"));
  }
}

TEST_F(WindowTest, AnErrorBoxCutsALongQuotedValue) {
  openList();
  // A thousand digits and an x stand as the tenth field of a satellite line. The x makes the value
  // no integer, and the message quotes its first 200 characters followed by three dots.
  const std::string field(1000, '9');
  open(put("long.obw", "RX2135S\r\nA\t1\t2\t3.0E\t0\t0\t0\t0\t0\t" + field + "x\r\n"));
  prompts.expectOnly(
      QString::fromStdString("'" + field.substr(0, 200) + "...' is not a valid integer value."),
      "Orbilog", Icon::Error, Owner::Application);
}

// What the first save in a window's life replaces is kept beside the list;
// later saves keep that backup, and the next window's first save renews it.
TEST_F(WindowTest, TheFirstSaveOverAListKeepsTheOldFileAsItsBackup) {
  const std::string list = put("list.obw", testing::kListA);
  const std::string backup = list + ".bak";
  // This window, then a window started afterwards, each saving twice.
  TForm1 later(&prompts);
  // Both windows exist at once, so the backup's renewal hangs on the window and not on the program
  // having been started again.
  for (TForm1* w : {window.get(), &later}) {
    // What this window finds on opening: the original list for the first, and for the second the
    // list as the first one saved it.
    const std::string before = ReadFile(list);
    prompts.files.push_back(QString::fromStdString(list));
    w->ui().Button2->click();
    for (int save = 0; save < 2; ++save) {
      // Adds a satellite, so that each save writes something different from the last and a backup
      // wrongly renewed by the second save would show.
      w->ui().Button6->click();
      w->findChild<QAction*>("actionSave")->trigger();
      EXPECT_FALSE(w->isModified());
      EXPECT_EQ(ReadFile(backup), before) << "save " << save;
    }
    EXPECT_NE(ReadFile(list), before);
  }
  prompts.expectNone();
}

TEST_F(WindowTest, ASaveThatCannotKeepItsBackupSavesNothing) {
  const std::string list = put("list.obw", testing::kListA);
  // A folder of that name cannot be replaced by a file, so the backup fails on every platform. The
  // list must then stay untouched and the window modified, since the old content would otherwise
  // be lost with no copy.
  std::filesystem::create_directory(dir.file("list.obw.bak"));  // in the backup's way
  open(list);
  ui.Button6->click();
  window->findChild<QAction*>("actionSave")->trigger();
  ASSERT_EQ(prompts.shown.size(), 1u);
  const std::string said = prompts.shown[0].text.toStdString();
  // rfind from position 0 tests only how the message begins. The rest is the system's own reason,
  // whose wording differs between platforms.
  EXPECT_EQ(said.rfind("Cannot save \"" + list +
                           "\". Cannot keep the earlier list as a backup in \"" + list + ".bak\": ",
                       0),
            0u)
      << said;
  prompts.shown.clear();
  EXPECT_EQ(ReadFile(list), testing::kListA);
  EXPECT_TRUE(window->isModified());
}

// A list whose name leaves no room for ".bak" is saved all the same; that
// it has no backup is said at its first save in the window, not again.
TEST_F(WindowTest, AListWithNoRoomForItsBackupsNameIsSavedAndSaysSoOnce) {
  // The name has 249 + 4 = 253 characters, which fits the 255 that common file systems allow; with
  // ".bak" it would be 257 and not fit.
  const std::string list = put(std::string(249, 'n') + ".obw", testing::kListA);
  open(list);
  prompts.expectNone();
  for (int save = 0; save < 2; ++save) {
    ui.Button6->click();
    // Taken before the save, so the file is held against what the window showed at that moment.
    const std::string expected = FormatChannelList(window->tree(), window->deviceModel());
    window->findChild<QAction*>("actionSave")->trigger();
    if (save == 0) {
      prompts.expectOnly(QString::fromStdString(list) +
                             " is saved without a backup: its name is too long for the name of a "
                             "backup beside it.",
                         "WARNING", Icon::Warning);
    }
    prompts.expectNone();
    EXPECT_EQ(ReadFile(list), expected) << "save " << save;
    EXPECT_FALSE(window->isModified());
  }
  EXPECT_EQ(testing::EntryCount(dir.path()), 1u) << "no backup, and nothing else";
}

// A save that failed left the list as it was: the next save makes the
// backup and, where there is no room for one, says so after all.
TEST(ListBackups, ASaveThatFailedIsForgotten) {
  testing::ScratchDir dir;
  const std::string list = dir.file(std::string(249, 'n') + ".obw");
  testing::WriteFile(list, testing::kListA);
  ListBackups backups;
  // True means that the user has to be told there is no backup. It comes once for a list; false
  // means that there is a backup or that it was said already.
  EXPECT_TRUE(backups.keepBeforeSaving(list));
  EXPECT_FALSE(backups.keepBeforeSaving(list)) << "said once";
  backups.forget(list);
  EXPECT_TRUE(backups.keepBeforeSaving(list)) << "the failed save's word is said at the next";
  const std::string shortName = dir.file("list.obw");
  testing::WriteFile(shortName, testing::kListA);
  EXPECT_FALSE(backups.keepBeforeSaving(shortName));
  const std::string changed = testing::kListA + "B\t1\t2\t3.0E\t0\t0\t0\t0\t0\t0\r\n";
  testing::WriteFile(shortName, changed);
  // Without this the backup made two steps earlier would stay, as later saves keep the first one,
  // and it would hold kListA instead of the changed list.
  backups.forget(shortName);
  EXPECT_FALSE(backups.keepBeforeSaving(shortName));
  EXPECT_EQ(testing::ReadFile(shortName + ".bak"), changed) << "taken afresh";
}

TEST_F(WindowTest, TheUnsavedChangesQuestionOffersSaveDiscardAndCancel) {
  openList();
  ui.Button6->click();
  prompts.answers = {Answer::Cancel};
  // Opening another list is what raises the question here. No file is scripted, because Cancel
  // ends the command before a file is chosen.
  ui.Button2->click();
  ASSERT_EQ(prompts.shown.size(), 1u);
  EXPECT_EQ(prompts.shown[0].buttons, Buttons::SaveDiscardCancel);
  prompts.expectOnly("Changes not saved! Save them?", "WARNING", Icon::Warning);
}

TEST(MessageBox, EnterAndEscapeAnswerNoWhereYesWouldLoseWork) {
  // Return is the main key and Enter the one on the number pad; Qt tells them apart, so both are
  // tried.
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
    auto box = MakeMessageBox("Delete this satellite?", "WARNING", Icon::Warning,
                              Buttons::YesNoDefaultNo, nullptr);
    box->show();
    QTest::keyClick(box.get(), key);
    EXPECT_EQ(box->clickedButton(), box->button(QMessageBox::No)) << key;
  }
  // A plain YesNo box does not make No its default. Only callers that ask for YesNoDefaultNo get
  // that protection.
  auto plain = MakeMessageBox("Delete?", "PROMPT", Icon::Warning, Buttons::YesNo, nullptr);
  EXPECT_NE(plain->defaultButton(), plain->button(QMessageBox::No));
}

TEST(MessageBox, EnterSavesAndEscapeCancelsInTheUnsavedChangesQuestion) {
  const struct {
    Qt::Key key;
    QMessageBox::StandardButton button;
  } cases[] = {{Qt::Key_Return, QMessageBox::Save},
               {Qt::Key_Enter, QMessageBox::Save},
               {Qt::Key_Escape, QMessageBox::Cancel}};
  for (const auto& c : cases) {
    auto box = MakeMessageBox("Changes not saved! Save them?", "WARNING", Icon::Warning,
                              Buttons::SaveDiscardCancel, nullptr);
    ASSERT_NE(box->button(QMessageBox::Discard), nullptr);
    box->show();
    QTest::keyClick(box.get(), c.key);
    EXPECT_EQ(box->clickedButton(), box->button(c.button)) << c.key;
  }
}

// Each answer to unsaved changes has a key of its own, in every language.
TEST(MessageBox, SaveDiscardAndCancelHaveAccessKeys) {
  const struct {
    Qt::Key key;
    QMessageBox::StandardButton button;
  } cases[] = {{Qt::Key_S, QMessageBox::Save},
               {Qt::Key_D, QMessageBox::Discard},
               {Qt::Key_C, QMessageBox::Cancel}};
  // Built before the loop below changes the language, so its keys are the English ones: Alt+S,
  // Alt+D and Alt+C.
  auto box = MakeMessageBox("Changes not saved! Save them?", "WARNING", Icon::Warning,
                            Buttons::SaveDiscardCancel, nullptr);
  for (const auto& c : cases)
    EXPECT_EQ(box->button(c.button)->shortcut(), QKeySequence(Qt::ALT | c.key)) << c.key;
  for (const Language& language : Languages()) {
    UseLanguage(language.Code);
    // Made anew after each switch, so that its buttons carry the texts of that language.
    auto asked = MakeMessageBox("?", "WARNING", Icon::Warning, Buttons::SaveDiscardCancel, nullptr);
    QStringList keys;
    for (QAbstractButton* button : asked->buttons()) {
      // The key comes from the letter marked with & in the button's text. A translation without
      // the mark gives an empty sequence, and two that mark the same letter give the same one, so
      // either mistake fails with the language's code in the message.
      const QKeySequence key = QKeySequence::mnemonic(button->text());
      EXPECT_FALSE(key.isEmpty()) << language.Code << ": " << button->text().toStdString();
      EXPECT_FALSE(keys.contains(key.toString()))
          << language.Code << ": two buttons on " << key.toString().toStdString();
      keys << key.toString();
    }
  }
  // The language holds for the whole program, and other tests compare English texts, so it has to
  // be set back.
  UseLanguage("en");
}

}  // namespace
}  // namespace orbilog
