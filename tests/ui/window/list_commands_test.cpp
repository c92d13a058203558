// The commands of the context menu and the keys, apart from their undo:
// the clipboard's forms, refused drops, find, and which keys go where.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "list/channel_list.h"
#include "ui/dialogs/find_box.h"
#include "ui/files/recent_lists.h"
#include "ui/list_commands_fixture.h"

namespace orbilog {
namespace {

using testing::ListCommandsTest;

// Astra is copied as a satellite and takes its two transponders along; Thor's transponder, copied
// alone, gives just its own line with no satellite line before it.
TEST_F(ListCommandsTest, CopyPutsTheListLinesOnTheClipboardInBothForms) {
  openList();
  click(at(0));
  trigger("actionCopy");
  const QMimeData* data = QApplication::clipboard()->mimeData();
  // A satellite line starts with the name and a transponder line with a tab, which is how the two
  // kinds are told apart. Each line ends in CR LF, the last one too.
  const std::string lines =
      "Astra\t9750\t10600\t19.2E\t1\t2\t3\t16\t7\t1210\r\n\t11362\t22000\tH\r\n"
      "\t11778\t27500\tV\r\n";
  EXPECT_EQ(data->text().toStdString(), lines);
  // The private format must hold the same bytes as the plain text, so that a paste gives the same
  // result whichever form it reads.
  EXPECT_EQ(data->data("application/x-orbilog-list-lines").toStdString(), lines);
  click(at(1, 0));
  trigger("actionCopy");
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "\t10872\t25000\tH\r\n");
}

// The name holds the single byte E9 and a pair of quotes, so a change of encoding or a quoting of
// fields on the way through the clipboard would show up in the pasted name.
TEST_F(ListCommandsTest, ACopyPastesIntoAnotherWindowByteForByte) {
  openList("RX2135S\r\nCaf\xe9 \"1\"\t9750\t10600\t19.2E\t1\t2\t3\t16\t7\t1210\r\n\t1\t2\tV\r\n");
  click(at(0));
  trigger("actionCopy");
  // The second window gets prompts of its own, so a message that it raises is not mixed with those
  // of the fixture's window.
  testing::ScriptedPrompts otherPrompts;
  TForm1 other(&otherPrompts);
  other.openFromCommandLine(QString::fromStdString(put("other.obw", testing::kListA)));
  other.ui().TreeView1->setCurrentIndex(other.model().index(0, 0));
  other.findChild<QAction*>("actionPaste")->trigger();
  // The list put in the other window has two satellites and the paste adds one. With row 0
  // selected the new one lands at index 1, with its one transponder beneath it.
  ASSERT_EQ(other.model().rowCount(), 3);
  EXPECT_EQ(other.tree().satellite(1).Record.Name, "Caf\xe9 \"1\"") << "after the selected one";
  EXPECT_EQ(other.tree().satellite(1).Children.size(), 1u);
  EXPECT_TRUE(otherPrompts.shown.empty());
}

// Transponder lines go after the selected transponder: 3000 lands behind 11362 and ahead of 11778.
// In the second case, where no transponder is picked, they go behind the last one of Thor. A
// satellite line makes a new satellite after the one the selection is in, even if a transponder is
// selected, so New stands between Astra and Thor. Line ends may be CR LF or a bare LF, and empty
// lines are skipped.
TEST_F(ListCommandsTest, PasteTakesListLinesAndTheTreesFormWhereTheSelectionIs) {
  openList();
  struct {
    const char* text;
    int selectSat, selectTp;
    const char* after;  // the list's satellite and transponder captions after the paste
  } cases[] = {
      {"\t3000\t1000\tV\r\n", 0, 0,
       "Astra[11362 H 22000,3000 V 1000,11778 V 27500]Thor[10872 H 25000]"},
      {"  12000 H 27500\n\n11000 V 22000", 1, -1,
       "Astra[11362 H 22000,11778 V 27500]Thor[10872 H 25000,12000 H 27500,11000 V 22000]"},
      {"New\t5150\t0\t5.0W\t0\t0\t0\t0\t0\t0\n\t4000\t2000\tH\n", 0, 1,
       "Astra[11362 H 22000,11778 V 27500]New[4000 H 2000]Thor[10872 H 25000]"},
  };
  for (const auto& c : cases) {
    // Going back to index 0 undoes the paste of the case before, so each case starts from the list
    // as it was opened. Without it the expected shapes would have to add up.
    window->undoStack().setIndex(0);
    click(at(c.selectSat, c.selectTp));
    QApplication::clipboard()->setText(c.text);
    trigger("actionPaste");
    prompts.expectNone();
    std::string shape;
    for (const auto& sat : window->tree()) {
      shape += sat->text() + "[";
      // The loop variable has to stay a reference: its address is compared with that of the last
      // child to leave off the final comma, and a copy would never match.
      for (const TpNode& tp : sat->Children)
        shape.append(tp.text()).append(&tp == &sat->Children.back() ? "" : ",");
      shape += "]";
    }
    EXPECT_EQ(shape, c.after) << c.text;
  }
}

TEST_F(ListCommandsTest, TextThatDoesNotReadChangesNothingAndNamesItsLine) {
  openList();
  click(at(0));
  const std::string before = list();
  // The third text reads as a transponder line, but U+263A after it has no place in the list's
  // character set. That is told for the text as a whole, without a line number.
  struct {
    QString text;
    QString says;
  } cases[] = {
      {"11362 H 22000\n11000 X 22000\n",
       "Cannot paste: line 2: not a satellite or transponder line"},
      {"\t1\t2\tV\n\tx\t2\tV\n", "Cannot paste: line 2: 'x' is not a valid integer value"},
      {QString("\t1\t2\tV\n") + QChar(0x263A),
       "The text holds a character that a list cannot hold."},
  };
  for (const auto& c : cases) {
    QApplication::clipboard()->setText(c.text);
    trigger("actionPaste");
    ASSERT_EQ(prompts.shown.size(), 1u) << c.text.toStdString();
    EXPECT_EQ(prompts.shown[0].text.toStdString(), c.says.toStdString());
    prompts.shown.clear();
    EXPECT_EQ(list(), before);
  }
  // The refused pastes must leave no step either, or Undo would offer to take back something that
  // never happened.
  EXPECT_EQ(window->undoStack().count(), 0);
}

TEST_F(ListCommandsTest, DropsThatMakeNoSenseAreRefused) {
  openList();
  SatelliteModel& model = window->model();
  auto dragged = [&](const QModelIndex& node) {
    // The model hands over the mime data with its ownership, so the pointer is wrapped to be freed
    // at the end of each use.
    return std::unique_ptr<QMimeData>(model.mimeData({node}));
  };
  // In Qt's drop calls a row of -1 with a parent means dropped right onto that parent, and a row
  // from 0 up means in front of that row. So at(1) with -1 is a drop onto Thor, at(1) with 0 one
  // ahead of its first transponder, and an empty parent with row 2 one below the last of the two
  // satellites.
  struct {
    QModelIndex node, parent;
    int row;
    bool allowed;
  } cases[] = {
      {at(0), at(1), -1, false},        // a satellite into a satellite
      {at(0), at(1), 0, false},         // a satellite among transponders
      {at(0, 0), {}, 1, false},         // a transponder among the satellites
      {at(0, 0), at(0, 1), -1, false},  // onto a transponder
      {at(0), {}, 2, true},
      {at(0, 0), at(1), -1, true},
      {at(0, 0), at(1), 0, true},
  };
  for (const auto& c : cases) {
    auto data = dragged(c.node);
    EXPECT_EQ(model.canDropMimeData(data.get(), Qt::MoveAction, c.row, 0, c.parent), c.allowed)
        << c.node.data().toString().toStdString() << " row " << c.row;
  }
  const std::string before = list();
  auto data = dragged(at(0));
  // The drop is called directly here, without asking first whether it may be done, so the drop
  // itself has to refuse a satellite inside a satellite.
  EXPECT_FALSE(model.dropMimeData(data.get(), Qt::MoveAction, -1, 0, at(1)));
  // The same data and place were allowed above as a move; only the action differs.
  EXPECT_FALSE(model.canDropMimeData(data.get(), Qt::CopyAction, 2, 0, {}))
      << "a copy within the tree is the clipboard's";
  // Plain text is no dragged node, even where it spells the name of a satellite in the list.
  QMimeData foreign;
  foreign.setText("Astra");
  EXPECT_FALSE(model.canDropMimeData(&foreign, Qt::MoveAction, 0, 0, {}));
  EXPECT_EQ(list(), before);
}

// A command chosen in the context menu runs once the menu is gone, so that
// a long one never holds the menu's grab of mouse and keyboard.
TEST_F(ListCommandsTest, AMenuCommandRunsAfterTheMenuIsGone) {
  openList();
  window->show();
  click(at(0));
  // It starts as true so that the test also fails if the message never comes and the handler below
  // is never run.
  bool menuDuringCommand = true;
  prompts.onMessage = [&] {
    menuDuringCommand = false;
    // This list holds hidden widgets as well, so the menu must have been deleted by now, not
    // merely closed.
    for (QWidget* widget : QApplication::allWidgets())
      menuDuringCommand = menuDuringCommand || qobject_cast<QMenu*>(widget) != nullptr;
  };
  // The timer has to be set before the trigger: the menu is up only while that call runs, and the
  // timer fires from the events handled during it.
  QTimer::singleShot(0, [] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) {
      if (action->text() == "Remove Duplicate Transponders from All Satellites")
        menu->setActiveAction(action);
    }
    QTest::keyClick(menu, Qt::Key_Return);
  });
  trigger("actionContextMenu");
  prompts.expectOnly("0 duplicate transponders were removed.", "INFO", Icon::Information);
  EXPECT_FALSE(menuDuringCommand);
}

