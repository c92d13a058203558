// The dialog that lists the satellites an import found, each with a check
// box: position, name, band and transponder count, a filter for name or
// position, all or none at once, and the import's warnings under "Details".
// "One satellite per position and band", on at first, lists the satellites
// merged by place; off, one by one as read.
#pragma once

#include <QDialog>
#include <vector>

#include "data/satellite_tree.h"
#include "prompts.h"

class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QLineEdit;

namespace orbilog {

class SatelliteChooser : public QDialog {
  Q_OBJECT
 public:
  SatelliteChooser(const ImportFound& found, QWidget* parent);

  // Which satellites are checked, in the order of the list shown.
  std::vector<bool> checked() const;
  // Whether the list shown is the merged one.
  bool merged() const;
  void setMerged(bool on);
  // Shows only the rows whose name or position holds text.
  void setFilter(const QString& text);
  void checkAll(bool on);

  QTreeWidget* list() const { return list_; }
  QCheckBox* mergeBox() const { return merge_; }

 private:
  void fill();

  ImportFound found_;
  QTreeWidget* list_;
  QCheckBox* merge_;
  QPushButton* more_;
  QLineEdit* filter_;
  QPlainTextEdit* details_;
};

}  // namespace orbilog
