/*
 * Checks the main window as it starts, as it follows the model of an opened list and as it reports
 * errors, and then the arithmetic that fits the form to a screen. The window tests act on the
 * fixture's window through its controls and read what they show; messages land in the scripted
 * prompts, where a test checks each one before it causes the next. FitForm is tested without a
 * window: it gets the form's size, the room and the thickness of a scroll bar, and gives back the
 * window's size and whether it scrolls.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTreeView>

#include "platform/error.h"
#include "ui/window/form_fit.h"
#include "ui/window_fixture.h"

namespace orbilog {
namespace {

using testing::WindowTest;

// isHidden tells whether a control itself is hidden, not whether a parent is, so these checks do
// not depend on the window being on screen.
TEST_F(WindowTest, StartsWithOnlyOpenAndTheUpdatesEnabled) {
  EXPECT_EQ(shownTitle(), "Orbilog");
  EXPECT_EQ(window->size(), QSize(608, 532));
  EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "cannot be resized by dragging";
  EXPECT_TRUE(ui.Button2->isEnabled());
  for (QPushButton* b : {ui.Button1, ui.Button3, ui.Button6, ui.Button7, ui.Button8, ui.Button9}) {
    EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
  }
  EXPECT_TRUE(ui.Button4->isEnabled());
  EXPECT_TRUE(ui.Button5->isEnabled());
  EXPECT_TRUE(ui.GroupBox2->isHidden()) << "TP Info";
  EXPECT_FALSE(ui.GroupBox1->isHidden()) << "Sat Info";
  EXPECT_TRUE(ui.ComboBox3->isHidden());
  EXPECT_EQ(ui.ComboBox3->currentText(), "RX2135S");
  EXPECT_TRUE(ui.ComboBox1->isHidden());
  EXPECT_EQ(ui.ComboBox1->currentText(), "USB Disk");
  // The count and the last entry go together: 17 entries put the last at index 16, and its text is
  // the same number.
  EXPECT_EQ(ui.ComboBox7->count(), 17);
  EXPECT_EQ(ui.ComboBox7->itemText(16), "16");
  EXPECT_EQ(ui.Label1->text(), "");
  EXPECT_EQ(ui.Label2->text(), "");
  EXPECT_EQ(ui.Edit1->typingLimit(), 15);
  EXPECT_EQ(ui.Edit5->typingLimit(), 2);
}

// The next control that the Tab key can reach, hidden or not.
QWidget* NextTabStop(QWidget* w) {
  // The step comes before the check, so a control is never its own answer while another one takes
  // Tab. Disabled controls count too, since disabling does not change the focus policy; most
  // buttons are disabled in a fresh window.
  do {
    w = w->nextInFocusChain();
  } while (!(w->focusPolicy() & Qt::TabFocus));
  return w;
}

TEST_F(WindowTest, FocusStartsOnOpenAndFollowsTheOrder) {
  EXPECT_EQ(window->focusWidget(), ui.Button2);
  // The focus starts on Button2 although Button1 comes first in the order. Each control is
  // compared with the one after it, and the way from the last back to the first is not checked.
  const std::vector<QWidget*> order = {
      ui.Button1,   ui.ComboBox1, ui.Button2,   ui.Button3,   ui.ComboBox3, ui.TreeView1,
      ui.Edit1,     ui.Edit2,     ui.Edit3,     ui.Edit4,     ui.ComboBox2, ui.ComboBox4,
      ui.ComboBox5, ui.ComboBox6, ui.ComboBox7, ui.Edit5,     ui.Edit6,     ui.Button4,
      ui.ComboBox9, ui.Edit7,     ui.Edit8,     ui.ComboBox8, ui.Button5,   ui.Button6,
      ui.Button7,   ui.Button8,   ui.Button9};
  for (std::size_t i = 0; i + 1 < order.size(); ++i) {
    EXPECT_EQ(NextTabStop(order[i]), order[i + 1])
        << order[i]->objectName().toStdString() << " -> "
        << NextTabStop(order[i])->objectName().toStdString();
  }
}

TEST_F(WindowTest, TheTreeShowsTheListWithoutEditingInPlace) {
  QTreeView* view = ui.TreeView1;
  EXPECT_TRUE(view->isHeaderHidden());
  EXPECT_EQ(view->editTriggers(), QAbstractItemView::NoEditTriggers);
  EXPECT_EQ(view->indentation(), 19);
  EXPECT_TRUE(view->rootIsDecorated());
  EXPECT_EQ(view->model(), &window->model());
}

// The button is enabled even with no list open, so the command itself has to notice that nothing
// is selected.
TEST_F(WindowTest, UpdateBeforeAnyFileSaysNothingIsSelected) {
  ui.Button4->click();
  prompts.expectOnly("No select anything!", "WARNING", Icon::Warning);
}

// The first line of a list names its model, and only RX5173K shows the band's controls in place of
// the other six. RX2135S comes again at the end to show that the panel also switches back.
TEST_F(WindowTest, ModelPanelFollowsTheModelOfTheOpenedList) {
  struct {
    const char* id;
    bool band;
  } cases[] = {{"RX2135S", false}, {"RX4357S", false}, {"RX5173K", true}, {"RX2135S", false}};
  for (const auto& c : cases) {
    openList(std::string(c.id) + "\r\nA\t1\t2\t3.0E\t0\t0\t0\t0\t0\t0\r\n");
    EXPECT_EQ(window->deviceModel(), CheckModel(c.id));
    EXPECT_EQ(ui.Label16->isHidden(), !c.band) << c.id;
    EXPECT_EQ(ui.ComboBox9->isHidden(), !c.band) << c.id;
    for (QWidget* w : std::initializer_list<QWidget*>{ui.Label8, ui.ComboBox5, ui.Label11, ui.Edit5,
                                                      ui.Label12, ui.Edit6}) {
      EXPECT_EQ(w->isHidden(), c.band) << c.id << " " << w->objectName().toStdString();
    }
    EXPECT_EQ(ui.Label8->geometry(), ui.Label16->geometry()) << "the two share one place";
  }
}

// Guard catches what the command throws, whether the program's own Error or another standard
// exception, and adds the full stop that the thrown text lacks.
TEST_F(WindowTest, ErrorGuardShowsTheMessageWithItsFullStopAndGoesOn) {
  window->Guard([] { throw orbilog::Error("'x' is not a valid integer value"); });
  prompts.expectOnly("'x' is not a valid integer value.", "Orbilog", Icon::Error,
                     Owner::Application);
  window->Guard([] { throw orbilog::Error("File access denied"); });
  prompts.expectOnly("File access denied.", "Orbilog", Icon::Error, Owner::Application);
  // An empty message stays empty: no full stop is shown on its own.
  window->Guard([] { throw std::runtime_error(""); });
  prompts.expectOnly("", "Orbilog", Icon::Error, Owner::Application);
  // A failing command through a real click, then the window still works.
  open(put("bad.obw", "RX2135S\r\nA\t1\t2\tW\t0\t0\t0\t0\t0\t0\r\n"));
  // The position in the file is a bare W, so nothing is left in front of the letter to read as a
  // number, and the message quotes an empty text.
  prompts.expectOnly("'' is not a valid floating point value.", "Orbilog", Icon::Error,
                     Owner::Application);
  openList();
  EXPECT_EQ(window->model().rowCount(), 2);
}

// The form shows whole where the screen holds it, else scrolls inside a
// window the screen holds, with a bar only across what does not fit.
TEST(FitForm, WholeWhereTheScreenHoldsItElseInsideAScrollArea) {
  const QSize form(608, 532);
  const int bar = 16;
  // A bar takes its 16 from the other direction. At 624 x 464 the form is too high, and the bar
  // down leaves 624 - 16 = 608, just its width. At 616 only 600 is left, so a bar across is needed
  // as well. At 600 x 900 the bar across makes the window 532 + 16 = 548 high, which fits; at 600
  // x 540 it does not, and the window stops at 540.
  const struct {
    const char* name;
    QSize room;
    bool scrolls;
    QSize window;
  } cases[] = {
      {"1280 x 1024 at 1", {1264, 976}, false, {608, 532}},
      {"exactly its size", {608, 532}, false, {608, 532}},
      {"1280 x 1024 at 2: too low, a bar down", {624, 464}, true, {624, 464}},
      {"too low, and the bar down makes it too narrow", {616, 464}, true, {616, 464}},
      {"1024 x 768 at 2: too narrow and too low", {496, 336}, true, {496, 336}},
      {"too narrow, a bar across", {600, 900}, true, {600, 548}},
      {"too narrow by the bar across alone", {600, 540}, true, {600, 540}},
  };
  for (const auto& c : cases) {
    const FormFit fit = FitForm(form, c.room, bar);
    EXPECT_EQ(fit.Scrolls, c.scrolls) << c.name;
    EXPECT_EQ(fit.Window, c.window)
        << c.name << ": " << fit.Window.width() << "x" << fit.Window.height();
    // Whatever the case, the window must not be larger than the room in either direction.
    EXPECT_LE(fit.Window.width(), c.room.width()) << c.name;
    EXPECT_LE(fit.Window.height(), c.room.height()) << c.name;
  }
}

}  // namespace
}  // namespace orbilog
