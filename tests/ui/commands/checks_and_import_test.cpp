// The checks in the window (marks, the Convert question, the check list)
// and Import Satellites, headless through the scripted prompts.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <chrono>
#include <filesystem>

#include "list/channel_list.h"
#include "ui/dialogs/check_list_window.h"
#include "ui/dialogs/update_review_window.h"
#include "ui/prompts/satellite_chooser.h"
#include "ui/window_fixture.h"

namespace orbilog {
namespace {

using testing::ScanEntry;
using testing::WindowTest;
using Mark = NodeMarks::Mark;

// Ku's transponder at 3000 MHz is out of its LNB's reach.
const std::string kFaulty =
    "RX2135S\r\n"
    "Ku\t9750\t10600\t19.2E\t1\t0\t1\t0\t0\t0\r\n"
    "\t11362\t22000\tH\r\n"
    "\t3000\t22000\tH\r\n"
    "Fine\t9750\t10600\t13.0E\t1\t0\t1\t0\t0\t0\r\n"
    "\t11000\t27500\tV\r\n";

class ChecksTest : public WindowTest {
 protected:
  // The tree index is turned into a node first, because marks are looked up by node; without tp it
  // is the satellite's own row.
  Mark markAt(int sat, int tp = -1) {
    return window->marks().mark(window->model().node(at(sat, tp)));
  }
  void trigger(const char* action) { window->findChild<QAction*>(action)->trigger(); }
};

TEST_F(ChecksTest, MarksFollowOpenUpdatesAndUndo) {
  openList(kFaulty);
  // The satellite has no fault of its own, just one below it; Own is kept for the row that has the
  // faulty value.
  EXPECT_EQ(markAt(0), Mark::Inner) << "a satellite with a faulty transponder";
  EXPECT_EQ(markAt(0, 1), Mark::Own);
  EXPECT_EQ(markAt(0, 0), Mark::None);
  EXPECT_EQ(markAt(1), Mark::None);
  EXPECT_TRUE(at(0, 1).data(Qt::DecorationRole).isValid());
  EXPECT_TRUE(at(0, 1).data(Qt::ToolTipRole).toString().contains("3000")) << "names the value";
  EXPECT_FALSE(at(1).data(Qt::DecorationRole).isValid());

  // The click comes first because the Update applies to the selected node.
  click(at(0, 1));
  ui.Edit7->setText("11900");
  ui.Button5->click();
  EXPECT_EQ(markAt(0), Mark::None) << "the Update mended it";
  EXPECT_EQ(markAt(0, 1), Mark::None);

  click(at(1));
  ui.Edit2->setText("99999");
  ui.Button4->click();
  EXPECT_EQ(markAt(1), Mark::Own) << "a value the image cannot hold";
  // The tip gives 34463, which is 99999 - 65536, the part of the number that 16 bits keep.
  EXPECT_TRUE(at(1).data(Qt::ToolTipRole).toString().contains("34463"));

  // The undos run backwards: the first takes back the satellite's Update, the second the
  // transponder's, so each mark is checked after its own step.
  window->undoStack().undo();
  EXPECT_EQ(markAt(1), Mark::None);
  window->undoStack().undo();
  EXPECT_EQ(markAt(0, 1), Mark::Own) << "undo brings the fault back, and its mark";
  prompts.expectNone();
}

TEST_F(ChecksTest, ConvertAsksBeforeItLosesTransponders) {
  std::string list = "RX2135S\r\nBig\t9750\t10600\t19.2E\t1\t0\t1\t0\t0\t0\r\n";
  // 193 different frequencies, from 10700 to 10892, put just one transponder past the limit, which
  // also tests the singular in the question.
  for (int i = 0; i < 193; ++i)
    list += "\t" + std::to_string(10700 + i) + "\t27500\tH\r\n";
  openList(list);
  const std::string image = dir.file("RX2135S.BIN");
  prompts.answers = {Answer::No};
  ui.Button1->click();
  ASSERT_EQ(prompts.shown.size(), 1u);
  // Read before expectOnly, which clears the record; that is also why the next round counts two
  // prompts and not three.
  EXPECT_EQ(prompts.shown[0].buttons, Buttons::YesNoDefaultNo);
  prompts.expectOnly("1 transponder beyond 192 is left out. Convert anyway?", "WARNING",
                     Icon::Warning);
  EXPECT_FALSE(std::filesystem::exists(image)) << "No converts nothing";
  prompts.answers = {Answer::Yes};
  // Yes brings the same question and then the completion message, and now the image must exist.
  ui.Button1->click();
  ASSERT_EQ(prompts.shown.size(), 2u);
  EXPECT_EQ(prompts.shown[1].text, "Conversion Completed!");
  prompts.shown.clear();
  EXPECT_TRUE(std::filesystem::exists(image));
}

TEST_F(ChecksTest, ACleanListConvertsWithoutAQuestion) {
  openList();
  ui.Button1->click();
  prompts.expectOnly("Conversion Completed!", "PROMPT", Icon::Information, Owner::None);
}

TEST_F(ChecksTest, TheCheckListFollowsTheListAndSelectsOnDoubleClick) {
  openList(kFaulty);
  trigger("actionCheckList");
  auto* checks = window->findChild<CheckListWindow*>();
  ASSERT_NE(checks, nullptr);
  // The window has to be modeless, since the test edits the main list while it is open.
  EXPECT_FALSE(checks->isModal());
  QTreeWidget* list = checks->list();
  ASSERT_EQ(list->topLevelItemCount(), 1);
  EXPECT_EQ(list->topLevelItem(0)->text(0), "Ku");
  EXPECT_EQ(list->topLevelItem(0)->text(1), "3000 H 22000");
  // Emitted directly, so the test covers the window's answer to a double click and not the mouse
  // handling.
  emit list->itemDoubleClicked(list->topLevelItem(0), 0);
  EXPECT_EQ(ui.TreeView1->currentIndex(), at(0, 1));
  EXPECT_EQ(ui.Edit7->text(), "3000") << "the panels follow";

  click(at(1));
  ui.Button7->click();  // a new transponder at 3000 MHz: another finding
  EXPECT_EQ(list->topLevelItemCount(), 2) << "it follows the change";
}

// Five satellites in one satellites.xml; two are chosen.
const std::string kFiveSatellites =
    "<?xml version=\"1.0\"?>\n<satellites>\n"
    "<sat name=\"One\" position=\"10\"><transponder frequency=\"11000000\" "
    "symbol_rate=\"27500000\" polarization=\"0\"/></sat>\n"
    "<sat name=\"Two\" position=\"20\"><transponder frequency=\"11100000\" "
    "symbol_rate=\"27500000\" polarization=\"0\"/></sat>\n"
    "<sat name=\"Three\" position=\"30\"><transponder frequency=\"11200000\" "
    "symbol_rate=\"27500000\" polarization=\"1\"/></sat>\n"
    "<sat name=\"Four\" position=\"-40\"><transponder frequency=\"3800000\" "
    "symbol_rate=\"27500000\" polarization=\"1\"/></sat>\n"
    "<sat name=\"Five\" position=\"50\"><transponder frequency=\"11300000\" "
    "symbol_rate=\"27500000\" polarization=\"0\"/></sat>\n"
    "</satellites>\n";

TEST_F(ChecksTest, ImportPutsTheChosenSatellitesAfterTheSelectedOneAsOneStep) {
  openList();
  const std::string before = FormatChannelList(window->tree(), window->deviceModel());
  click(at(0));
  prompts.fileLists = {{QString::fromStdString(put("satellites.xml", kFiveSatellites))}};
  prompts.picks = {std::vector<bool>{false, true, false, true, false}};
  trigger("actionImport");
  prompts.expectNone();
  EXPECT_EQ(prompts.offered, (std::vector<std::string>{"One", "Two", "Three", "Four", "Five"}));
  std::string order;
  for (const auto& sat : window->tree())
    order += sat->text() + " ";
  EXPECT_EQ(order, "Astra Two Four Thor ");
  // Four is now at index 2; its 3800000 kHz is 3800 MHz, and 5150 is the LNB frequency that goes
  // with that band.
  EXPECT_EQ(window->tree().satellite(2).Record.LnbLow, 5150) << "C band, as import decides";
  EXPECT_EQ(window->undoStack().count(), 1);
  window->undoStack().undo();
  EXPECT_EQ(FormatChannelList(window->tree(), window->deviceModel()), before);

  prompts.fileLists = {{QString::fromStdString(dir.file("satellites.xml"))}};
  // nullopt is a cancelled dialog, which differs from a list with nothing ticked.
  prompts.picks = {std::nullopt};  // cancelled
  trigger("actionImport");
  EXPECT_EQ(FormatChannelList(window->tree(), window->deviceModel()), before);
}

// Two tables of one place: one satellite unless the box is cleared.
TEST_F(ChecksTest, ImportMakesOneSatelliteOfAPlaceUnlessTheBoxIsCleared) {
  // The tables give kHz and symbols per second: 11362000 and 22000000 are 11362 MHz and 22000 in
  // the list.
  const QString astra =
      QString::fromStdString(put("Astra-19.2E", ScanEntry(11362000, "H", 22000000)));
  const QString kr = QString::fromStdString(put(
      "Astra-1KR-19.2E", ScanEntry(11362000, "H", 22000000) + ScanEntry(12188000, "H", 27500000)));
  openList("RX2135S\r\n");
  prompts.fileLists = {{astra, kr}};
  // Merging is what the import starts with, so there is one satellite to tick.
  prompts.picks = {std::vector<bool>{true}};
  trigger("actionImport");
  EXPECT_EQ(prompts.offered, (std::vector<std::string>{"Astra"}));
  EXPECT_TRUE(prompts.offeredDetails.startsWith("merged into \"Astra\" at 19.2E Ku"))
      << prompts.offeredDetails.toStdString();
  ASSERT_EQ(window->tree().satelliteCount(), 1u);
  // The tables hold three entries between them and one is in both, which leaves two.
  EXPECT_EQ(window->tree().satellite(0).Children.size(), 2u) << "11362 H once";

  prompts.fileLists = {{astra, kr}};
  prompts.merges = {false};
  // With the box cleared the offer has two rows, so there must be two flags; the first import's
  // Astra is in the list already and just Astra-1KR is taken.
  prompts.picks = {std::vector<bool>{false, true}};
  trigger("actionImport");
  EXPECT_EQ(prompts.offered, (std::vector<std::string>{"Astra", "Astra-1KR"}));
  ASSERT_EQ(window->tree().satelliteCount(), 2u);
  EXPECT_EQ(window->tree().satellite(1).Record.Name, "Astra-1KR");
}

TEST_F(ChecksTest, TheImportDialogsBoxSwitchesBetweenMergedAndSeparate) {
  SatelliteTree separate, merged;
  for (const char* name : {"Astra", "Astra-1KR"})
    separate.appendSatellite(NewSatRecord()).Record.Name = name;
  merged.appendSatellite(NewSatRecord()).Record.Name = "Astra";
  // Both versions are handed over at the start, each with its details, so the box just switches
  // between them.
  SatelliteChooser chooser({separate, "one by one", merged, "merged"}, nullptr);
  EXPECT_TRUE(chooser.merged());
  EXPECT_EQ(chooser.list()->topLevelItemCount(), 1);
  chooser.checkAll(true);
  EXPECT_EQ(chooser.checked(), (std::vector<bool>{true}));
  // Typed while the merged list is shown, where no name holds 1KR, so the later check proves that
  // the filter is applied to the other list too.
  chooser.findChild<QLineEdit*>()->setText("1KR");
  chooser.mergeBox()->click();
  EXPECT_FALSE(chooser.merged());
  ASSERT_EQ(chooser.list()->topLevelItemCount(), 2);
  EXPECT_EQ(chooser.list()->topLevelItem(1)->text(1), "Astra-1KR");
  EXPECT_TRUE(chooser.list()->topLevelItem(0)->isHidden()) << "the filter holds";
  // A hidden row still has its flag: two are returned though the filter shows one. The earlier
  // checkAll must not carry over, as the rows are different satellites.
  EXPECT_EQ(chooser.checked(), (std::vector<bool>{false, false})) << "a new list starts unchecked";
  EXPECT_EQ(chooser.findChild<QPlainTextEdit*>()->toPlainText(), "one by one");
}

TEST_F(ChecksTest, TheChoosersBandColumnIsTheSharedBandRule) {
  SatelliteTree found;
  // Builds a satellite with one LNB frequency in both fields and a transponder for each given MHz
  // value; sat is used only until the next appendSatellite.
  const auto add = [&](std::int32_t lnbLow, std::initializer_list<std::int32_t> mhz) {
    SatNode& sat = found.appendSatellite(NewSatRecord());
    sat.Record.LnbLow = sat.Record.LnbHigh = lnbLow;
    for (std::int32_t freq : mhz) {
      TTpRecord tp = NewTpRecord();
      tp.Freq = freq;
      found.appendTransponder(sat, tp);
    }
  };
  // 11000 MHz alone would say Ku, so this shows that a known LNB outranks the transponders.
  add(21200, {11000});                 // the LNB decides: Ka
  add(0, {3700, 11000});               // no LNB, a tie: Ku
  // C has two of the four and Ku and Ka one each: the largest group wins, without needing more
  // than half.
  add(0, {3700, 3800, 11000, 20000});  // no LNB, more C than each other: C
  add(0, {});                          // nothing known: Ku
  // The same tree serves as the separate and the merged list, so the box's state does not matter.
  SatelliteChooser chooser({found, "", found, ""}, nullptr);
  const char* want[] = {"Ka", "Ku", "C", "Ku"};
  ASSERT_EQ(chooser.list()->topLevelItemCount(), 4);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(chooser.list()->topLevelItem(i)->text(2), want[i]) << i;
}

// Astra's source keeps 11362 H, moves 11778 V by 1 MHz and adds 12000 H;
// the list's 10714 H is not in it.
TEST_F(ChecksTest, AnUpdateShowsItsReportFirstAndIsOneStep) {
  openList(
      "RX2135S\r\nAstra\t9750\t10600\t19.2E\t1\t2\t3\t16\t7\t1210\r\n"
      "\t11362\t22000\tH\r\n\t11778\t27500\tV\r\n\t10714\t22000\tH\r\n"
      "Thor\t9750\t10600\t0.8W\t0\t0\t1\t0\t0\t0\r\n\t10872\t25000\tH\r\n");
  // Frequencies one MHz apart, 11778 and 11779 V, must pair up as one change and not count as one
  // removed and one added.
  const std::string source = put("Astra-19.2E", ScanEntry(11362000, "HORIZONTAL", 22000000) +
                                                    ScanEntry(11779000, "VERTICAL", 27500000) +
                                                    ScanEntry(12000000, "HORIZONTAL", 27500000));
  const std::string before = FormatChannelList(window->tree(), window->deviceModel());
  // A copy, not a reference, so it still holds the old values after the update.
  const TSatRecord astra = window->tree().satellite(0).Record;
  click(at(0));
  // Runs the whole update once, up to the button chosen. A failed ASSERT inside leaves only this
  // lambda, not the test.
  auto update = [&](bool takeOver) {
    prompts.fileLists = {{QString::fromStdString(source)}};
    prompts.updateChoices = {UpdateChoice{false, false, false}};
    window->findChild<QAction*>("actionUpdate")->trigger();
    prompts.expectNone();
    // The review is modeless: the command has returned and the window is still there to be found
    // by name.
    auto* review = window->findChild<UpdateReviewWindow*>("updateReviewWindow");
    ASSERT_NE(review, nullptr);
    EXPECT_TRUE(review->summary()->text().contains("1 kept, 1 changed, 1 added, 1 removed"))
        << review->summary()->text().toStdString();
    ASSERT_EQ(review->list()->topLevelItemCount(), 2);
    EXPECT_TRUE(review->list()->topLevelItem(1)->text(0).contains("Thor"))
        << "the satellite without a source";
    (takeOver ? review->takeOverButton() : review->cancelButton())->click();
    // No event loop runs here, so a pending deletion of the closed review is carried out by hand;
    // otherwise the second run could find the first window by the same name.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  };
  update(false);
  EXPECT_EQ(FormatChannelList(window->tree(), window->deviceModel()), before);
  // Cancel must not leave even an empty step.
  EXPECT_EQ(window->undoStack().count(), 0);

  update(true);
  std::string tps;
  for (const TpNode& tp : window->tree().satellite(0).Children)
    tps.append(tp.text()).append(",");
  EXPECT_EQ(tps, "11362 H 22000,11779 V 27500,12000 H 27500,");
  // The model line RX2135S with its line end is 9 characters, so position 9 is the start of the
  // first satellite's line.
  EXPECT_EQ(FormatChannelList(window->tree(), window->deviceModel()).find("Astra\t9750\t10600"), 9u)
      << "the satellite's own record stays";
  EXPECT_EQ(window->tree().satellite(0).Record.CenterFreq, astra.CenterFreq);
  EXPECT_EQ(window->tree().satellite(1).Children.size(), 1u) << "Thor is left as it was";
  ASSERT_EQ(window->undoStack().count(), 1);
  window->undoStack().undo();
  EXPECT_EQ(FormatChannelList(window->tree(), window->deviceModel()), before);
}

// A version or date as the question shows it: kept left to right in a
// sentence of a language written from right to left.
QString Isolated(const char* text) {
  // U+2066 opens a left-to-right isolate and U+2069 closes it; without the closing one the text
  // that follows would stay inside.
  return QChar(0x2066) + QString(text) + QChar(0x2069);
}

// The scan tables that come with Orbilog, in a folder beside a program
// made for the test: Import and Update offer them, with their version, and
// read them all, or let the user choose files, starting in their folder.
class ShippedTablesTest : public ChecksTest {
 protected:
  std::string folder;
  void SetUp() override {
    std::filesystem::create_directories(NativePath(dir.file("bin/scan-tables/dvb-s")));
    put("bin/scan-tables/dvb-s/Astra-19.2E",
        ScanEntry(11362000, "HORIZONTAL", 22000000) + ScanEntry(12000000, "VERTICAL", 27500000));
    put("bin/scan-tables/dvb-s/Hotbird-13.0E", ScanEntry(10971000, "HORIZONTAL", 29700000));
    // The line break at the end must not reach the question, which adds its own between version
    // and folder.
    put("bin/scan-tables/version.txt", "0+git20240304.4b9a9f7-1\n");
    folder = dir.file("bin/scan-tables/dvb-s");
    // The tables are found below this folder as scan-tables/dvb-s, with version.txt one level
    // above them.
    window->setShippedPlaces({dir.file("bin"), "", ""});
  }
  void expectOffered(const char* caption) {
    ASSERT_EQ(prompts.sourceCaptions.size(), 1u);
    EXPECT_EQ(prompts.sourceCaptions[0], caption);
    EXPECT_EQ(prompts.sourceAbouts[0], "Version " + Isolated("0+git20240304.4b9a9f7-1") + "\n" +
                                           QString::fromStdString(folder));
    // Cleared together so that the next call again finds exactly one caption, with its text at the
    // same index.
    prompts.sourceCaptions.clear();
    prompts.sourceAbouts.clear();
  }
};

TEST_F(ShippedTablesTest, ImportOffersThemAndReadsThemAllOrTheFilesChosen) {
  openList("RX2135S\r\n");
  prompts.scanSources = {ScanSource::Shipped};
  prompts.picks = {std::vector<bool>{true, false}};
  trigger("actionImport");
  expectOffered("Import Satellites");
  EXPECT_TRUE(prompts.openFolders.empty()) << "no file dialog";
  EXPECT_EQ(prompts.offered, (std::vector<std::string>{"Astra", "Hotbird"}));
  ASSERT_EQ(window->tree().satelliteCount(), 1u);
  EXPECT_EQ(window->tree().satellite(0).Children.size(), 2u);

  prompts.scanSources = {ScanSource::Files};
  prompts.fileLists = {{QString::fromStdString(dir.file("bin/scan-tables/dvb-s/Hotbird-13.0E"))}};
  prompts.picks = {std::vector<bool>{true}};
  trigger("actionImport");
  expectOffered("Import Satellites");
  EXPECT_EQ(prompts.openFolders, (std::vector<QString>{QString::fromStdString(folder)}));
  EXPECT_EQ(prompts.offered, (std::vector<std::string>{"Hotbird"}));
  EXPECT_EQ(window->tree().satelliteCount(), 2u);

  prompts.scanSources = {std::nullopt};  // cancelled: nothing more is asked
  trigger("actionImport");
  expectOffered("Import Satellites");
  EXPECT_EQ(window->tree().satelliteCount(), 2u);
  // Two imports made a step each; the cancelled one made none.
  EXPECT_EQ(window->undoStack().count(), 2);
  prompts.expectNone();
}

TEST_F(ShippedTablesTest, UpdateReadsThemWhenTaken) {
  openList(
      "RX2135S\r\nAstra\t9750\t10600\t19.2E\t1\t2\t3\t16\t7\t1210\r\n"
      "\t11362\t22000\tH\r\n\t10714\t22000\tH\r\n");
  click(at(0));
  prompts.scanSources = {ScanSource::Shipped};
  prompts.updateChoices = {UpdateChoice{false, false, false}};
  window->findChild<QAction*>("actionUpdate")->trigger();
  expectOffered("Update Transponders");
  auto* review = window->findChild<UpdateReviewWindow*>("updateReviewWindow");
  ASSERT_NE(review, nullptr);
  // 11362 H is kept. 12000 V lies 1286 MHz from 10714 H, with another polarisation, so the two
  // count as one added and one removed. Hotbird's table, in the same folder, adds nothing to the
  // counts.
  EXPECT_TRUE(review->summary()->text().contains("1 kept, 0 changed, 1 added, 1 removed"))
      << review->summary()->text().toStdString();
  review->takeOverButton()->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  std::string tps;
  for (const TpNode& tp : window->tree().satellite(0).Children)
    tps.append(tp.text()).append(",");
  EXPECT_EQ(tps, "11362 H 22000,12000 V 27500,");
}

// Dated by their newest table where no version is known.
TEST_F(ShippedTablesTest, WithoutAVersionTheirDateIsShown) {
  using namespace std::chrono;
  // SetUp has just written the version file; it has to go for the date to be used.
  std::filesystem::remove(NativePath(dir.file("bin/scan-tables/version.txt")));
  // This must be the newest table: Hotbird's keeps the time at which SetUp wrote it, so the date
  // has to lie after the day of the run. Noon UTC keeps the same date in time zones less than
  // twelve hours away.
  std::filesystem::last_write_time(
      NativePath(folder + "/Astra-19.2E"),
      file_clock::from_sys(sys_seconds(sys_days(2031y / 7 / 9) + 12h)));
  openList("RX2135S\r\n");
  prompts.scanSources = {std::nullopt};
  trigger("actionImport");
  ASSERT_EQ(prompts.sourceAbouts.size(), 1u);
  EXPECT_EQ(prompts.sourceAbouts[0],
            "Dated " + Isolated("2031-07-09") + "\n" + QString::fromStdString(folder));
}

}  // namespace
}  // namespace orbilog