// Makes the entry of the menu that is up with the given text its active
// one, and says what the menu held.
QStringList ActivateInPopup(const QString& text) {
  // With no popup up the answer is an empty list, so a caller's check for an entry fails instead
  // of a null menu being used.
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QStringList shown;
  if (menu == nullptr)
    return shown;
  for (QAction* action : menu->actions()) {
    shown << action->text();
    if (action->text() == text)
      menu->setActiveAction(action);
  }
  return shown;
}

// Picks the entry of the context menu's Open Recent whose text is given,
// as a user does with the keys, once the menu is up.
void PickRecent(const QString& text) {
  // This only sets a timer, so it has to be called before the context menu is triggered. The right
  // arrow opens the submenu, and a second timer lets the events in between run, so that the active
  // popup is then the submenu and no longer the context menu. The text is captured by value
  // because this function has returned by the time the timers fire.
  QTimer::singleShot(0, [text] {
    ASSERT_TRUE(ActivateInPopup("Open Recent").contains("Open Recent"));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Right);
    QTimer::singleShot(0, [text] {
      const QStringList shown = ActivateInPopup(text);
      EXPECT_TRUE(shown.contains(text)) << shown.join(", ").toStdString();
      QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
    });
  });
}

// The file commands are in the menu with their keys, as the other
// commands are, and run from there.
TEST_F(ListCommandsTest, TheMenuOffersTheFileCommandsBesideTheirKeys) {
  openList();
  window->show();
  const struct {
    const char* text;
    QKeySequence key;
  } cases[] = {{"Open", QKeySequence(Qt::CTRL | Qt::Key_O)},
               {"Save", QKeySequence(Qt::CTRL | Qt::Key_S)},
               {"Save As...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
               {"Close", QKeySequence(Qt::CTRL | Qt::Key_Q)}};
  // Only enabled entries are collected, so a command that is in the menu but greyed out counts as
  // not offered.
  QMap<QString, QKeySequence> offered;
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) {
      if (action->isEnabled())
        offered[action->text()] = action->shortcut();
    }
    // If the entry is not there the menu is closed instead, so that the trigger below can return
    // and the checks report the failure.
    if (ActivateInPopup("Save As...").contains("Save As..."))
      QTest::keyClick(menu, Qt::Key_Return);
    else
      menu->close();
  });
  prompts.files.push_back("");  // the Save As dialog, cancelled
  trigger("actionContextMenu");
  for (const auto& c : cases) {
    ASSERT_TRUE(offered.contains(c.text)) << c.text;
    EXPECT_EQ(offered[c.text], c.key) << c.text;
  }
  // Each Save As dialog leaves one entry here, which shows that the command ran although the
  // cancelled dialog saved nothing.
  EXPECT_EQ(prompts.saveStarts.size(), 1u) << "Save As ran";
  prompts.expectNone();
}

