// The dialog that lists the satellites an import found, each with a check
// box: position, name, band and transponder count, a filter for name or
// position, all or none at once, and the import's warnings under "Details".
#pragma once

#include <QDialog>
#include <vector>

#include "data/satellite_tree.h"

class QPlainTextEdit;
class QTreeWidget;
class QLineEdit;

namespace orbilog {

class SatelliteChooser : public QDialog {
  Q_OBJECT
 public:
  SatelliteChooser(const SatelliteTree& found, const QString& details, QWidget* parent);

  // Which satellites are checked, in the order found.
  std::vector<bool> checked() const;
  // Shows only the rows whose name or position holds text.
  void setFilter(const QString& text);
  void checkAll(bool on);

  QTreeWidget* list() const { return list_; }

 private:
  QTreeWidget* list_;
  QLineEdit* filter_;
  QPlainTextEdit* details_;
};

}  // namespace orbilog
