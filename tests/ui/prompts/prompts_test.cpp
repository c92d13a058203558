/*
 * Drives real Qt message boxes, dialogs and a print preview, and checks what they show and what
 * the calls return. A modal call blocks until its box is closed, so a test queues its keys and
 * clicks on a zero timer beforehand, and they run inside the box's own event loop. What a box
 * showed is copied out there and compared after the call has returned. Dialogs that are only
 * built, and the two option forms, never run at all: their properties are read directly, or their
 * fields are set and the resulting choice is read.
 */
#include "ui/prompts/prompts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "platform/error.h"
#include "test_support.h"
#include "ui/prompts/sheet_options.h"
#include "ui/prompts/update_chooser.h"

namespace orbilog {
namespace {

// Returns the first visible message box among the application's top-level windows, or null. It
// cannot tell boxes apart, so a test has to close its own before another looks for one.
QMessageBox* OpenBox() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
      return box;
  }
  return nullptr;
}

TEST(QtPrompts, ABoxWithoutAnOwnerLeavesTheWindowUsable) {
  QWidget window;
  window.show();
  QtPrompts prompts(&window);
  // With Owner::None the call does not wait for the user: Ok comes back while the box is still up,
  // which is why the box can be looked for after the call.
  EXPECT_EQ(prompts.message("Error in data format!", "ERROR", Icon::Error, Buttons::Ok, Owner::None,
                            {}, "Writing /media/stick/RX2135S.BIN failed: disk full"),
            Answer::Ok)
      << "returns at once";
  QMessageBox* box = OpenBox();
  ASSERT_NE(box, nullptr);
  // A modal box, or one with the window as its parent, would tie the window up or stay attached to
  // it. Both are ruled out here.
  EXPECT_EQ(box->windowModality(), Qt::NonModal);
  EXPECT_EQ(box->parentWidget(), nullptr);
  EXPECT_EQ(box->text(), "Error in data format!");
  EXPECT_EQ(box->informativeText(), "Writing /media/stick/RX2135S.BIN failed: disk full")
      << "the cause in the box itself";
  EXPECT_EQ(box->detailedText(), "");
  EXPECT_EQ(box->windowTitle(), "ERROR");
  EXPECT_EQ(box->icon(), QMessageBox::Critical);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  // The box outlives the call that opened it, so it is closed here and cannot be found by the
  // tests that follow.
  box->close();
}

// The question whether to read the scan tables that come with Orbilog:
// Enter reads them, Escape cancels, and the other button chooses files;
// with downloads offered, a button downloads, which Enter presses where
// no tables are shipped.
TEST(QtPrompts, TheScanSourceQuestionReadsTheShippedTablesOnEnter) {
  // An empty answer means the question was cancelled. Return is tried with and without shipped
  // tables because the default button moves: it reads them where they exist and downloads where
  // they do not.
  const struct {
    bool shipped, web;
    const char* press;  // a key, or the text of the button clicked
    std::optional<ScanSource> answer;
  } cases[] = {{true, false, "Return", ScanSource::Shipped},
               {true, false, "Escape", std::nullopt},
               {true, false, "Choose &Files...", ScanSource::Files},
               {true, false, "&Read Them", ScanSource::Shipped},
               {true, true, "Return", ScanSource::Shipped},
               {true, true, "Download Current Data", ScanSource::Web},
               {false, true, "Return", ScanSource::Web},
               {false, true, "Choose &Files...", ScanSource::Files},
               {false, true, "Escape", std::nullopt}};
  QWidget window;
  QtPrompts prompts(&window);
  for (const auto& c : cases) {
    QString title, informative;
    QStringList buttons;
    // Queued before the question is asked, since that call returns only when the box closes. The
    // lambda may hold references to the loop's variables because the call ends before they do.
    QTimer::singleShot(0, [&] {
      QMessageBox* box = OpenBox();
      ASSERT_NE(box, nullptr);
      title = box->windowTitle();
      informative = box->informativeText();
      for (QAbstractButton* button : box->buttons())
        buttons << button->text();
      const QString press = c.press;
      if (press == "Return" || press == "Escape") {
        QTest::keyClick(box, press == "Return" ? Qt::Key_Return : Qt::Key_Escape);
        return;
      }
      // The text has to match exactly, with the ampersand of the shortcut. If no button matched,
      // nothing would close the box and the call below would not return.
      for (QAbstractButton* button : box->buttons())
        if (button->text() == press)
          button->click();
    });
    EXPECT_EQ(prompts.chooseScanSource("Update Transponders", "Version 1.2-3\nC:\\Orbilog",
                                       c.shipped, c.web),
              c.answer)
        << c.press;
    // A source that is not offered must have no button at all, whichever answer the case gives.
    EXPECT_EQ(buttons.contains("&Read Them"), c.shipped) << c.press;
    EXPECT_EQ(buttons.contains("Download Current Data"), c.web) << c.press;
    EXPECT_EQ(title, "Update Transponders");
    EXPECT_EQ(informative, "Version 1.2-3\nC:\\Orbilog");
  }
}