TEST_F(ListCommandsTest, OpenRecentHoldsTheLastListsAndForgetsOneThatIsGone) {
  // The recent lists are kept in the settings, so what was stored there earlier would take up
  // places among the ten and spoil the count.
  QSettings().remove("recentLists");
  std::vector<std::string> lists;
  // Twelve lists are opened, numbers 0 to 11, and ten are kept, newest first: 11 stands in front,
  // 2 at the back, and 0 and 1 have dropped out.
  for (int i = 0; i < 12; ++i) {
    lists.push_back(put("list" + std::to_string(i) + ".obw", testing::kListA));
    open(lists.back());
  }
  const QStringList recent = RecentLists().paths();
  ASSERT_EQ(recent.size(), 10) << "the last ten";
  EXPECT_EQ(recent.front().toStdString(), lists[11]);
  EXPECT_EQ(recent.back().toStdString(), lists[2]);

  // The menu shows paths with the platform's separators, while the stored paths compare equal to
  // the form used to open them, so the entry's text has to be converted before it is looked for.
  const QString earlier = QDir::toNativeSeparators(QString::fromStdString(lists[5]));
  PickRecent(earlier);
  trigger("actionContextMenu");
  prompts.expectNone();
  EXPECT_EQ(window->sourcePath().toStdString(), lists[5]);
  EXPECT_EQ(RecentLists().paths().front().toStdString(), lists[5]) << "first again";

  // List 9 is still among the ten when its file goes away. Choosing it must give the warning and
  // drop the entry, and must not close list 5, which is open.
  std::filesystem::remove(NativePath(lists[9]));
  PickRecent(QDir::toNativeSeparators(QString::fromStdString(lists[9])));
  trigger("actionContextMenu");
  prompts.expectOnly(QDir::toNativeSeparators(QString::fromStdString(lists[9])) +
                         " is no longer there; it is taken off the recent lists.",
                     "WARNING", Icon::Warning);
  EXPECT_FALSE(RecentLists().paths().contains(QString::fromStdString(lists[9])));
  EXPECT_EQ(window->sourcePath().toStdString(), lists[5]) << "the open list stays";
}

