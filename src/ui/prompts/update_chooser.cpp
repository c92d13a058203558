/*
 * Asks which satellites an update covers and what becomes of data that only one side has, and
 * returns the answers as an UpdateChoice. New satellites can be added only when all satellites are
 * updated; both the state of the box and choice() keep this rule.
 */
#include "update_chooser.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orbilog {

UpdateChooser::UpdateChooser(bool hasSelection, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Update Transponders"));
  selected_ = new QRadioButton(tr("The selected satellite"), this);
  all_ = new QRadioButton(tr("All satellites"), this);
  // One of the two; both are in this dialog's one group of choices.
  auto* which = new QButtonGroup(this);
  which->addButton(selected_);
  which->addButton(all_);
  // Without a selection the first choice is greyed out and All is checked, so SelectedOnly comes
  // out false.
  selected_->setEnabled(hasSelection);
  (hasSelection ? selected_ : all_)->setChecked(true);
  keepMissing_ = new QCheckBox(tr("Keep transponders that the sources do not have"), this);
  addNew_ = new QCheckBox(tr("Add satellites that only the sources have"), this);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  auto* column = new QVBoxLayout(this);
  for (QWidget* w : std::initializer_list<QWidget*>{selected_, all_, keepMissing_, addNew_})
    column->addWidget(w);
  column->addWidget(buttons);
  // The group unchecks all_ when the other button is chosen, so this one signal covers both
  // directions. The initial check came before the connection, hence the explicit call that
  // follows.
  connect(all_, &QRadioButton::toggled, addNew_, &QWidget::setEnabled);
  addNew_->setEnabled(all_->isChecked());
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// A disabled box keeps its tick: ticking it under All and then going back to the selected
// satellite must still give AddNew false.
UpdateChoice UpdateChooser::choice() const {
  return {selected_->isChecked(), keepMissing_->isChecked(),
          all_->isChecked() && addNew_->isChecked()};
}

}  // namespace orbilog
