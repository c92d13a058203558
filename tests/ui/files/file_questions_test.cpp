// Save and Convert ask before they replace what the user was not asked
// about: a name the Save dialog never saw, and a list that another
// program changed since this window read or wrote it.
#include <gtest/gtest.h>

#include <QFileDialog>

#include "ui/window_fixture.h"

namespace orbilog {
namespace {

using testing::ReadFile;
using testing::WindowTest;

const std::string kOther = "RX2135S\r\nChanged elsewhere\t1\t2\t3.0E\t0\t0\t0\t0\t0\t0\r\n\r\n";

QString ChangedQuestion(const std::string& path, const char* ending) {
  return QString::fromStdString(path + " was changed by another program since it was opened. " +
                                ending);
}

TEST_F(WindowTest, SaveOverAListChangedBehindItsBackAsksFirst) {
  openList();
  const std::string list = dir.file("list.obw");
  testing::WriteFile(list, kOther);
  const QString question = ChangedQuestion(list, "Replace it with this list?");
  for (Answer answer : {Answer::No, Answer::Yes}) {
    prompts.files.push_back(QString::fromStdString(list));
    prompts.answers.push_back(answer);
    ui.Button3->click();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].buttons, Buttons::YesNoDefaultNo);
    prompts.expectOnly(question, "WARNING", Icon::Warning);
    EXPECT_EQ(ReadFile(list), answer == Answer::No ? kOther : testing::kListA);
  }
  // Written by this window, the file is as the window knows it again.
  prompts.files.push_back(QString::fromStdString(list));
  ui.Button3->click();
  prompts.expectNone();
}

TEST_F(WindowTest, AListThatIsGoneIsSavedAsANewFile) {
  openList();
  const std::string list = dir.file("list.obw");
  std::filesystem::remove(list);
  prompts.files.push_back(QString::fromStdString(list));
  ui.Button3->click();
  prompts.expectNone();
  EXPECT_EQ(ReadFile(list), testing::kListA);
}

TEST_F(WindowTest, ConvertOfAListChangedOnDiskAsksFirst) {
  openList();
  testing::WriteFile(dir.file("list.obw"), kOther);
  prompts.answers.push_back(Answer::No);
  ui.Button1->click();
  prompts.expectOnly(
      ChangedQuestion(dir.file("list.obw"), "Convert the list as this window shows it?"), "WARNING",
      Icon::Warning);
  EXPECT_FALSE(std::filesystem::exists(dir.file("RX2135S.BIN")));
  prompts.answers.push_back(Answer::Yes);
  ui.Button1->click();
  ASSERT_EQ(prompts.shown.size(), 2u);
  EXPECT_EQ(prompts.shown[1].text, "Conversion Completed!");
  EXPECT_TRUE(std::filesystem::exists(dir.file("RX2135S.BIN")));
}

// The name the dialog asked about is the name written: "keep" becomes
// keep.obw only after the dialog, so that one is asked about here.
TEST_F(WindowTest, ANameTheDialogDidNotSeeIsNotReplacedUnasked) {
  openList();
  const std::string keep = put("keep.obw", kOther);
  prompts.files.push_back(QString::fromStdString(dir.file("keep")));
  prompts.answers.push_back(Answer::No);
  ui.Button3->click();
  prompts.expectOnly(QString::fromStdString(keep + " already exists.\nDo you want to replace it?"),
                     "WARNING", Icon::Warning);
  EXPECT_EQ(ReadFile(keep), kOther);
  // An upper-case list on a stick keeps its own name.
  const std::string dish = put("Dish.OBW", kOther);
  prompts.files.push_back(QString::fromStdString(dish));
  ui.Button3->click();
  prompts.expectNone();
  EXPECT_EQ(ReadFile(dish), testing::kListA);
  EXPECT_FALSE(std::filesystem::exists(dish + ".obw"));
}

TEST(SaveDialog, AddsTheSuffixBeforeItAsksAboutReplacing) {
  auto dialog = MakeSaveDialog("Save File(*.obw)|*.obw", "/tmp/list.obw", nullptr);
  EXPECT_EQ(dialog->defaultSuffix(), "obw");
  EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
}

TEST_F(WindowTest, OpenTellsOfANulAndOfWhatTheFirstLineHolds) {
  const std::string sat = "B\t1\t2\t3.0E\t0\t0\t0\t0\t0\t0\r\n";
  open(put("cut.obw", testing::kListA + std::string(1, '\0') + sat));
  prompts.expectOnly(QString("Line 8: the list ends at a NUL byte; %1 bytes after it are not read."
                             "\nSaving the list leaves that out.")
                         .arg(sat.size()),
                     "WARNING", Icon::Warning);
  EXPECT_EQ(window->model().rowCount(), 2);
  open(put("bom.obw", "\xEF\xBB\xBF" + testing::kListA));
  ASSERT_EQ(prompts.shown.size(), 1u);
  EXPECT_EQ(
      prompts.shown[0].details,
      "Unkown Device Type!: the first line is \"\\xEF\\xBB\\xBFRX2135S\", which starts with a "
      "byte-order mark");
  prompts.expectOnly("Unkown Device Type!", "ERROR", Icon::Error);
}

}  // namespace
}  // namespace orbilog
