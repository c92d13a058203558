// The options of the installer's sheet, asked before it is printed or
// saved: the dish's place as the orbit view takes it, a name for the place
// and whether to list the transponders of each satellite. OK only with a
// place that is one.
#pragma once

#include <QDialog>

#include "ui/base/dish_place.h"

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace orbilog {

class SheetOptions : public QDialog {
  Q_OBJECT
 public:
  SheetOptions(const DishChoice& proposed, QWidget* parent);
  // The texts trimmed.
  DishChoice choice() const;

 private:
  void placeEdited();

  QLineEdit* latitude_;
  QLineEdit* longitude_;
  QLineEdit* name_;
  QCheckBox* transponders_;
  QLabel* note_;
  QDialogButtonBox* buttons_;
};

}  // namespace orbilog
