/*
 * Compares the open list with another file's through the window's own action, and checks the rows
 * shown, what Take Over does to the list and where a double click leads; the last tests export the
 * list to files. Each comparison opens list A, queues the other file's name as the scripted answer
 * and triggers the action, so the path runs from the file through the reader to the rows. Changes
 * go back through the undo stack, and the comparison window follows the list, so events have to be
 * processed before its rows are read again.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QXmlStreamReader>

#include "export/list_export.h"
#include "image/image_builder.h"
#include "image/image_layout.h"
#include "list/channel_list.h"
#include "ui/dialogs/compare_window.h"
#include "ui/window_fixture.h"

namespace orbilog {
namespace {

using testing::ReadFile;
using testing::WindowTest;

// kListA with Astra's LNB High and a transponder changed, one added, Thor
// gone and Hotbird new: in the order Take Over leaves.
const std::string kOther =
    "RX2135S\r\n"
    "Astra\t9750\t10750\t19.2E\t1\t2\t3\t16\t7\t1210\r\n"
    "\t11363\t22000\tH\r\n"
    "\t11778\t27500\tV\r\n"
    "\t12188\t27500\tH\r\n"
    "Hotbird\t9750\t10600\t13.0E\t1\t0\t2\t0\t0\t0\r\n"
    "\t10719\t27500\tV\r\n"
    "\r\n";

class CompareWindowTest : public WindowTest {
 protected:
  // Returns null when no comparison window was opened, so callers assert on the result before
  // using it. The list is opened anew here, which undoes anything a test changed in it beforehand.
  CompareWindow* compare(const std::string& bytes, const char* name = "other.obw") {
    openList();
    prompts.files.push_back(QString::fromStdString(put(name, bytes)));
    window->findChild<QAction*>("actionCompare")->trigger();
    return window->findChild<CompareWindow*>("compareWindow");
  }
  // The list as the bytes a file of it would hold, so that one comparison covers the order, each
  // field and the line ends.
  std::string list() { return FormatChannelList(window->tree(), window->deviceModel()); }
  // The three columns: what differs, the value in this list and the value in the other. A side
  // that lacks the item is empty.
  static QStringList Texts(const QTreeWidgetItem* item) {
    return {item->text(0), item->text(1), item->text(2)};
  }
  // Lets the events waiting in the queue run, so that the window has caught up with the list
  // before its rows are read or selected again.
  static void Settle() { QCoreApplication::processEvents(); }
};

TEST_F(CompareWindowTest, ShowsEachDifferenceMarkedWithBothValues) {
  CompareWindow* shown = compare(kOther);
  ASSERT_NE(shown, nullptr);
  prompts.expectNone();
  EXPECT_EQ(prompts.openTitles.back(), "Compare With") << "the dialog says what it is for";
  QTreeWidget* rows = shown->list();
  ASSERT_EQ(rows->topLevelItemCount(), 3);
  const QTreeWidgetItem* astra = rows->topLevelItem(0);
  EXPECT_EQ(astra->text(0), "~ 19.2E Astra");
  ASSERT_EQ(astra->childCount(), 3);
  EXPECT_EQ(Texts(astra->child(0)), (QStringList{"~ LNB High", "10600", "10750"}));
  // A frequency moved from 11362 to 11363 is shown as one changed transponder, not as one removed
  // and one added.
  EXPECT_EQ(Texts(astra->child(1)),
            (QStringList{"~ Transponder", "11362 H 22000", "11363 H 22000"}));
  EXPECT_EQ(Texts(astra->child(2)), (QStringList{"+ Transponder", "", "12188 H 27500"}));
  // Thor stood after every satellite the two share: it comes last.
  EXPECT_EQ(Texts(rows->topLevelItem(1)), (QStringList{"+ 13.0E Hotbird", "", "1 transponder"}));
  // The mark for a removed satellite is the minus sign U+2212, not the hyphen of the keyboard.
  EXPECT_EQ(Texts(rows->topLevelItem(2)), (QStringList{"\u2212 0.8W Thor", "1 transponder", ""}));
  EXPECT_NE(rows->topLevelItem(1)->foreground(0), rows->topLevelItem(2)->foreground(0))
      << "removed and added in colours of their own";
  EXPECT_FALSE(shown->takeOverButton()->isEnabled()) << "nothing chosen yet";
}

TEST_F(CompareWindowTest, TakeOverOfEverythingMakesTheListTheOtherInOneUndoStep) {
  CompareWindow* shown = compare(kOther);
  ASSERT_NE(shown, nullptr);
  shown->list()->selectAll();
  EXPECT_TRUE(shown->takeOverButton()->isEnabled());
  shown->takeOverButton()->click();
  Settle();
  // Equal to the byte, so Hotbird also stands where the other list has it and Thor is gone.
  EXPECT_EQ(list(), kOther);
  EXPECT_TRUE(shown->differences().same()) << "the window follows the list";
  EXPECT_EQ(shown->list()->topLevelItemCount(), 0);
  EXPECT_EQ(window->undoStack().count(), 1);
  window->undoStack().undo();
  Settle();
  EXPECT_EQ(list(), testing::kListA);
  EXPECT_EQ(shown->list()->topLevelItemCount(), 3) << "and follows the undo";
  window->undoStack().redo();
  EXPECT_EQ(list(), kOther);
  prompts.expectNone();
}

TEST_F(CompareWindowTest, TakeOverOfOnePartTakesThatAlone) {
  CompareWindow* shown = compare(kOther);
  ASSERT_NE(shown, nullptr);
  // Selecting a child takes that one difference and not the rest of its satellite: the LNB High
  // becomes 10750 while the transponder keeps 11362, though the other list has 11363.
  shown->list()->topLevelItem(0)->child(0)->setSelected(true);  // LNB High alone
  shown->takeOverButton()->click();
  Settle();
  EXPECT_EQ(window->tree().satellite(0).Record.LnbHigh, 10750);
  EXPECT_EQ(window->tree().satellite(0).Children[0].Record.Freq, 11362) << "untouched";
  EXPECT_EQ(window->tree().satelliteCount(), 2u);
  // The row is fetched from the window again, since the first Take Over changed what it shows; the
  // check on its text makes sure that it is still Hotbird.
  shown->list()->topLevelItem(1)->setSelected(true);  // Hotbird, which Thor has no part in
  ASSERT_EQ(shown->list()->topLevelItem(1)->text(0), "+ 13.0E Hotbird");
  shown->takeOverButton()->click();
  Settle();
  ASSERT_EQ(window->tree().satelliteCount(), 3u);
  // Thor's removal was not taken, so the list is now Astra, Thor, Hotbird, and the newcomer has
  // index 2.
  EXPECT_EQ(window->tree().satellite(2).Record.Name, "Hotbird");
  EXPECT_EQ(window->undoStack().count(), 2);
}

TEST_F(CompareWindowTest, ADoubleClickSelectsTheNodeOfThisList) {
  CompareWindow* shown = compare(kOther);
  ASSERT_NE(shown, nullptr);
  QTreeWidget* rows = shown->list();
  // The signal is sent directly, so no mouse position is needed. Child 0 is the LNB High and child
  // 1 the changed transponder, which is the first under Astra: at(0, 0).
  emit rows->itemDoubleClicked(rows->topLevelItem(0)->child(1), 0);
  EXPECT_EQ(ui.TreeView1->currentIndex(), at(0, 0));
  emit rows->itemDoubleClicked(rows->topLevelItem(2), 0);  // Thor
  EXPECT_EQ(ui.TreeView1->currentIndex(), at(1));
  // Thor is still selected from the step before, so a double click that finds no node here must
  // leave at(1) as it was.
  emit rows->itemDoubleClicked(rows->topLevelItem(1), 0);
  EXPECT_EQ(ui.TreeView1->currentIndex(), at(1)) << "Hotbird is not in this list";
}

TEST_F(CompareWindowTest, AnImageOfTheListIsTheSame) {
  // Opened before compare() does so again, because the image is built from the window's tree.
  openList();
  const ImageBytes image = BuildReceiverImage(window->tree(), DeviceModel::RX2135S, kUsbDisk);
  CompareWindow* shown = compare(std::string(image.begin(), image.end()), "RX2135S.BIN");
  ASSERT_NE(shown, nullptr);
  prompts.expectNone();
  EXPECT_TRUE(shown->differences().same());
}

// What the other list lost on reading would show as removed: the user is
// told; a list of another model is named above the differences.
TEST_F(CompareWindowTest, SaysWhatTheOtherListLostAndOfWhichModelItIs) {
  // The first 9 characters of kOther, "RX2135S" and its line end, are replaced by another model
  // and an Astra line cut off after the position. That line is the one skipped; the whole Astra
  // line follows it.
  CompareWindow* shown = compare("RX5173K\r\nAstra\t9750\t10600\t19.2E\r\n" + kOther.substr(9));
  ASSERT_NE(shown, nullptr);
  ASSERT_EQ(prompts.shown.size(), 1u);
  EXPECT_TRUE(prompts.shown[0].text.startsWith("1 line of this list was skipped"));
  prompts.shown.clear();
  EXPECT_NE(shown->findChild<QLabel*>()->text().indexOf("RX5173K"), -1);
}

TEST_F(CompareWindowTest, ExportRefusesToReplaceTheOpenList) {
  openList();
  // The file chosen for the export is the open list itself.
  prompts.files.push_back(QString::fromStdString(dir.file("list.obw")));
  window->findChild<QAction*>("actionExport")->trigger();
  ASSERT_EQ(prompts.shown.size(), 1u);
  EXPECT_TRUE(prompts.shown[0].text.startsWith("Cannot export to"));
  prompts.shown.clear();
  EXPECT_EQ(ReadFile(dir.file("list.obw")), testing::kListA);
}

// The export goes through the writer whole, as the name says; satellites.xml
// is read here by Qt's parser, another than the importer's.
TEST_F(CompareWindowTest, ExportWritesCsvOrSatellitesXmlByTheName) {
  openList();
  prompts.files.push_back(QString::fromStdString(dir.file("out.csv")));
  window->findChild<QAction*>("actionExport")->trigger();
  EXPECT_EQ(ReadFile(dir.file("out.csv")), FormatListCsv(window->tree()));
  prompts.expectOnly(QString::fromStdString("Exported the list to " + dir.file("out.csv") + "."),
                     "PROMPT", Icon::Information, Owner::None);
  prompts.files.push_back(QString::fromStdString(dir.file("satellites.xml")));
  window->findChild<QAction*>("actionExport")->trigger();
  prompts.shown.clear();
  const QByteArray xml = QByteArray::fromStdString(ReadFile(dir.file("satellites.xml")));
  QXmlStreamReader reader(xml);
  QStringList sats;
  QStringList frequencies;
  // atEnd() is also true once the parser has met an error, so the loop ends on broken XML too;
  // hasError() below tells the two apart.
  while (!reader.atEnd()) {
    if (reader.readNext() != QXmlStreamReader::StartElement)
      continue;
    if (reader.name() == u"sat")
      sats << reader.attributes().value("name").toString() + "@" +
                  reader.attributes().value("position").toString();
    else if (reader.name() == u"transponder")
      frequencies << reader.attributes().value("frequency").toString();
  }
  EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
  // The position is written in tenths of a degree with west negative, 0.8W as -8, and the
  // frequency in kHz, 11362 as 11362000.
  EXPECT_EQ(sats, (QStringList{"19.2E Astra@192", "0.8W Thor@-8"}));
  EXPECT_EQ(frequencies, (QStringList{"11362000", "11778000", "10872000"}));
}

}  // namespace
}  // namespace orbilog