// No list is opened here: both commands have to work in a window that holds none.
TEST_F(ListCommandsTest, AboutAndKeyboardShortcutsSayWhatTheyShould) {
  trigger("actionAbout");
  ASSERT_EQ(prompts.shown.size(), 1u);
  EXPECT_EQ(prompts.shown[0].caption, "About Orbilog");
  EXPECT_TRUE(prompts.shown[0].text.startsWith("Orbilog "));
  EXPECT_TRUE(prompts.shown[0].text.contains("MIT licence"));
  prompts.shown.clear();

  QAction* keys = window->findChild<QAction*>("actionShortcuts");
  EXPECT_EQ(keys->shortcut(), QKeySequence(Qt::Key_F1));
  keys->trigger();
  ASSERT_EQ(prompts.shown.size(), 1u);
  EXPECT_EQ(prompts.shown[0].caption, "Keyboard Shortcuts");
  const QStringList lines = prompts.shown[0].text.split('\n');
  // Keys are compared in their native spelling because that is how the text shows them, and it
  // differs between platforms.
  for (const QKeySequence& key :
       {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_F),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), QKeySequence(Qt::Key_Delete),
        QKeySequence(Qt::Key_F7), QKeySequence(Qt::Key_F1)}) {
    const QString spelt = key.toString(QKeySequence::NativeText);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [&](const QString& line) { return line.contains(spelt); }))
        << spelt.toStdString() << " is not among\n"
        << prompts.shown[0].text.toStdString();
  }
  // The loop above accepts a key anywhere in a line; this pins the whole form of one, the
  // command's name, a colon and its key.
  EXPECT_TRUE(lines.contains(
      "Save As...: " +
      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S).toString(QKeySequence::NativeText)));
  prompts.shown.clear();
}

// The search runs through the tree from top to bottom: Astra, 11362 H 22000, 11778 V 27500, Thor,
// 10872 H 25000. It ignores case and looks at any part of a caption, so "h" stops at Thor too.
// After 10872 the next "h" passes the end, skips Astra, which has none, and finds 11362; backwards
// from there it passes the top and returns to 10872. "0.8w" is in no caption and finds Thor by its
// position. A text that is not found leaves the selection where it was.
TEST_F(ListCommandsTest, FindGoesOnFromTheSelectionWrapsAndFindsPositions) {
  openList();
  trigger("actionFind");
  auto* box = window->findChild<FindBox*>();
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->isModal());
  struct {
    const char* text;
    bool forward;
    const char* selected;
    const char* status;
  } steps[] = {
      {"v 2", true, "11778 V 27500", ""},
      {"h", true, "Thor", ""},
      {"h", true, "10872 H 25000", ""},
      {"h", true, "11362 H 22000", "Passed the end; went on from the top"},
      {"h", false, "10872 H 25000", "Passed the top; went on from the end"},
      {"0.8w", true, "Thor", "Passed the end; went on from the top"},
      {"nothing like it", true, "Thor", "Not found"},
  };
  for (const auto& s : steps) {
    box->field()->setText(s.text);
    if (s.forward)
      box->findNext();
    else
      box->findPrevious();
    EXPECT_EQ(current().toStdString(), s.selected) << s.text;
    EXPECT_EQ(box->status()->text().toStdString(), s.status) << s.text;
  }
  EXPECT_EQ(ui.Edit1->text(), "Thor") << "the panels follow";
}

