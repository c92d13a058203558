// Print... and Save Sheet as PDF...: the installer's sheet of the open list
// from the window, on the options asked first and remembered, read back
// from the PDF as poppler's tools read it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <filesystem>

#include "pictures/dish_sheet_document.h"
#include "ui/base/dish_place.h"
#include "ui/list_commands_fixture.h"
#include "ui/picture_windows/orbit_window.h"

namespace orbilog {
namespace {

// The non-null Latitude makes this an accepted answer to the options; a DishChoice{} with nothing
// in it is how these tests press Cancel.
const DishChoice kBerlin{"52.52N", "13.40E", "Berlin Mitte", false};

// What one of poppler's tools says of a PDF; empty where it failed.
QString Poppler(const char* tool, const QStringList& args) {
  // Runs the tool to its end without a time limit. A tool that cannot start, or that exits with
  // anything but 0, yields a null string, so the failure shows in the caller's check of the text
  // and not here.
  QProcess process;
  process.start(tool, args);
  if (!process.waitForFinished(-1) || process.exitCode() != 0)
    return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

class PrintSheetTest : public testing::ListCommandsTest {
 protected:
  void SetUp() override {
    // GTEST_SKIP returns from SetUp at the first tool missing, so no list is opened and the test
    // body does not run.
    for (const char* tool : {"pdftotext", "pdfinfo"}) {
      if (QStandardPaths::findExecutable(tool).isEmpty())
        GTEST_SKIP() << tool << " (poppler-utils) is not installed";
    }
    openList();
  }
  // The PDF's text, its columns kept apart.
  static QString TextOf(const std::string& pdf) {
    // The last argument "-" sends the text to standard output, which is where Poppler() reads it.
    return Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
  }
  // Whether the PDF's first page lies wider than high.
  static bool Landscape(const std::string& pdf) {
    // For an A4 sheet on its side pdfinfo gives about 842 x 595: the first capture is the width,
    // the second the height, and 842 > 595 is landscape. Without a match both captures are empty
    // and read as 0, so the result is false besides the failed expectation.
    static const QRegularExpression size("Page size:\\s+([\\d.]+) x ([\\d.]+)");
    const QRegularExpressionMatch match =
        size.match(Poppler("pdfinfo", {QString::fromStdString(pdf)}));
    EXPECT_TRUE(match.hasMatch()) << pdf;
    return match.captured(1).toDouble() > match.captured(2).toDouble();
  }
  // Astra and Thor are the two satellites of the list that openList() opens. Each part is checked
  // by itself, so a failure names the one missing along with the whole text.
  static void ExpectSheetOfListA(const QString& text, const QString& listName,
                                 const QString& placeName) {
    for (const QString& part : {QString("Astra"), QString("Thor"), listName, placeName})
      EXPECT_TRUE(text.contains(part)) << part.toStdString() << " in\n" << text.toStdString();
  }
  // The ASSERT leaves only this helper when the action is not found; the calling test goes on to
  // its own checks.
  void run(const char* action) {
    auto* command = window->findChild<QAction*>(action);
    ASSERT_NE(command, nullptr) << action;
    command->trigger();
  }
  // Both answers are queued before the action is triggered, because the questions come while it
  // runs: the options first, then the file name.
  void saveSheet(const DishChoice& choice, const std::string& path) {
    prompts.sheetChoices.push_back(choice);
    prompts.files.push_back(QString::fromStdString(path));
    run("actionSaveSheet");
  }
  std::string listPath() const { return dir.file("list.obw"); }
};

// Both follow Export... in the context menu; Ctrl+P prints.
TEST_F(PrintSheetTest, TheMenuOffersBothAfterExportAndCtrlPPrints) {
  // Qt delivers a shortcut only in the active window, so the window is activated and the tree
  // given the focus before Ctrl+P is sent.
  showActive();
  ui.TreeView1->setFocus();
  prompts.sheetChoices = {DishChoice{}};  // Cancel
  QTest::keyClick(ui.TreeView1, Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(prompts.proposedSheets.size(), 1u) << "Ctrl+P asked the options";

  QStringList texts;
  QKeySequence printKey;
  // Set before the trigger, since the menu's entries have to be read while it is open. The ASSERT
  // inside leaves only the lambda; texts then stays empty and the check of exportAt fails.
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) {
      texts << action->text();
      if (action->text() == "Print...")
        printKey = action->shortcut();
    }
    menu->close();
  });
  trigger("actionContextMenu");
  const qsizetype exportAt = texts.indexOf("Export...");
  // With no "Export..." the index is -1, and mid(0, 2) would compare the menu's first two entries
  // instead; the test has to stop here.
  ASSERT_GE(exportAt, 0) << texts.join(", ").toStdString();
  EXPECT_EQ(texts.mid(exportAt + 1, 2), QStringList({"Print...", "Save Sheet as PDF..."}));
  EXPECT_EQ(printKey, QKeySequence(Qt::CTRL | Qt::Key_P));
}

// The transponders are listed only where asked.
TEST_F(PrintSheetTest, SaveSheetAsPdfWritesTheListsSatellitesAndThePlacesName) {
  for (const bool transponders : {false, true}) {
    DishChoice choice = kBerlin;
    choice.Transponders = transponders;
    // Each turn writes a file of its own, so the second cannot pass on the PDF left by the first.
    const std::string pdf = dir.file(transponders ? "with.pdf" : "without.pdf");
    saveSheet(choice, pdf);
    prompts.expectNone();
    // The name proposed is the list's with its ending changed: list.obw gives list.pdf in the same
    // folder.
    EXPECT_EQ(prompts.saveStarts.back().toStdString(), dir.file("list.pdf"))
        << "beside the list, named as it is";
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const QString text = TextOf(pdf);
    ExpectSheetOfListA(text, "list.obw", "Berlin Mitte");
    // 11362 is the frequency of Astra's first transponder. Comparing with the flag checks both
    // ways: absent when false, present when true.
    EXPECT_EQ(text.contains("11362"), transponders) << text.toStdString();
    EXPECT_TRUE(Landscape(pdf));
  }
}

TEST_F(PrintSheetTest, AListNeverSavedIsCalledUntitled) {
  prompts.models = {DeviceModel::RX2135S};
  trigger("actionNewList");
  saveSheet(kBerlin, dir.file("new.pdf"));
  prompts.expectNone();
  // A list with no file has no folder to propose, so the suggestion is the bare name.
  EXPECT_EQ(prompts.saveStarts.back(), "Untitled.pdf");
  EXPECT_TRUE(TextOf(dir.file("new.pdf")).contains("List: Untitled"));
}

// Cancel at either question leaves no file, and at the options no place.
TEST_F(PrintSheetTest, CancelWritesNothing) {
  struct Case {
    const char* name;
    DishChoice options;  // a null Latitude cancels
    bool asksFile;
  };
  const Case cases[] = {{"options", DishChoice{}, false}, {"file name", kBerlin, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Made anew in each turn, so that RememberedDish() below tells what this turn stored and not
    // what an earlier one did.
    testing::FreshSettings fresh;
    prompts.saveStarts.clear();
    prompts.sheetChoices = {c.options};
    // An empty name is Cancel in the file dialog. The options case never gets that far, which is
    // why the answer is cleared at the end of the turn.
    prompts.files = {""};
    run("actionSaveSheet");
    EXPECT_EQ(prompts.saveStarts.size(), c.asksFile ? 1u : 0u);
    EXPECT_EQ(testing::EntryCount(dir.path()), 1u) << "the list alone";
    // The place is stored once the options are accepted, before the file name is known: cancelling
    // the second question still leaves 52.52N remembered.
    EXPECT_EQ(RememberedDish().Latitude, c.asksFile ? "52.52N" : "");
    prompts.expectNone();
    prompts.files.clear();
  }
}

TEST_F(PrintSheetTest, ProposesTheRememberedDishAndRemembersTheNewOneForTheOrbitToo) {
  RememberDish({"48.14N", "11.58E", "Roof", true});
  // Every field differs from the dish remembered above, so a value left over from Roof cannot pass
  // for the new one.
  prompts.sheetChoices = {DishChoice{"40.42N", "3.70W", "Madrid", false}};
  // The file name is cancelled: remembering does not depend on a sheet being written.
  prompts.files = {""};
  run("actionSaveSheet");
  ASSERT_EQ(prompts.proposedSheets.size(), 1u);
  const DishChoice& proposed = prompts.proposedSheets[0];
  EXPECT_EQ(proposed.Latitude, "48.14N");
  EXPECT_EQ(proposed.Longitude, "11.58E");
  EXPECT_EQ(proposed.Name, "Roof");
  EXPECT_TRUE(proposed.Transponders);

  const DishChoice remembered = RememberedDish();
  EXPECT_EQ(remembered.Name, "Madrid");
  EXPECT_FALSE(remembered.Transponders);
  // The orbit window takes its place from the same remembered dish, so Madrid's coordinates appear
  // there without being typed.
  trigger("actionShowOrbit");
  auto* orbit = window->findChild<OrbitWindow*>();
  ASSERT_NE(orbit, nullptr);
  EXPECT_EQ(orbit->latitude()->text(), "40.42N");
  EXPECT_EQ(orbit->longitude()->text(), "3.70W");
  orbit->close();
}

TEST_F(PrintSheetTest, PrintPaintsTheSheetLandscapeOnThePrinterChosen) {
  const std::string pdf = dir.file("printed.pdf");
  prompts.sheetChoices = {kBerlin};
  // Plays the print dialog: it gets the printer as the command set it up and the function that
  // paints on it. The output is turned to a PDF before paint() is called, because a QPrinter does
  // not take a new format or file name while it is being painted on.
  prompts.onPrint = [&](QPrinter& printer, const std::function<void(QPrinter&)>& paint) {
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(printer.docName(), DishSheetTitle());
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    paint(printer);
    return true;
  };
  run("actionPrint");
  prompts.expectNone();
  ASSERT_TRUE(std::filesystem::exists(pdf));
  ExpectSheetOfListA(TextOf(pdf), "list.obw", "Berlin Mitte");
  EXPECT_TRUE(Landscape(pdf));
}

TEST_F(PrintSheetTest, APrinterThatDoesNotStartShowsTheErrorAndChangesNothing) {
  // The folder "missing" does not exist, so the PDF cannot be opened and painting on the printer
  // cannot begin.
  const std::string missing = dir.file("missing/printed.pdf");
  prompts.sheetChoices = {kBerlin};
  prompts.onPrint = [&](QPrinter& printer, const std::function<void(QPrinter&)>& paint) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(missing));
    paint(printer);
    return true;
  };
  const std::string before = list();
  run("actionPrint");
  ASSERT_EQ(prompts.shown.size(), 1u);
  EXPECT_EQ(prompts.shown[0].icon, Icon::Error);
  EXPECT_TRUE(prompts.shown[0].text.contains("the printer did not start"))
      << prompts.shown[0].text.toStdString();
  // The folder must not have been made on the way either.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(missing).parent_path()));
  EXPECT_EQ(list(), before);
  EXPECT_FALSE(window->isWindowModified());
}

TEST_F(PrintSheetTest, TheSheetIsNeverWrittenOverTheOpenList) {
  const std::string before = testing::ReadFile(listPath());
  // The name chosen for the PDF is the open list's own path; the command has to refuse before it
  // opens the file, or the list would be lost.
  saveSheet(kBerlin, listPath());
  ASSERT_EQ(prompts.shown.size(), 1u);
  EXPECT_EQ(prompts.shown[0].icon, Icon::Error);
  EXPECT_TRUE(prompts.shown[0].text.contains("it is the open list itself"))
      << prompts.shown[0].text.toStdString();
  EXPECT_EQ(testing::ReadFile(listPath()), before);
}

}  // namespace
}  // namespace orbilog
