// What a screen reader tells of the form's controls. The labels sit beside
// the fields as widgets of their own, so without this a reader says "edit"
// where the user needs "LNB Low, edit, 9750". Nothing of it is drawn.
#pragma once

namespace Ui {
class TForm1;
}

namespace orbilog {

// Makes each label the buddy of its field and names every field after its
// label, in the language the labels are in now; gives the fields whose
// meaning a label cannot carry (the Unicable fields, the DiSEqC ports, the
// one box that is DisEqC Mode or Band Type by receiver model) a
// description. Called again after the labels are retranslated.
//
// A drop-down list on Linux keeps its entry as its name, as Qt and the
// readers there expect (Qt tells a change of entry as a change of name);
// the buddy ties it to its label, which the reader says before it.
void NameFormControls(Ui::TForm1& ui);

}  // namespace orbilog