// Selected or all is one choice of two, shown as the round buttons that say
// so; adding satellites only the sources have belongs to "all".
// Export tells the format by the name's ending: a name typed without one
// takes the chosen filter's, and one typed with one keeps it.
TEST(QtPrompts, AnExportNameWithoutAnEndingTakesTheChosenFilters) {
  // The filter comes as pairs of description and pattern split by bars, and is turned into Qt's
  // form, whose entries are split by two semicolons. Section 1 is therefore the CSV entry.
  const QString filters =
      QtFileFilter("satellites.xml for Enigma2(*.xml)|*.xml|CSV for spreadsheets(*.csv)|*.csv");
  const QString csv = filters.section(";;", 1, 1);
  ASSERT_TRUE(csv.startsWith("CSV")) << csv.toStdString();
  EXPECT_EQ(WithFilterEnding("/lists/sats", csv), "/lists/sats.csv");
  EXPECT_EQ(WithFilterEnding("/lists/sats", filters.section(";;", 0, 0)), "/lists/sats.xml");
  EXPECT_EQ(WithFilterEnding("/lists/sats.xml", csv), "/lists/sats.xml") << "the typed one stands";
  // Without a chosen filter there is no ending to take, and the name stays as typed.
  EXPECT_EQ(WithFilterEnding("/lists/sats", ""), "/lists/sats");
}

TEST(QtPrompts, TheExportDialogIsTitledExportAndAsksBeforeReplacing) {
  auto dialog = MakeExportDialog("CSV for spreadsheets(*.csv)|*.csv", "/tmp", nullptr);
  EXPECT_EQ(dialog->windowTitle(), "Export");
  EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
  // The option is worded in the negative: false means that Qt does ask before a file is replaced.
  EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
}

TEST(QtPrompts, TheSheetDialogAsksBeforeReplacingTheFileItWrites) {
  auto dialog = MakeSheetDialog("/lists/list.pdf", nullptr);
  EXPECT_EQ(dialog->windowTitle(), "Save Sheet as PDF");
  EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
  EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
  // Qt adds this ending to a name typed without one before it asks about replacing, so the
  // question concerns the file that will be written.
  EXPECT_EQ(dialog->defaultSuffix(), "pdf");
  EXPECT_EQ(dialog->nameFilters(), QStringList{"PDF documents (*.pdf)"});
}

TEST(UpdateChooser, SelectedOrAllIsOneChoiceOfTwo) {
  // The first argument tells whether a satellite is selected. The radio buttons come in the order
  // they were created: the selected one first, then all.
  UpdateChooser without(false, nullptr);
  auto radios = without.findChildren<QRadioButton*>();
  ASSERT_EQ(radios.size(), 2);
  EXPECT_FALSE(radios[0]->isEnabled()) << "no satellite is selected";
  EXPECT_TRUE(radios[1]->isChecked());
  EXPECT_FALSE(without.choice().SelectedOnly);

  UpdateChooser with(true, nullptr);
  radios = with.findChildren<QRadioButton*>();
  ASSERT_EQ(radios.size(), 2);
  EXPECT_TRUE(radios[0]->isChecked());
  QCheckBox* addNew = nullptr;
  for (QCheckBox* box : with.findChildren<QCheckBox*>()) {
    if (box->text().startsWith("Add satellites"))
      addNew = box;
  }
  ASSERT_NE(addNew, nullptr);
  // The form opens on the selected satellite, where adding new ones makes no sense, so the box
  // stays disabled until "all" is chosen.
  EXPECT_FALSE(addNew->isEnabled());
  radios[1]->click();
  EXPECT_FALSE(radios[0]->isChecked()) << "the other is let go";
  EXPECT_TRUE(addNew->isEnabled());
  addNew->click();
  EXPECT_TRUE(with.choice().AddNew);
  // The box was ticked while "all" was chosen. Going back has to drop AddNew from the choice, or
  // the earlier tick would still add satellites.
  radios[0]->click();
  EXPECT_TRUE(with.choice().SelectedOnly);
  EXPECT_FALSE(with.choice().AddNew) << "only with all satellites";
}

