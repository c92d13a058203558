// The differences of two lists as a tree, as Compare With and the review of
// an update show them: each satellite that differs a row marked and
// coloured as added, removed or changed, its changed values and
// transponders under it with the one list's value beside the other's. The
// user chooses rows by selecting them, or, where each starts chosen, by
// check boxes (a satellite's box stands for all of its own).
#pragma once

#include <QTreeWidget>
#include <vector>

#include "compare/list_compare.h"
#include "compare/take_over_plan.h"
#include "data/records.h"

class QBoxLayout;
class QLabel;
class QPushButton;

namespace orbilog {

class DifferenceTree;

// Lays out a window of differences: summary above, the tree, and a row of
// buttons that starts with takeOver and a stretch; gives the row, for the
// buttons at its end.
QBoxLayout* LayOutDifferences(QWidget* window, QLabel* summary, DifferenceTree* tree,
                              QPushButton* takeOver);

class DifferenceTree : public QTreeWidget {
 public:
  enum class Choosing { BySelection, ByCheckBox };

  // headers name the three columns: the difference, the one list's value
  // and the other's.
  DifferenceTree(Choosing choosing, const QStringList& headers, QWidget* parent);

  // Shows the differences from mine to theirs, which must outlive the rows;
  // with check boxes, every row starts chosen.
  void showDifferences(const ListDifferences& differences, const SatelliteTree& mine,
                       const SatelliteTree& theirs, DeviceModel model);
  // Whether the row stands for a difference, and the part it stands for.
  static bool isPart(const QTreeWidgetItem* item);
  TakenPart partOf(const QTreeWidgetItem* item) const;
  // The parts chosen; a part of a satellite chosen whole comes only within
  // the whole.
  std::vector<TakenPart> chosen() const;
  // "1 transponder", "12 transponders".
  static QString countOf(const SatNode& sat);

 private:
  void addSatellite(const ListDifferences& differences, std::size_t index,
                    const SatelliteTree& mine, const SatelliteTree& theirs, DeviceModel model);
  QTreeWidgetItem* number(QTreeWidgetItem* item, TakenPart part);
  std::vector<TakenPart> selectedParts() const;
  std::vector<TakenPart> checkedParts() const;

  Choosing choosing_;
  std::vector<TakenPart> parts_;  // each row's, by its UserRole number
};

}  // namespace orbilog
