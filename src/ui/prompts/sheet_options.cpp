/*
 * Asks for the dish's place, a name for it and whether to list transponders, starting from the
 * values proposed. Each edit of latitude or longitude runs placeEdited(), which has
 * PlaceFromFields judge the two texts together and enables OK only when they make a place.
 * choice() then returns the fields as text, not as a parsed place.
 */
#include "sheet_options.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orbilog {

SheetOptions::SheetOptions(const DishChoice& proposed, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Dish Sheet"));
  latitude_ = new QLineEdit(proposed.Latitude, this);
  longitude_ = new QLineEdit(proposed.Longitude, this);
  name_ = new QLineEdit(proposed.Name, this);
  latitude_->setObjectName("latitude");
  longitude_->setObjectName("longitude");
  name_->setObjectName("placeName");
  // Room for a street and a number.
  name_->setMinimumWidth(name_->fontMetrics().averageCharWidth() * 32);
  latitude_->setPlaceholderText("52.52N");
  longitude_->setPlaceholderText("13.40E");
  transponders_ = new QCheckBox(tr("Transponders of each satellite"), this);
  transponders_->setObjectName("transponders");
  transponders_->setChecked(proposed.Transponders);
  note_ = new QLabel(this);
  buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  auto* form = new QFormLayout;
  form->addRow(tr("Dish latitude"), latitude_);
  form->addRow(tr("Dish longitude"), longitude_);
  form->addRow(tr("Name of the place"), name_);
  auto* column = new QVBoxLayout(this);
  column->addLayout(form);
  column->addWidget(transponders_);
  column->addWidget(note_);
  column->addWidget(buttons_);
  // The name is left out because it has no part in whether OK is enabled; it may stay empty.
  for (QLineEdit* edit : {latitude_, longitude_})
    connect(edit, &QLineEdit::textChanged, this, &SheetOptions::placeEdited);
  connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // The texts given to the constructors sent no signal to this dialog, so the proposed place is
  // checked here. It needs note_ and buttons_ to exist.
  placeEdited();
  // A place already known leaves only the name to type, if any.
  (PlaceFromFields(proposed.Latitude, proposed.Longitude) ? name_ : latitude_)->setFocus();
}

// The values fill DishChoice by position, so their order matters. A name of blanks alone comes
// back empty.
DishChoice SheetOptions::choice() const {
  return {latitude_->text().trimmed(), longitude_->text().trimmed(), name_->text().trimmed(),
          transponders_->isChecked()};
}

// Enter in a field presses OK, which a place that is none must not do.
void SheetOptions::placeEdited() {
  const bool valid = PlaceFromFields(latitude_->text(), longitude_->text()).has_value();
  buttons_->button(QDialogButtonBox::Ok)->setEnabled(valid);
  note_->setText(valid ? QString() : tr("a place such as 52.52N and 13.40E"));
}

}  // namespace orbilog
