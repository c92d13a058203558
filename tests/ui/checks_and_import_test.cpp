// The checks in the window (marks, the Convert question, the check list)
// and Import Satellites, headless through the scripted prompts.
#include <gtest/gtest.h>

#include <QAction>
#include <QTreeWidget>

#include "check_list_window.h"
#include "data/channel_list.h"
#include "window_fixture.h"

namespace orbilog {
namespace {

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
  // With tp left at -1 the index is the satellite's own row; otherwise tp counts its transponders
  // from 0.
  Mark markAt(int sat, int tp = -1) {
    return window->marks().mark(window->model().node(at(sat, tp)));
  }
  void trigger(const char* action) { window->findChild<QAction*>(action)->trigger(); }
};

TEST_F(ChecksTest, MarksFollowOpenUpdatesAndUndo) {
  openList(kFaulty);
  // Own marks the faulty node itself and Inner the parent above it, so one bad transponder marks
  // two rows and leaves its sibling and the other satellite alone.
  EXPECT_EQ(markAt(0), Mark::Inner) << "a satellite with a faulty transponder";
  EXPECT_EQ(markAt(0, 1), Mark::Own);
  EXPECT_EQ(markAt(0, 0), Mark::None);
  EXPECT_EQ(markAt(1), Mark::None);
  EXPECT_TRUE(at(0, 1).data(Qt::DecorationRole).isValid());
  EXPECT_TRUE(at(0, 1).data(Qt::ToolTipRole).toString().contains("3000")) << "names the value";
  EXPECT_FALSE(at(1).data(Qt::DecorationRole).isValid());

  click(at(0, 1));
  ui.Edit7->setText("11900");
  // Each Update is an undo step of its own, which the two undos at the end take back in reverse
  // order.
  ui.Button5->click();
  EXPECT_EQ(markAt(0), Mark::None) << "the Update mended it";
  EXPECT_EQ(markAt(0, 1), Mark::None);

  click(at(1));
  ui.Edit2->setText("99999");
  ui.Button4->click();
  EXPECT_EQ(markAt(1), Mark::Own) << "a value the image cannot hold";
  // The tip holds 34463, which is 99999 - 65536, the low 16 bits of the number typed.
  EXPECT_TRUE(at(1).data(Qt::ToolTipRole).toString().contains("34463"));

  window->undoStack().undo();
  EXPECT_EQ(markAt(1), Mark::None);
  window->undoStack().undo();
  EXPECT_EQ(markAt(0, 1), Mark::Own) << "undo brings the fault back, and its mark";
  prompts.expectNone();
}

TEST_F(ChecksTest, ConvertAsksBeforeItLosesTransponders) {
  std::string list = "RX2135S\r\nBig\t9750\t10600\t19.2E\t1\t0\t1\t0\t0\t0\r\n";
  // One more than the limit of 192, at 10700 to 10892 MHz, so that exactly one transponder is
  // beyond it.
  for (int i = 0; i < 193; ++i)
    list += "\t" + std::to_string(10700 + i) + "\t27500\tH\r\n";
  openList(list);
  const std::string image = dir.file("RX2135S.BIN");
  prompts.answers = {Answer::No};
  ui.Button1->click();
  ASSERT_EQ(prompts.shown.size(), 1u);
  // Looked at before expectOnly, which empties the record of shown prompts.
  EXPECT_EQ(prompts.shown[0].buttons, Buttons::YesNoDefaultNo);
  prompts.expectOnly("1 transponder beyond 192 is left out. Convert anyway?", "WARNING",
                     Icon::Warning);
  EXPECT_FALSE(std::filesystem::exists(image)) << "No converts nothing";
  prompts.answers = {Answer::Yes};
  ui.Button1->click();
  // The question comes again and is answered Yes, so the completion message is the second entry.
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
  EXPECT_FALSE(checks->isModal());
  QTreeWidget* list = checks->list();
  // The fatal check keeps the next lines from reading an item that is not there.
  ASSERT_EQ(list->topLevelItemCount(), 1);
  EXPECT_EQ(list->topLevelItem(0)->text(0), "Ku");
  EXPECT_EQ(list->topLevelItem(0)->text(1), "3000 H 22000");
  // Emitting the signal tests what the window does on a double click without needing a mouse or a
  // visible row.
  emit list->itemDoubleClicked(list->topLevelItem(0), 0);
  EXPECT_EQ(ui.TreeView1->currentIndex(), at(0, 1));
  EXPECT_EQ(ui.Edit7->text(), "3000") << "the panels follow";

  click(at(1));
  ui.Button7->click();  // a new transponder at 3000 MHz: another finding
  // The check list has stayed open, so its count must go from 1 to 2 without the command being run
  // again.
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
  // One flag for each satellite in the order offered: the second and fourth, Two and Four, are
  // taken.
  prompts.picks = {std::vector<bool>{false, true, false, true, false}};
  trigger("actionImport");
  prompts.expectNone();
  EXPECT_EQ(prompts.offered, (std::vector<std::string>{"One", "Two", "Three", "Four", "Five"}));
  std::string order;
  for (const auto& sat : window->tree())
    order += sat->text() + " ";
  EXPECT_EQ(order, "Astra Two Four Thor ");
  // Index 2 is Four, whose 3800000 kHz is 3800 MHz, the one C-band transponder in the file.
  EXPECT_EQ(window->tree().satellite(2).Record.LnbLow, 5150) << "C band, as import decides";
  EXPECT_EQ(window->undoStack().count(), 1);
  window->undoStack().undo();
  EXPECT_EQ(FormatChannelList(window->tree(), window->deviceModel()), before);

  prompts.fileLists = {{QString::fromStdString(dir.file("satellites.xml"))}};
  // A cancelled choice is nullopt, not a list of false flags; the list's text must come out
  // unchanged.
  prompts.picks = {std::nullopt};  // cancelled
  trigger("actionImport");
  EXPECT_EQ(FormatChannelList(window->tree(), window->deviceModel()), before);
}

}  // namespace
}  // namespace orbilog
