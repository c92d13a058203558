// The review of "Update Transponders...": what the update would change,
// before anything changes. Each satellite the update changes is a row of
// the differences (as Compare With shows them) from the list to the list
// as the update would leave it, each chosen by default; the satellites the
// sources do not know follow, to be seen, not chosen. Take Over applies the
// chosen changes as one undo step, named as the update; Cancel, Escape or
// closing the window applies nothing. The window is modal to the main
// window, so that the list stays as it was reviewed.
#pragma once

#include <QDialog>
#include <vector>

#include "compare/list_compare.h"
#include "difference_tree.h"
#include "ui/host/list_host.h"

class QLabel;
class QPushButton;

namespace orbilog {

class UpdateReviewWindow : public QDialog {
  Q_OBJECT
 public:
  // after is the list as the whole update would leave it; summary is said
  // above the changes; withoutSource are the rows of the satellites the
  // sources do not know.
  UpdateReviewWindow(ListHost host, SatelliteTree after, const QString& summary,
                     const std::vector<std::size_t>& withoutSource);

  DifferenceTree* list() const { return list_; }
  QLabel* summary() const { return summary_; }
  QPushButton* takeOverButton() const { return takeOver_; }
  QPushButton* cancelButton() const { return cancel_; }
  // Applies the chosen changes and closes the window.
  void takeOverChosen();

 private:
  void addWithoutSource(const std::vector<std::size_t>& rows);

  ListHost host_;
  SatelliteTree after_;
  ListDifferences differences_;
  QLabel* summary_;
  DifferenceTree* list_;
  QPushButton* takeOver_;
  QPushButton* cancel_;
};

}  // namespace orbilog
