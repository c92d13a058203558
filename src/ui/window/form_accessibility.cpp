/*
 * Gives the form's controls the names and descriptions a screen reader speaks, from three tables
 * built anew on each call. NameFormControls first ties labels to fields and copies their texts, so
 * the labels must already be in the wanted language. The remaining names and the descriptions are
 * translated as they are set. Nothing is kept between calls, so a later call overwrites the
 * earlier texts.
 */
#include "form_accessibility.h"

#include <QCoreApplication>
#include <utility>
#include <vector>

#include "ui_mainStart.h"

namespace orbilog {
namespace {

using Ui::TForm1;

// Each field and the label beside it; Label8 and Label16 share a place, as
// their boxes do, and one pair of them shows at a time.
std::vector<std::pair<QLabel*, QWidget*>> Labelled(TForm1& ui) {
  return {{ui.Label3, ui.Edit1},      {ui.Label4, ui.Edit2},     {ui.Label5, ui.Edit3},
          {ui.Label6, ui.Edit4},      {ui.Label7, ui.ComboBox4}, {ui.Label8, ui.ComboBox5},
          {ui.Label16, ui.ComboBox9}, {ui.Label9, ui.ComboBox6}, {ui.Label10, ui.ComboBox7},
          {ui.Label11, ui.Edit5},     {ui.Label12, ui.Edit6},    {ui.Label13, ui.Edit7},
          {ui.Label14, ui.Edit8},     {ui.Label15, ui.ComboBox8}};
}

// The text is the English source; it goes through Translated only when it is set, so the tables
// hold for every language.
struct Text {
  QWidget* control;
  const char* text;
};

// Must equal the context spelled out in each QT_TRANSLATE_NOOP below. The macro only marks the
// literal for extraction, so with another context here the lookup would miss and the English would
// stay.
constexpr char kContext[] = "FormAccessibility";

// Controls with no label of their own.
std::vector<Text> Names(TForm1& ui) {
  return {{ui.TreeView1, QT_TRANSLATE_NOOP("FormAccessibility", "Satellites and transponders")},
          {ui.ComboBox2, QT_TRANSLATE_NOOP("FormAccessibility", "Longitude east or west")},
          {ui.ComboBox3, QT_TRANSLATE_NOOP("FormAccessibility", "Receiver model")},
          {ui.ComboBox1, QT_TRANSLATE_NOOP("FormAccessibility", "Convert for")}};
}

// The lengths told here repeat the typing limits set in mainStart.cpp, 2 for Edit5 and 5 for
// Edit6; change both together.
std::vector<Text> Descriptions(TForm1& ui) {
  return {
      {ui.ComboBox5,
       QT_TRANSLATE_NOOP("FormAccessibility",
                         "How the receiver reaches this satellite's LNB: DiSEqC 1.0 and 1.1 "
                         "switches, or Unicable A or B. Lists of the RX2135S and the RX4357S "
                         "have it; lists of the RX5173K have Band Type in its place")},
      {ui.ComboBox9,
       QT_TRANSLATE_NOOP("FormAccessibility",
                         "The satellite's band, C or Ku. Lists of the RX5173K have it in place "
                         "of DisEqC Mode")},
      {ui.ComboBox6,
       QT_TRANSLATE_NOOP("FormAccessibility",
                         "The input of a DiSEqC 1.0 switch the LNB is on, 1 to 4, or OFF "
                         "without such a switch")},
      {ui.ComboBox7,
       QT_TRANSLATE_NOOP("FormAccessibility",
                         "The input of a DiSEqC 1.1 switch the LNB is on, 1 to 16, or OFF "
                         "without such a switch")},
      {ui.Edit5,
       QT_TRANSLATE_NOOP("FormAccessibility",
                         "The Unicable IF channel the receiver uses for this satellite, at most "
                         "2 characters; only with DisEqC Mode Unicable A or B")},
      {ui.Edit6, QT_TRANSLATE_NOOP("FormAccessibility",
                                   "The centre frequency of that Unicable IF channel, at most 5 "
                                   "characters; only with DisEqC Mode Unicable A or B")},
      {ui.Button4, QT_TRANSLATE_NOOP("FormAccessibility",
                                     "Puts the values of Sat Info into the selected satellite")},
      {ui.Button5, QT_TRANSLATE_NOOP("FormAccessibility",
                                     "Puts the values of TP Info into the selected transponder")}};
}

QString Translated(const char* text) {
  return QCoreApplication::translate(kContext, text);
}

}  // namespace

void NameFormControls(TForm1& ui) {
  for (const auto& [label, field] : Labelled(ui)) {
    // The labels have no access keys, so a buddy adds none; it tells the
    // reader which label belongs to which field.
    label->setBuddy(field);
    // A copy, not a link: when the label's text changes, the old name stays until the next call.
    field->setAccessibleName(label->text());
  }
  for (const Text& name : Names(ui))
    name.control->setAccessibleName(Translated(name.text));
  for (const Text& description : Descriptions(ui))
    description.control->setAccessibleDescription(Translated(description.text));
}

}  // namespace orbilog
