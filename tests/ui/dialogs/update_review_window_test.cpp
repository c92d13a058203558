/*
 * Drives the Update Transponders command from an opened list to its review window, and checks what
 * the review shows, what taking it over does to the list and the undo stack, and that leaving it
 * changes nothing. The fixture opens kList, writes two scan sources and keeps the list's text in
 * before. review() then scripts the prompts, triggers the action and hands back the window, which
 * a test ticks, clicks or closes. Lists are compared as the text FormatChannelList gives. The last
 * test holds the window's result against UpdateTransponders called directly on the same list and
 * sources.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "list/channel_list.h"
#include "ui/dialogs/update_review_window.h"
#include "ui/window_fixture.h"
#include "update/transponder_update.h"

namespace orbilog {
namespace {

using testing::ScanEntry;
using testing::WindowTest;

// The device line "RX2135S\r\n" is 9 bytes long, so Astra's record starts at offset 9, which a
// test below relies on.
const std::string kList =
    "RX2135S\r\n"
    "Astra\t9750\t10600\t19.2E\t1\t2\t3\t16\t7\t1210\r\n"
    "\t11362\t22000\tH\r\n\t11778\t27500\tV\r\n\t10714\t22000\tH\r\n"
    "Thor\t9750\t10600\t0.8W\t0\t0\t1\t0\t0\t0\r\n\t10872\t25000\tH\r\n";

// Astra's source puts a new 12000 H first, keeps 11362 H, moves 11778 V by
// 1 MHz and lacks 10714 H; Hotbird is not in the list, Thor not in the
// sources.
class UpdateReviewTest : public WindowTest {
 protected:
  void SetUp() override {
    openList(kList);
    // Scan entries carry frequency and symbol rate a thousand times larger than the list does:
    // 12000000 and 27500000 come out as 12000 H 27500. The order of the two paths matters, since
    // review() hands over sources[0] and sources[1].
    sources = {put("Astra-19.2E", ScanEntry(12000000, "HORIZONTAL", 27500000) +
                                      ScanEntry(11362000, "HORIZONTAL", 22000000) +
                                      ScanEntry(11779000, "VERTICAL", 27500000)),
               put("Hotbird-13.0E", ScanEntry(10719000, "VERTICAL", 27500000))};
    // Taken after the list is opened and before any review, so this is the text that Cancel and
    // undo have to come back to.
    before = list();
  }
  // Answers the file and option prompts in advance, triggers the action and finds the review by
  // its object name among the window's children. A closed review lives on until its deferred
  // delete runs, and findChild could return that one instead of the new one. The result can be
  // null, as EXPECT does not stop a test, so callers check it with ASSERT_NE first.
  UpdateReviewWindow* review(UpdateChoice choice = {false, false, false}) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // an earlier review
    prompts.fileLists = {{QString::fromStdString(sources[0]), QString::fromStdString(sources[1])}};
    prompts.updateChoices = {choice};
    window->findChild<QAction*>("actionUpdate")->trigger();
    prompts.expectNone();
    auto* shown = window->findChild<UpdateReviewWindow*>("updateReviewWindow");
    EXPECT_TRUE(shown != nullptr && shown->isVisible());
    return shown;
  }
  std::string list() { return FormatChannelList(window->tree(), window->deviceModel()); }
  // Gives satellite 0's transponders in tree order, each followed by a comma, such as "11362 H
  // 22000,11779 V 27500,", so one comparison covers both content and order.
  std::string astraTransponders() {
    std::string tps;
    for (const TpNode& tp : window->tree().satellite(0).Children)
      tps.append(tp.text()).append(",");
    return tps;
  }
  // The widget that Tab goes to from widget.
  static QWidget* NextByTab(QWidget* widget) {
    // The focus chain is a ring, so the search ends at widget itself when nothing else visible
    // takes Tab.
    QWidget* next = widget->nextInFocusChain();
    while (next != widget &&
           !(next->focusPolicy() & Qt::TabFocus && next->isVisibleTo(widget->window())))
      next = next->nextInFocusChain();
    return next;
  }
  static QStringList Texts(const QTreeWidgetItem* item) {
    return {item->text(0), item->text(1), item->text(2)};
  }

  std::vector<std::string> sources;
  std::string before;
};

TEST_F(UpdateReviewTest, ShowsEachChangeChosenWithTheReportAsItsSummary) {
  UpdateReviewWindow* shown = review({false, false, true});
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->windowTitle(), "Update Transponders");
  EXPECT_EQ(shown->summary()->text(),
            "Total: 1 updated, 1 new, 1 without a source; 1 kept, 1 changed, 2 added, 1 removed");
  QTreeWidget* rows = shown->list();
  // One row each for Astra, Hotbird and Thor. Astra has three children and not four, because 11362
  // H is the same on both sides and so is no change to choose.
  ASSERT_EQ(rows->topLevelItemCount(), 3);
  QTreeWidgetItem* astra = rows->topLevelItem(0);
  EXPECT_EQ(astra->text(0), "~ 19.2E Astra");
  ASSERT_EQ(astra->childCount(), 3);
  EXPECT_EQ(Texts(astra->child(0)), (QStringList{"+ Transponder", "", "12000 H 27500"}));
  EXPECT_EQ(Texts(astra->child(1)),
            (QStringList{"~ Transponder", "11778 V 27500", "11779 V 27500"}));
  // The sign is U+2212, the true minus, which does not compare equal to a hyphen.
  EXPECT_EQ(Texts(astra->child(2)), (QStringList{"\u2212 Transponder", "10714 H 22000", ""}));
  EXPECT_EQ(Texts(rows->topLevelItem(1)), (QStringList{"+ 13.0E Hotbird", "", "1 transponder"}));
  for (const QTreeWidgetItem* row :
       {astra, astra->child(0), astra->child(1), astra->child(2), rows->topLevelItem(1)})
    EXPECT_EQ(row->checkState(0), Qt::Checked) << row->text(0).toStdString();
  const QTreeWidgetItem* thor = rows->topLevelItem(2);
  EXPECT_EQ(Texts(thor),
            (QStringList{"0.8W Thor", "1 transponder", "Not in the sources: left as it is"}));
  // An invalid role value means the row has no box at all, which is different from an unticked
  // one.
  EXPECT_FALSE(thor->data(0, Qt::CheckStateRole).isValid()) << "nothing of it to choose";
  EXPECT_TRUE(shown->takeOverButton()->isEnabled());
  EXPECT_EQ(list(), before) << "nothing changes before Take Over";
  // Read top down: the changes, Take Over, Cancel; each named for a reader.
  EXPECT_EQ(NextByTab(shown->list()), shown->takeOverButton());
  EXPECT_EQ(NextByTab(shown->takeOverButton()), shown->cancelButton());
  EXPECT_EQ(NextByTab(shown->cancelButton()), shown->list());
  EXPECT_FALSE(shown->list()->accessibleName().isEmpty());
  EXPECT_FALSE(shown->summary()->accessibleName().isEmpty());
}

TEST_F(UpdateReviewTest, TakeOverAppliesTheChosenChangesAsOneStep) {
  UpdateReviewWindow* shown = review({false, false, true});
  ASSERT_NE(shown, nullptr);
  QTreeWidgetItem* astra = shown->list()->topLevelItem(0);
  astra->child(0)->setCheckState(0, Qt::Unchecked);  // not 12000 H
  astra->child(2)->setCheckState(0, Qt::Unchecked);  // keep 10714 H
  // The change of 11778 V is still ticked, so Astra's box is neither on nor off.
  EXPECT_EQ(astra->checkState(0), Qt::PartiallyChecked);
  shown->list()->topLevelItem(1)->setCheckState(0, Qt::Unchecked);  // not Hotbird
  shown->takeOverButton()->click();
  EXPECT_FALSE(shown->isVisible());
  // A transponder kept against the sources goes after those the sources hold: 11362 and 11779 come
  // in the source's order, then 10714.
  EXPECT_EQ(astraTransponders(), "11362 H 22000,11779 V 27500,10714 H 22000,");
  EXPECT_EQ(window->tree().satelliteCount(), 2u);
  EXPECT_EQ(list().find("Astra\t9750\t10600\t19.2E\t1\t2\t3\t16\t7\t1210\r\n"), 9u)
      << "the satellite's own record stays";
  ASSERT_EQ(window->undoStack().count(), 1);
  EXPECT_EQ(window->undoStack().undoText(), "Update Transponders");
  window->undoStack().undo();
  EXPECT_EQ(list(), before);
  window->undoStack().redo();
  EXPECT_EQ(astraTransponders(), "11362 H 22000,11779 V 27500,10714 H 22000,");
  prompts.expectNone();
}

TEST_F(UpdateReviewTest, NothingChosenTakesNothing) {
  UpdateReviewWindow* shown = review();
  ASSERT_NE(shown, nullptr);
  shown->list()->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
  // The three are the new 12000 H, the moved 11778 V and the missing 10714 H.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(shown->list()->topLevelItem(0)->child(i)->checkState(0), Qt::Unchecked)
        << "a satellite's box stands for its changes";
  EXPECT_FALSE(shown->takeOverButton()->isEnabled());
}

// Cancel, Escape and the window's own close all leave the list alone.
TEST_F(UpdateReviewTest, CancelOrClosingChangesNothing) {
  const std::function<void(UpdateReviewWindow*)> ways[] = {
      [](UpdateReviewWindow* w) { w->cancelButton()->click(); },
      [](UpdateReviewWindow* w) { QTest::keyClick(w, Qt::Key_Escape); },
      [](UpdateReviewWindow* w) { w->close(); }};
  for (const auto& way : ways) {
    UpdateReviewWindow* shown = review({false, true, true});
    ASSERT_NE(shown, nullptr);
    way(shown);
    EXPECT_FALSE(shown->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(list(), before);
    EXPECT_EQ(window->undoStack().count(), 0);
  }
}

// Everything taken over is the update as a whole: what the command line's
// update gives (and this command applied at once before it showed what
// would change), byte for byte, in the sources' order of transponders.
TEST_F(UpdateReviewTest, EverythingTakenOverIsTheWholeUpdate) {
  struct Case {
    UpdateChoice choice;
    std::optional<std::vector<std::int32_t>> only;
  };
  // The last case limits the update to the selected satellite: 192 is Astra's 19.2E in tenths of a
  // degree, and the click on row 0 at the top of the loop selects it.
  const Case cases[] = {{{false, false, false}, {}},
                        {{false, true, false}, {}},
                        {{false, false, true}, {}},
                        {{false, true, true}, {}},
                        {{true, true, true}, std::vector<std::int32_t>{192}}};
  for (const Case& c : cases) {
    click(at(0));
    UpdateReviewWindow* shown = review(c.choice);
    ASSERT_NE(shown, nullptr);
    shown->takeOverButton()->click();
    ImportWarnings warnings;
    UpdateOptions options;
    options.KeepMissing = c.choice.KeepMissing;
    options.AddNew = c.choice.AddNew;
    options.Only = c.only;
    // The list is loaded from disk again, so the expected result owes nothing to the window's own
    // tree.
    const UpdateResult whole = UpdateTransponders(LoadChannelList(dir.file("list.obw")),
                                                  ReadScanPaths(sources, warnings), options);
    EXPECT_EQ(list(), FormatChannelList(whole.List.Tree, whole.List.Model))
        << c.choice.KeepMissing << c.choice.AddNew;
    // Puts the list back for the next case. The check after it is an ASSERT because later cases
    // would otherwise start from a changed list.
    window->undoStack().undo();
    ASSERT_EQ(list(), before);
  }
}

}  // namespace
}  // namespace orbilog
