#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTest>
#include <QXmlStreamReader>

#include "ui/dialogs/find_box.h"
#include "ui/window/languages.h"
#include "ui/window_fixture.h"

namespace orbilog {
namespace {

using testing::WindowTest;

// Puts English back, whatever a test chose.
class LanguageTest : public WindowTest {
 protected:
  void TearDown() override { UseLanguage("en"); }
};

TEST(LanguageFor, TakesTheChoiceElseTheFirstSystemLanguageWithATranslation) {
  const struct {
    QString chosen;
    QStringList system;
    QString spoken;
  } cases[] = {
      {"", {"de-DE", "en-US"}, "de"},
      {"", {"en-US", "de-DE"}, "en"},
      {"", {"zh-CN", "ru-RU"}, "ru"},
      {"", {"pt-BR"}, "pt_BR"},
      {"", {"pt-PT"}, "pt_BR"},
      {"", {"C"}, "en"},
      {"", {}, "en"},
      {"fr", {"de-DE"}, "fr"},
      {"xx", {"it-IT"}, "it"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LanguageFor(c.chosen, c.system), c.spoken)
        << c.chosen.toStdString() << " " << c.system.join(",").toStdString();
  }
}

// A switch reaches an open window at once: its form, its commands, and
// the right-to-left languages mirror the fixed form; what the window put
// in (the path) stays.
TEST_F(LanguageTest, SwitchingTheLanguageChangesTheTextsOfAnOpenWindow) {
  openList();
  const QString path = ui.Label1->text();
  const QRect open = ui.Button2->geometry();
  QAction* save = window->findChild<QAction*>("actionSaveAs");
  UseLanguage("de");
  EXPECT_NE(ui.Button2->text(), "Open");
  EXPECT_EQ(ui.Button2->text(), QCoreApplication::translate("TForm1", "Open"));
  EXPECT_NE(save->text(), "Save As...");
  EXPECT_EQ(ui.Label1->text(), path);
  EXPECT_EQ(shownTitle(), "Orbilog  [ RX2135S ]");
  EXPECT_EQ(window->deviceModel(), DeviceModel::RX2135S) << "the model is no word";
  EXPECT_EQ(ui.Button2->geometry(), open);
  UseLanguage("ar");
  EXPECT_EQ(window->layoutDirection(), Qt::RightToLeft);
  EXPECT_EQ(ui.Button2->geometry().right(), window->width() - 1 - open.left())
      << "the left column goes right";
  UseLanguage("en");
  EXPECT_EQ(ui.Button2->text(), "Open");
  EXPECT_EQ(save->text(), "Save As...");
  EXPECT_EQ(ui.Button2->geometry(), open);
}

QString Said(const char* context, const char* text) {
  return QCoreApplication::translate(context, text);
}

// Steps made before a switch are named in the new language, as Undo and
// Redo say them; the list of keys names the commands themselves.
TEST_F(LanguageTest, StepNamesFollowTheLanguageAndTheKeysNameTheCommands) {
  openList();
  click(at(1));
  window->findChild<QAction*>("actionMoveUp")->trigger();
  ui.Button6->click();
  window->undoStack().undo();
  QAction* undo = window->findChild<QAction*>("actionUndo");
  QAction* redo = window->findChild<QAction*>("actionRedo");
  ASSERT_EQ(undo->text(), "Undo Move Thor");
  ASSERT_EQ(redo->text(), "Redo Add Sat");
  for (const char* code : {"de", "ru", "en"}) {
    UseLanguage(code);
    const char* kWindow = "orbilog::TForm1";
    EXPECT_EQ(undo->text(), Said(kWindow, "Undo %1").arg(Said(kWindow, "Move %1").arg("Thor")))
        << code;
    EXPECT_EQ(redo->text(), Said(kWindow, "Redo %1").arg(Said(kWindow, "Add Sat"))) << code;
    prompts.shown.clear();
    window->findChild<QAction*>("actionShortcuts")->trigger();
    ASSERT_EQ(prompts.shown.size(), 1u);
    const QStringList lines = prompts.shown[0].text.split('\n');
    const QString ctrlZ = QKeySequence(Qt::CTRL | Qt::Key_Z).toString(QKeySequence::NativeText);
    EXPECT_TRUE(lines.contains(Said(kWindow, "Undo") + ": " + ctrlZ))
        << code << ":\n"
        << prompts.shown[0].text.toStdString();
    for (const QAction* action : {undo, redo}) {
      EXPECT_FALSE(prompts.shown[0].text.contains(action->text()))
          << code << ": the list names no step";
    }
  }
  prompts.shown.clear();
}

// Find's hint shows whole in its field, in every language.
TEST_F(LanguageTest, FindsHintFitsItsFieldInEveryLanguage) {
  window->show();
  for (const Language& language : Languages()) {
    UseLanguage(language.Code);
    window->findChild<QAction*>("actionFind")->trigger();
    auto* box = window->findChild<FindBox*>();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
    QLineEdit* field = box->field();
    QStyleOptionFrame option;
    option.initFrom(field);
    option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
    const QRect contents =
        field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
    const QMargins margins = field->textMargins();
    // The field keeps two pixels either side of its text.
    const int room = contents.width() - margins.left() - margins.right() - 4;
    const double needed = QFontMetricsF(field->font()).horizontalAdvance(field->placeholderText());
    EXPECT_LE(needed, room) << language.Code << ": \"" << field->placeholderText().toStdString()
                            << "\"";
    box->close();
  }
}

TEST_F(LanguageTest, TheChoiceIsRememberedAndSystemForgetsIt) {
  SetChosenLanguage("nl");
  EXPECT_EQ(ChosenLanguage(), "nl");
  SetChosenLanguage("");
  EXPECT_EQ(ChosenLanguage(), "");
}

// A number that does not read is told in the window's language, the list's
// own English word for word in English; every language names the field and,
// for a decimal comma, shows the number with the point the list takes.
TEST_F(LanguageTest, ATypedValueThatDoesNotReadIsToldInEachLanguageWithItsField) {
  openList();
  click(at(0));
  const QString english = "'19,3' is not a valid floating point value.";
  for (const Language& language : Languages()) {
    const QString code = language.Code;
    UseLanguage(code);
    ui.Edit4->setText("19,3");
    ui.Button4->click();
    ASSERT_EQ(prompts.shown.size(), 1u) << language.Code;
    const QStringList lines = prompts.shown[0].text.split('\n');
    prompts.shown.clear();
    ASSERT_EQ(lines.size(), 2) << language.Code;
    EXPECT_EQ(lines[0] == english, code == "en") << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains("'19,3'")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains(ui.Label6->text())) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].contains("(19.3)")) << lines[1].toStdString();
  }
  EXPECT_FALSE(window->isModified());
}