// OK only with a place the orbit view takes; what it gives is trimmed.
TEST(SheetOptions, OkOnlyWithAPlace) {
  struct Case {
    const char* latitude;
    const char* longitude;
    bool ok;
  };
  const Case cases[] = {{" 52.52N ", "13.40E", true}, {"33.9S", "151.2e", true},
                        {"", "13.40E", false},        {"52.52N", "", false},
                        {"91N", "13.40E", false},     {"52.52N", "east", false}};
  // The form opens with the transponders ticked, so the single click further down turns them off.
  SheetOptions options({"52.52N", "13.40E", "Roof", true}, nullptr);
  auto* latitude = options.findChild<QLineEdit*>("latitude");
  auto* longitude = options.findChild<QLineEdit*>("longitude");
  auto* name = options.findChild<QLineEdit*>("placeName");
  ASSERT_TRUE(latitude && longitude && name);
  EXPECT_EQ(name->text(), "Roof") << "proposed";
  QPushButton* ok = options.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
  // One form goes through all the cases, so OK has to switch both on and off as the texts change,
  // not just start out right.
  for (const Case& c : cases) {
    latitude->setText(c.latitude);
    longitude->setText(c.longitude);
    EXPECT_EQ(ok->isEnabled(), c.ok) << c.latitude << "," << c.longitude;
  }
  // The last case left a longitude that is no place, so both fields are set again before the
  // choice is read.
  latitude->setText(" 52.52N ");
  longitude->setText("13.40E");
  name->setText(" Berlin ");
  options.findChild<QCheckBox*>("transponders")->click();
  const DishChoice choice = options.choice();
  EXPECT_EQ(choice.Latitude, "52.52N");
  EXPECT_EQ(choice.Name, "Berlin");
  EXPECT_FALSE(choice.Transponders);
}

// Print in the print preview, once it is up, then OK in the print dialog
// that follows.
void PrintInThePreview() {
  // Only queues the work and returns at once, so it has to be called before the preview opens. The
  // timer fires once the preview runs its event loop and is the active modal window.
  QTimer::singleShot(0, [] {
    auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(preview, nullptr);
    for (QAction* action : preview->findChildren<QAction*>()) {
      if (action->text() == "Print") {
        // The second timer is set before Print is triggered, because the trigger opens the print
        // dialog and does not return until that is closed. Set afterwards, it would come too late
        // to accept it.
        QTimer::singleShot(0, [] {
          auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
          ASSERT_NE(dialog, nullptr);
          dialog->accept();
        });
        action->trigger();
        return;
      }
    }
    ADD_FAILURE() << "no Print in the preview";
  });
}

// What the painting throws closes the preview and comes out of print, not
// through Qt's event loop: on the preview's first painting, and on the
// printing the user asks for there. Nothing is printed.
TEST(QtPrompts, APrintThatCannotPaintClosesThePreviewAndThrows) {
  testing::ScratchDir dir;
  // The number is the painting that throws: 1 is the preview's own, so no user action is needed,
  // and 2 lets the preview appear and fails on the printing asked for there.
  for (const int failing : {1, 2}) {
    SCOPED_TRACE(failing);
    QWidget window;
    QtPrompts prompts(&window);
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(dir.file("printed.pdf")));
    if (failing == 2)
      PrintInThePreview();
    int painted = 0;
    EXPECT_THROW(prompts.print(printer,
                               [&](QPrinter&) {
                                 if (++painted == failing)
                                   throw Error("The printer did not start.");
                               }),
                 Error);
    // The count has to stop at the failing call, which shows that nothing is painted again once an
    // error has been thrown.
    EXPECT_EQ(painted, failing);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a question left open";
    // The printer writes to a file in this folder, so an empty folder shows that nothing was
    // printed. Both rounds share it, and the first must leave nothing behind either.
    EXPECT_EQ(testing::EntryCount(dir.path()), 0u);
  }
}

}  // namespace
}  // namespace orbilog
