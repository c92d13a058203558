// The choice before an update from scan tables: the selected satellite or
// all of them, and whether to keep transponders the sources lack and to
// add satellites only the sources have.
#pragma once

#include <QDialog>

#include "prompts.h"

class QCheckBox;
class QRadioButton;

namespace orbilog {

class UpdateChooser : public QDialog {
  Q_OBJECT
 public:
  UpdateChooser(bool hasSelection, QWidget* parent);
  UpdateChoice choice() const;

 private:
  QRadioButton* selected_;
  QRadioButton* all_;
  QCheckBox* keepMissing_;
  QCheckBox* addNew_;
};

}  // namespace orbilog