// The width a text needs in a control of the form, and the width it has.
struct Fit {
  int needed;
  int room;
};

Fit FitOf(QWidget* control, const QString& text) {
  const QFontMetrics metrics(control->font());
  const int width = metrics.horizontalAdvance(text);
  if (auto* button = qobject_cast<QPushButton*>(control)) {
    const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    return {width + 2 * margin, button->width()};
  }
  if (auto* box = qobject_cast<QComboBox*>(control)) {
    // The arrow takes the right of the box.
    const int arrow = box->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, box);
    return {width + 8, box->width() - arrow};
  }
  if (auto* group = qobject_cast<QGroupBox*>(control))
    return {width + 16, group->width()};
  return {width, control->width()};
}

// Every text of the form fits its control in every language, and no two
// labels of a panel run into each other.
TEST_F(LanguageTest, EveryTextOfTheFormFitsItsControlInEveryLanguage) {
  // Where none of the form's fonts is here (wine's offscreen platform has
  // none of them), no width says anything.
  const QFont font = window->font();
  const QString used = QFontInfo(font).family();
  if (!font.families().contains(used, Qt::CaseInsensitive))
    GTEST_SKIP() << "none of the form's fonts is here: it is drawn in \"" << used.toStdString()
                 << "\"";
  for (const Language& language : Languages()) {
    UseLanguage(language.Code);
    std::vector<std::pair<QWidget*, QString>> texts;
    for (QLabel* label : window->findChildren<QLabel*>()) {
      if (label != ui.Label1 && label != ui.Label2)
        texts.emplace_back(label, label->text());
    }
    for (QPushButton* button : window->findChildren<QPushButton*>())
      texts.emplace_back(button, button->text());
    for (QGroupBox* group : window->findChildren<QGroupBox*>())
      texts.emplace_back(group, group->title());
    for (QComboBox* box : window->findChildren<QComboBox*>()) {
      // The two settings' lists are never shown.
      if (box == ui.ComboBox1 || box == ui.ComboBox3)
        continue;
      for (int i = 0; i < box->count(); ++i)
        texts.emplace_back(box, box->itemText(i));
    }
    for (QWidget* panel : {static_cast<QWidget*>(window.get()), static_cast<QWidget*>(ui.GroupBox1),
                           static_cast<QWidget*>(ui.GroupBox2)}) {
      const QList<QLabel*> labels = panel->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
      for (qsizetype i = 0; i < labels.size(); ++i) {
        for (qsizetype j = i + 1; j < labels.size(); ++j) {
          // The mode's label and the band's share a place; one is hidden.
          const bool sharing = (labels[i] == ui.Label8 && labels[j] == ui.Label16) ||
                               (labels[i] == ui.Label16 && labels[j] == ui.Label8);
          EXPECT_TRUE(sharing || !labels[i]->geometry().intersects(labels[j]->geometry()))
              << language.Code << ": " << labels[i]->objectName().toStdString() << " and "
              << labels[j]->objectName().toStdString();
        }
      }
    }
    for (const auto& [control, text] : texts) {
      const Fit fit = FitOf(control, text);
      EXPECT_LE(fit.needed, fit.room)
          << language.Code << ": " << control->objectName().toStdString() << " \""
          << text.toStdString() << "\" needs " << fit.needed << " px of " << fit.room;
    }
  }
}

