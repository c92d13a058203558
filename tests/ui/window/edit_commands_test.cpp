// The "Sat Info" and "TP Info" panels: what a click shows in them, what
// Update writes from them, and the values typed into them.
#include <gtest/gtest.h>

#include <QAction>

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>
#include <cstdlib>
#include <functional>

#include "list/channel_list.h"
#include "ui/window_fixture.h"

namespace orbilog {
namespace {

using testing::WindowTest;

// After the longitude, a satellite line holds the tone, the mode or band, two port indices, the IF
// channel and the center frequency. The band is 1, and the 4 and 5 at the end differ, so a mix-up
// of the last two would show.
const std::string kBandList =
    "RX5173K\r\nKu Sat\t9750\t10600\t12.3W\t1\t1\t2\t3\t4\t5\r\n\t12000\t27500\tH\r\n";

TEST_F(WindowTest, ClickOnASatelliteFillsSatInfo) {
  openList();
  click(at(0));
  EXPECT_EQ(ui.Edit1->text(), "Astra");
  EXPECT_EQ(ui.Edit2->text(), "9750");
  EXPECT_EQ(ui.Edit3->text(), "10600");
  EXPECT_EQ(ui.Edit4->text(), "19.2");
  EXPECT_EQ(ui.ComboBox2->currentText(), "E");
  EXPECT_EQ(ui.ComboBox4->currentText(), "ON");
  EXPECT_EQ(ui.ComboBox5->currentText(), "Unicable B");
  EXPECT_EQ(ui.ComboBox6->currentText(), "3");
  EXPECT_EQ(ui.ComboBox7->currentText(), "16");
  EXPECT_EQ(ui.Edit5->text(), "7");
  EXPECT_EQ(ui.Edit6->text(), "1210");
  // In a window not yet shown isVisible is false whatever the click did, while isHidden tells
  // whether the group itself was hidden.
  EXPECT_TRUE(ui.GroupBox2->isHidden());
}

TEST_F(WindowTest, ClickOnATransponderShowsItAndItsSatellite) {
  openList();
  click(at(1, 0));
  EXPECT_EQ(ui.Edit1->text(), "Thor");
  EXPECT_EQ(ui.Edit4->text(), "0.8") << "the tenths come from the satellite";
  EXPECT_EQ(ui.ComboBox2->currentText(), "W");
  EXPECT_FALSE(ui.GroupBox2->isHidden());
  EXPECT_EQ(ui.Edit7->text(), "10872");
  EXPECT_EQ(ui.Edit8->text(), "25000");
  EXPECT_EQ(ui.ComboBox8->currentText(), "H");
  click(at(1));
  EXPECT_TRUE(ui.GroupBox2->isHidden());
}

TEST_F(WindowTest, BandTypeListServesModelRX5173K) {
  openList(kBandList);
  click(at(0));
  EXPECT_EQ(ui.ComboBox9->currentText(), "Ku");
  // The record holds 1 in ModeOrBand, yet this box stays at 0: for RX5173K the number goes to
  // ComboBox9, whose entry 1 is Ku.
  EXPECT_EQ(ui.ComboBox5->currentIndex(), 0) << "the mode list is left alone";
  ui.ComboBox9->setCurrentIndex(0);
  ui.Button4->click();
  EXPECT_EQ(window->tree().satellite(0).Record.ModeOrBand, 0);
  EXPECT_EQ(window->tree().satellite(0).Record.IfChannel, 4) << "hidden boxes are stored again";
  EXPECT_EQ(window->tree().satellite(0).Record.CenterFreq, 5);
}

TEST_F(WindowTest, IndexOutsideItsListShowsNoEntryAndIsStoredAsMinusOne) {
  openList("RX2135S\r\nOdd\t1\t2\t3.0E\t5\t9\t-1\t17\t0\t0\r\n");
  click(at(0));
  for (QComboBox* c : {ui.ComboBox4, ui.ComboBox5, ui.ComboBox6, ui.ComboBox7}) {
    EXPECT_EQ(c->currentIndex(), -1) << c->objectName().toStdString();
    EXPECT_EQ(c->currentText(), "");
  }
  // Update reads the boxes, not the old record, so an index that could not be shown is lost even
  // when nobody touched its box: the 5, 9 and 17 become -1.
  ui.Button4->click();
  const TSatRecord& r = window->tree().satellite(0).Record;
  EXPECT_EQ(r.Tone22k, -1);
  EXPECT_EQ(r.ModeOrBand, -1);
  EXPECT_EQ(r.Diseqc10Port, -1);
  EXPECT_EQ(r.Diseqc11Port, -1);
  EXPECT_NE(FormatChannelList(window->tree(), window->deviceModel()).find("\t-1\t-1\t-1\t-1\t"),
            std::string::npos);
}

TEST_F(WindowTest, KeyboardMovesRefreshThePanels) {
  openList();
  window->show();
  click(at(0));
  ui.TreeView1->setFocus();
  QTest::keyClick(ui.TreeView1, Qt::Key_Down);  // Astra collapsed: next is Thor
  EXPECT_EQ(ui.TreeView1->currentIndex(), at(1));
  EXPECT_EQ(ui.Edit1->text(), "Thor");
  // Update is pressed with nothing typed. Had it written to the clicked satellite instead of the
  // current one, Astra would now be called Thor.
  ui.Button4->click();
  EXPECT_EQ(window->tree().satellite(0).text(), "Astra") << "Update wrote the selected satellite";
  EXPECT_EQ(window->tree().satellite(1).text(), "Thor");
}

TEST_F(WindowTest, SatInfoUpdateWritesRecordAndNodeText) {
  openList();
  // A transponder is selected, yet Button4 writes to its parent satellite.
  click(at(0, 1));
  ui.Edit1->setText("Astra 1N");
  ui.Edit4->setText("12.34");
  ui.ComboBox2->setCurrentIndex(1);
  ui.Edit2->setText("$10");
  ui.Button4->click();
  prompts.expectNone();
  const SatNode& sat = window->tree().satellite(0);
  EXPECT_EQ(sat.Record.Name, "Astra 1N");
  // Longitude is kept in tenths of a degree: 12.34 becomes 123, and the second decimal is gone for
  // good, as the 12.3 read back below shows.
  EXPECT_EQ(sat.Record.Longitude, 123);
  EXPECT_EQ(sat.Record.West, 1);
  // A leading $ marks a hexadecimal number, so $10 is 16.
  EXPECT_EQ(sat.Record.LnbLow, 16);
  EXPECT_EQ(at(0).data().toString(), "Astra 1N");
  click(at(0));
  EXPECT_EQ(ui.Edit4->text(), "12.3");
  EXPECT_TRUE(window->isModified());
}

// A blank polarity box is a polarity of -1, which the list writes as H:
// the node's caption says H too.
TEST_F(WindowTest, TpInfoUpdateCaptionsABlankPolarityAsTheListWritesIt) {
  openList();
  click(at(0, 0));
  ui.ComboBox8->setCurrentIndex(-1);
  ui.Button5->click();
  const TTpRecord& tp = window->tree().satellite(0).Children[0].Record;
  EXPECT_EQ(tp.Polarity, -1);
  EXPECT_EQ(at(0, 0).data().toString().split(' ').value(1), "H");
}

TEST_F(WindowTest, TpInfoUpdateBuildsTheCaptionFromTheRawTexts) {
  openList();
  click(at(0, 0));
  // The record takes the numbers and the caption takes the texts as typed: 012100 is stored as
  // decimal 12100 but keeps its zero on the node, and the blank before 2750 joins the separator to
  // make two.
  ui.Edit7->setText("012100");
  ui.Edit8->setText(" 2750");
  ui.ComboBox8->setCurrentIndex(0);
  ui.Button5->click();
  const TTpRecord& tp = window->tree().satellite(0).Children[0].Record;
  EXPECT_EQ(tp.Freq, 12100);
  EXPECT_EQ(tp.SymbolRate, 2750);
  EXPECT_EQ(tp.Polarity, 0);
  EXPECT_EQ(tp.Caption, "012100 V  2750");
  EXPECT_EQ(at(0, 0).data().toString(), "012100 V  2750");
  prompts.answers.push_back(Answer::No);
  ui.Button9->click();
  prompts.expectOnly("del TP [ 012100 V  2750 ]", "INFO", Icon::Information);
}

// Enter in any field of a panel applies that panel, and that panel alone.
TEST_F(WindowTest, EnterInAPanelsFieldAppliesThePanel) {
  openList();
  click(at(0, 0));
  const struct {
    QLineEdit* field;
    const char* text;
    // A function rather than a number, since the record has to be read after Enter has been
    // pressed, not when the table is built.
    std::function<int()> value;
  } cases[] = {
      {ui.Edit2, "9751", [&] { return window->tree().satellite(0).Record.LnbLow; }},
      {ui.Edit6, "1284", [&] { return window->tree().satellite(0).Record.CenterFreq; }},
      {ui.Edit7, "11363", [&] { return window->tree().satellite(0).Children[0].Record.Freq; }},
      {ui.Edit8, "22001",
       [&] { return window->tree().satellite(0).Children[0].Record.SymbolRate; }},
  };
  // The typed values differ from those loaded (9751 against 9750, 11363 against 11362), so an
  // Enter that did nothing would fail here.
  for (const auto& c : cases) {
    c.field->setText(c.text);
    QTest::keyClick(c.field, Qt::Key_Return);
    EXPECT_EQ(c.value(), std::atoi(c.text)) << c.text;
  }
  prompts.expectNone();
  // Four Enters give four steps: an Enter that also applied the other panel as a step of its own
  // would raise the count.
  EXPECT_EQ(window->undoStack().count(), 4) << "one step each";
}

TEST_F(WindowTest, TpInfoUpdateOnASatelliteChangesNothing) {
  openList();
  click(at(0));
  const std::string before = FormatChannelList(window->tree(), window->deviceModel());
  ui.Button5->click();
  prompts.expectNone();
  EXPECT_EQ(FormatChannelList(window->tree(), window->deviceModel()), before);
}

TEST_F(WindowTest, FailedUpdateNamesTheFieldAndChangesNothing) {
  openList();
  struct {
    LimitedLineEdit* edit;
    const char* text;
    const char* message;
    QPushButton* button;
    QModelIndex node;
  } cases[] = {
      {ui.Edit2, "", "'' is not a valid integer value.\nField: LNB Low.", ui.Button4, at(0)},
      {ui.Edit4, "1,5",
       "'1,5' is not a valid floating point value.\n"
       "Field: Longitude. The list takes a decimal point (1.5).",
       ui.Button4, at(0)},
      {ui.Edit4, " -0,5 ",
       "' -0,5 ' is not a valid floating point value.\n"
       "Field: Longitude. The list takes a decimal point (-0.5).",
       ui.Button4, at(0)},
      // A comma that is no decimal one gets no word of points.
      {ui.Edit4, "1,2,3", "'1,2,3' is not a valid floating point value.\nField: Longitude.",
       ui.Button4, at(0)},
      {ui.Edit3, "10,6", "'10,6' is not a valid integer value.\nField: LNB High.", ui.Button4,
       at(0)},
      {ui.Edit5, "1e", "'1e' is not a valid integer value.\nField: IF Chanel.", ui.Button4, at(0)},
      {ui.Edit6, "x", "'x' is not a valid integer value.\nField: Center Freq.", ui.Button4, at(0)},
      {ui.Edit7, "1,5", "'1,5' is not a valid integer value.\nField: Freq.", ui.Button5, at(0, 0)},
      {ui.Edit8, "27.5", "'27.5' is not a valid integer value.\nField: symbol rate.", ui.Button5,
       at(0, 0)},
  };
  const std::string before = FormatChannelList(window->tree(), window->deviceModel());
  for (const auto& c : cases) {
    // The click loads the boxes from the record again. Without it the bad text of one case would
    // still stand in its box during the next.
    click(c.node);
    // These two texts are valid and differ from the record. An Update that stored field by field
    // until it met the bad one could leave them behind, so the checks have to come before the
    // first write.
    ui.Edit1->setText("Renamed");
    ui.Edit7->setText("1");
    c.edit->setText(c.text);
    c.button->click();
    prompts.expectOnly(c.message, "Orbilog", Icon::Error, Owner::Application);
    EXPECT_EQ(FormatChannelList(window->tree(), window->deviceModel()), before) << c.message;
    EXPECT_EQ(at(0).data().toString(), "Astra");
    EXPECT_EQ(at(0, 0).data().toString(), "11362 H 22000");
  }
  EXPECT_FALSE(window->isModified());
}

TEST_F(WindowTest, LongValuesFromAFileSurviveAnUpdateWhole) {
  // The numbers sit at the ends of the signed 32-bit range: 214748364.7 degrees is 2147483647
  // tenths, the largest such value.
  openList("RX2135S\r\nA name of 20 bytes!\t-2147483648\t2\t214748364.7E\t0\t0\t0\t0\t99\t0\r\n");
  click(at(0));
  EXPECT_EQ(ui.Edit1->text(), "A name of 20 bytes!");
  EXPECT_EQ(ui.Edit2->text(), "-2147483648");
  // The values pass through the boxes and back, so a box that cut a long text to its typing limit
  // would damage the file's data here.
  ui.Button4->click();
  const TSatRecord& r = window->tree().satellite(0).Record;
  EXPECT_EQ(r.Name, "A name of 20 bytes!");
  EXPECT_EQ(r.LnbLow, INT32_MIN);
  EXPECT_EQ(r.Longitude, 2147483647);
  EXPECT_EQ(r.IfChannel, 99);
}

TEST_F(WindowTest, TypingLimitsTypingButNotProgramValues) {
  window->show();
  ui.Edit5->setProgramText("");
  QTest::keyClicks(ui.Edit5, "1234");
  EXPECT_EQ(ui.Edit5->text(), "12") << "IF channel takes two characters";
  ui.Edit1->setProgramText("Twenty characters!!!");
  // Puts the cursor at the end with nothing selected; a selected text would be replaced by the
  // next key and make room.
  ui.Edit1->end(false);
  QTest::keyClicks(ui.Edit1, "x");
  EXPECT_EQ(ui.Edit1->text(), "Twenty characters!!!");
  // Backspace leaves 19 characters, still too many for typing, so y and z are dropped as x was.
  QTest::keyClick(ui.Edit1, Qt::Key_Backspace);
  QTest::keyClicks(ui.Edit1, "yz");
  EXPECT_EQ(ui.Edit1->text(), "Twenty characters!!") << "no room regained by deleting";
  ui.Edit1->setProgramText("");
  // Four characters go in one by one and three stay. The euro sign is kept because the list's
  // 8-bit set has a byte for it, while U+4E2D has none.
  for (QChar c : QString::fromUtf16(u"\u4E2Da\u00E9\u20AC"))
    ui.Edit1->insert(QString(c));
  EXPECT_EQ(ui.Edit1->text(), QString::fromUtf16(u"a\u00E9\u20AC")) << "only 8-bit characters";
}

TEST_F(WindowTest, NamesAreBytesShownThroughTheEightBitMapping) {
  // Byte 0x80 shows as the euro sign and 0x81 as U+0081. Update has to turn both back into the
  // same bytes.
  openList("RX2135S\r\nS\xE9t \x80\x81\t1\t2\t3.0E\t0\t0\t0\t0\t0\t0\r\n");
  click(at(0));
  EXPECT_EQ(ui.Edit1->text(), QString::fromUtf16(u"S\u00E9t \u20AC\u0081"));
  ui.Button4->click();
  EXPECT_EQ(window->tree().satellite(0).Record.Name, "S\xE9t \x80\x81");
}

TEST_F(WindowTest, UpdateRefusesNamesThatWouldNotReadBack) {
  openList();
  click(at(0));
  const std::pair<const char*, const char*> cases[] = {
      {"", "Name is empty!"},
      {"a\tb", "Name has a TAB!"},
      {"it's", "Name has a quote without its partner! Use ` or \u2019 instead."},
      {"\"x", "Name has a quote without its partner! Use ` or \u2019 instead."}};
  for (const auto& [name, message] : cases) {
    ui.Edit1->setText(name);
    ui.Button4->click();
    prompts.expectOnly(message, "WARNING", Icon::Warning);
    EXPECT_EQ(window->tree().satellite(0).Record.Name, "Astra");
  }
  // Quotes are refused only when unpaired: here both kinds come in pairs and the name goes
  // through.
  ui.Edit1->setText("'Q' \"R\"");
  ui.Button4->click();
  prompts.expectNone();
  EXPECT_EQ(window->tree().satellite(0).Record.Name, "'Q' \"R\"");
}

// A character the list's 8-bit text cannot hold is refused as it is typed,
// and the box says why, where it stands.
TEST_F(WindowTest, ACharacterAListCannotHoldIsRefusedWithAWord) {
  openList();
  click(at(0));
  window->show();
  const struct {
    LimitedLineEdit* field;
    QString said;
  } cases[] = {{ui.Edit1, QString::fromUtf16(u"\u042F cannot be written in a list name")},
               {ui.Edit7, QString::fromUtf16(u"\u042F cannot be written in a list")}};
  for (const auto& c : cases) {
    const QString before = c.field->text();
    QKeyEvent typed(QEvent::KeyPress, 0x042F, Qt::NoModifier, QString::fromUtf16(u"\u042F"));
    QApplication::sendEvent(c.field, &typed);
    EXPECT_EQ(c.field->text(), before);
    EXPECT_EQ(QToolTip::text(), c.said);
    QToolTip::hideText();
  }
  prompts.expectNone();
}

}  // namespace
}  // namespace orbilog