TEST_F(ListCommandsTest, EscapeClosesTheFindBoxAndFindOpensItAgain) {
  openList();
  showActive();
  trigger("actionFind");
  auto* box = window->findChild<FindBox*>();
  ASSERT_NE(box, nullptr);
  box->field()->setText("thor");
  QTest::keyClick(box->field(), Qt::Key_Escape);
  EXPECT_FALSE(box->isVisible());
  trigger("actionFind");
  EXPECT_TRUE(box->isVisible());
  // Hidden boxes are found as well, so a new box made on the second call would be counted beside
  // the closed one.
  EXPECT_EQ(window->findChildren<FindBox*>().size(), 1) << "the same box, not a second";
  EXPECT_EQ(box->field()->text(), "thor") << "what was typed is kept";
}

// The same keys mean different things by focus: in the tree they are commands on the list, in an
// edit box they work on its text.
TEST_F(ListCommandsTest, TheDeleteKeyAsksFirstAndBoxesKeepTheirOwnKeys) {
  openList();
  showActive();
  click(at(0, 0));
  ui.TreeView1->setFocus();
  // The answer has to be in place before the key is pressed, as the question is asked while the
  // key is handled. With No the transponder stays.
  prompts.answers = {Answer::No};
  QTest::keyClick(ui.TreeView1, Qt::Key_Delete);
  prompts.expectOnly("del TP [ 11362 H 22000 ]", "INFO", Icon::Information);

  // The state is taken before Add Sat, so that it can show later that undo took back just that
  // step.
  const std::string before = list();
  ui.Button6->click();
  ui.Edit1->setFocus();
  ui.Edit1->setText("Typed");
  // Add Sat has made three satellites of two. If the window took Undo from the box, the count
  // would fall back to two; if it took Delete, a question would be left for the last check to
  // find.
  for (auto key : {QKeySequence::Undo, QKeySequence::Copy, QKeySequence::Paste,
                   QKeySequence::SelectAll, QKeySequence::Delete}) {
    QTest::keySequence(ui.Edit1, QKeySequence(key));
  }
  EXPECT_EQ(window->model().rowCount(), 3) << "Ctrl+Z in the box undid no step";
  ui.TreeView1->setFocus();
  QTest::keyClick(ui.TreeView1, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(list(), before) << "in the tree it undoes the step";
  prompts.expectNone();
}

TEST_F(ListCommandsTest, KeysOpenSaveAndPressTheFocusedButton) {
  openList();
  showActive();
  ui.Button6->setFocus();
  QTest::keyClick(ui.Button6, Qt::Key_Return);
  EXPECT_EQ(window->model().rowCount(), 3) << "Enter pressed Add Sat";
  // The text is formatted from the tree after the edit, so comparing it with the files shows that
  // both saves wrote the new satellite too.
  const std::string edited = FormatChannelList(window->tree(), window->deviceModel());
  QTest::keyClick(ui.TreeView1, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(testing::ReadFile(dir.file("list.obw")), edited) << "Ctrl+S saves in place";
  EXPECT_TRUE(prompts.saveStarts.empty()) << "with no dialog";
  // A file dialog takes its answer from this queue, so the name must be there before the keys are
  // pressed. The empty one further down cancels the Open dialog, and the test then only looks at
  // the filter it was given.
  prompts.files.push_back(QString::fromStdString(dir.file("keys.obw")));
  QTest::keyClick(ui.TreeView1, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(testing::ReadFile(dir.file("keys.obw")), edited) << "Ctrl+Shift+S asks for a name";
  prompts.files.push_back("");
  QTest::keyClick(ui.TreeView1, Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(prompts.filters.back(), "Support File(*.obd;*.obw)|*.obd;*.obw");
  prompts.expectNone();
}

}  // namespace

}  // namespace orbilog