// The texts of the translation element the reader stands on: its own, or
// those of its numerusform elements; the reader is left at its end.
QStringList TranslationTexts(QXmlStreamReader& xml) {
  QStringList forms;
  QString own;
  while (!xml.atEnd()) {
    const QXmlStreamReader::TokenType token = xml.readNext();
    if (token == QXmlStreamReader::StartElement && xml.name() == u"numerusform")
      forms << xml.readElementText();
    else if (token == QXmlStreamReader::Characters)
      own += xml.text();
    else if (token == QXmlStreamReader::EndElement && xml.name() == u"translation")
      break;
  }
  return forms.isEmpty() ? QStringList{own} : forms;
}

// Each translation is complete, and keeps what the program fills in.
TEST(Translations, EveryFileIsCompleteAndKeepsPlaceholdersAndLineBreaks) {
  const QDir folder(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../translations"));
  const QStringList files = folder.entryList({"orbilog_*.ts"}, QDir::Files);
  EXPECT_EQ(files.size(), static_cast<qsizetype>(Languages().size() - 1)) << "one a language";
  static const QRegularExpression placeholder("%\\d|%n");
  const auto placeholders = [](const QString& text) {
    QStringList found;
    for (const auto& match : placeholder.globalMatch(text))
      found << match.captured();
    found.sort();
    return found;
  };
  for (const QString& name : files) {
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    QXmlStreamReader xml(&file);
    QString source;
    int messages = 0;
    while (!xml.atEnd()) {
      if (xml.readNext() != QXmlStreamReader::StartElement)
        continue;
      if (xml.name() == u"source") {
        source = xml.readElementText();
      } else if (xml.name() == u"translation") {
        const bool unfinished = xml.attributes().value("type") == u"unfinished";
        ++messages;
        const std::string where = name.toStdString() + ": \"" + source.toStdString() + "\"";
        // A text with plural forms has one numerusform a form, each a
        // whole translation.
        for (const QString& text : TranslationTexts(xml)) {
          EXPECT_FALSE(unfinished || text.isEmpty()) << where << " is not translated";
          EXPECT_EQ(placeholders(text), placeholders(source)) << where;
          EXPECT_EQ(text.count('\n'), source.count('\n')) << where << " line breaks";
          EXPECT_EQ(text.endsWith("..."), source.endsWith("...")) << where;
        }
      }
    }
    EXPECT_FALSE(xml.hasError()) << name.toStdString() << ": " << xml.errorString().toStdString();
    EXPECT_GT(messages, 100) << name.toStdString();
  }
}

}  // namespace
}  // namespace orbilog
