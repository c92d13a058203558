// What a screen reader is told of the form and its tree, asked of the real
// widgets through Qt's accessibility interfaces.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QTreeView>
#include <string>
#include <utility>
#include <vector>

#include "ui/window/languages.h"
#include "ui/window_fixture.h"

namespace orbilog {
namespace {

using testing::WindowTest;

QAccessibleInterface* Spoken(QObject* object) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
  EXPECT_NE(face, nullptr) << object->objectName().toStdString();
  return face;
}

std::string Said(QAccessibleInterface* face, QAccessible::Text what) {
  return face ? face->text(what).toStdString() : std::string();
}

std::string NameOf(QObject* object) {
  return Said(Spoken(object), QAccessible::Name);
}

std::string DescriptionOf(QObject* object) {
  return Said(Spoken(object), QAccessible::Description);
}

// On Linux, Qt gives a drop-down list its entry as its name, and the label
// a reader says before it comes from the label's relation to it.
bool EntryIsName(QWidget* control) {
#if defined(Q_OS_UNIX)
  return qobject_cast<QComboBox*>(control) != nullptr;
#else
  (void)control;
  return false;
#endif
}

// The name of control as the platform's reader gets it, where it is not
// the entry of a list: as every other system gets it.
std::string NameFor(QWidget* control) {
  return EntryIsName(control) ? control->accessibleName().toStdString() : NameOf(control);
}

// The label whose relation says it names control (beside the group's
// title), none where it has none.
QObject* LabelOf(QWidget* control) {
  QAccessibleInterface* face = Spoken(control);
  if (face == nullptr)
    return nullptr;
  for (const auto& [other, relation] : face->relations(QAccessible::Label)) {
    if (qobject_cast<QLabel*>(other->object()) != nullptr)
      return other->object();
  }
  return nullptr;
}

struct LabelledField {
  const char* label;
  const char* field;
};

// Every field of the form beside the label that names it.
constexpr LabelledField kFields[] = {
    {"Label3", "Edit1"},      {"Label4", "Edit2"},     {"Label5", "Edit3"},
    {"Label6", "Edit4"},      {"Label7", "ComboBox4"}, {"Label8", "ComboBox5"},
    {"Label16", "ComboBox9"}, {"Label9", "ComboBox6"}, {"Label10", "ComboBox7"},
    {"Label11", "Edit5"},     {"Label12", "Edit6"},    {"Label13", "Edit7"},
    {"Label14", "Edit8"},     {"Label15", "ComboBox8"}};

class FormAccessibilityTest : public WindowTest {
 protected:
  void TearDown() override { UseLanguage("en"); }
  template <typename T = QWidget>
  T* widget(const char* name) {
    T* found = window->findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
};

TEST_F(FormAccessibilityTest, EveryFieldIsNamedByItsLabelInEveryLanguage) {
  openList();
  click(at(0));
  for (const char* language : {"en", "de", "ar"}) {
    UseLanguage(language);
    for (const LabelledField& pair : kFields) {
      auto* label = widget<QLabel>(pair.label);
      QWidget* field = widget(pair.field);
      ASSERT_TRUE(label && field);
      const std::string text = label->text().toStdString();
      EXPECT_NE(text, "") << pair.label;
      EXPECT_EQ(NameFor(field), text) << language << " " << pair.field;
      EXPECT_EQ(LabelOf(field), label) << language << " " << pair.field;
      if (EntryIsName(field)) {
        const std::string entry = static_cast<QComboBox*>(field)->currentText().toStdString();
        EXPECT_EQ(NameOf(field), entry) << pair.field;
        EXPECT_NE(entry, "") << pair.field;
      }
    }
  }
}

struct OwnName {
  const char* control;
  const char* name;
};

TEST_F(FormAccessibilityTest, ControlsWithoutALabelHaveANameOfTheirOwn) {
  constexpr OwnName kOwn[] = {{"TreeView1", "Satellites and transponders"},
                              {"ComboBox2", "Longitude east or west"},
                              {"ComboBox3", "Receiver model"},
                              {"ComboBox1", "Convert for"},
                              // Buttons keep their texts.
                              {"Button2", "Open"},
                              {"Button6", "Add Sat"},
                              {"Button4", "Update"}};
  for (const OwnName& own : kOwn)
    EXPECT_EQ(NameFor(widget(own.control)), own.name) << own.control;
}

// The controls in the order Tab takes, from the form's first, and what a
// reader says of each; none of them without a name.
TEST_F(FormAccessibilityTest, TabGoesThroughNamedControlsInTheFormsOrder) {
  const std::vector<std::pair<std::string, std::string>> kFirst = {
      {"Button1", "Convert"},
      {"ComboBox1", "Convert for"},
      {"Button2", "Open"},
      {"Button3", "Save"},
      {"ComboBox3", "Receiver model"},
      {"TreeView1", "Satellites and transponders"},
      {"Edit1", "Name"},
      {"Edit2", "LNB Low"},
      {"Edit3", "LNB High"},
      {"Edit4", "Longitude"},
      {"ComboBox2", "Longitude east or west"}};
  std::vector<std::pair<std::string, std::string>> reached;
  QWidget* control = ui.Button1;
  do {
    if ((control->focusPolicy() & Qt::TabFocus) && window->isAncestorOf(control))
      reached.emplace_back(control->objectName().toStdString(), NameFor(control));
    control = control->nextInFocusChain();
  } while (control != ui.Button1);
  ASSERT_EQ(reached.size(), 27u);
  EXPECT_EQ(std::vector(reached.begin(), reached.begin() + 11), kFirst);
  for (const auto& [object, name] : reached)
    EXPECT_NE(name, "") << object;
}

struct Described {
  const char* control;
  const char* says;
};

// The fields whose label alone does not tell what they mean.
TEST_F(FormAccessibilityTest, FieldsALabelCannotExplainAreDescribed) {
  constexpr Described kDescribed[] = {
      {"Edit5", "Unicable IF channel"},  {"Edit6", "Unicable IF channel"},
      {"ComboBox6", "1 to 4"},           {"ComboBox7", "1 to 16"},
      {"ComboBox5", "Band Type"},        {"ComboBox9", "in place of DisEqC Mode"},
      {"Button4", "selected satellite"}, {"Button5", "selected transponder"}};
  for (const Described& d : kDescribed)
    EXPECT_NE(DescriptionOf(widget(d.control)).find(d.says), std::string::npos) << d.control;
}

// Ku's second transponder, at 3000 MHz, is out of its LNB's reach.
const std::string kMarked =
    "RX2135S\r\n"
    "Ku\t9750\t10600\t19.2E\t1\t0\t1\t0\t0\t0\r\n"
    "\t11362\t22000\tH\r\n"
    "\t3000\t22000\tH\r\n"
    "Fine\t9750\t10600\t13.0E\t1\t0\t1\t0\t0\t0\r\n"
    "\t11000\t27500\tV\r\n"
    "Empty\t9750\t10600\t5.0E\t1\t0\t1\t0\t0\t0\r\n";

struct SpokenRow {
  int row;                  // as the tree shows them, Ku open
  int sat, tp;              // the node
  const char* name;         // %1: what the tree shows of the node
  const char* description;  // a part of it; "" for none at all
};

TEST_F(FormAccessibilityTest, TreeRowsTellTheirKindAndTheirMarks) {
  openList(kMarked);
  ui.TreeView1->expand(at(0));
  ui.TreeView1->doItemsLayout();  // the rows a reader finds are those laid out
  QAccessibleInterface* tree = Spoken(ui.TreeView1);
  ASSERT_TRUE(tree && tree->tableInterface());
  constexpr SpokenRow kRows[] = {
      {0, 0, -1, "satellite %1, 2 transponders", "Some of its transponders"},
      {1, 0, 0, "transponder 11362 H 22000", ""},
      {2, 0, 1, "transponder 3000 H 22000", "3000"},
      {3, 1, -1, "satellite %1, 1 transponder", ""},
      {4, 2, -1, "satellite %1, 0 transponders", ""}};
  for (const SpokenRow& row : kRows) {
    QAccessibleInterface* cell = tree->tableInterface()->cellAt(row.row, 0);
    ASSERT_NE(cell, nullptr) << row.row;
    const QString shown = at(row.sat, row.tp).data().toString();
    EXPECT_EQ(Said(cell, QAccessible::Name), QString(row.name).replace("%1", shown).toStdString())
        << row.row;
    const std::string description = Said(cell, QAccessible::Description);
    if (*row.description == '\0')
      EXPECT_EQ(description, "") << row.row;
    else
      EXPECT_NE(description.find(row.description), std::string::npos)
          << row.row << " " << description;
  }
}

}  // namespace
}  // namespace orbilog
