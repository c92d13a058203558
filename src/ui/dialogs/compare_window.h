// "Compare With...": the differences from the open list to another list or
// image, in a window of its own beside the main window. Each satellite that
// differs is a row marked and coloured as added, removed or changed, its
// changed values and transponders under it with this list's value beside
// the other's. A double-click selects the node in the list; Take Over
// applies the chosen differences to this list as one undoable step. The
// window follows every change of the list.
#pragma once

#include <QWidget>
#include <vector>

#include "compare/list_compare.h"
#include "difference_tree.h"
#include "ui/editing/take_over.h"
#include "ui/host/list_host.h"

class QLabel;
class QPushButton;
class QTreeWidgetItem;

namespace orbilog {

class CompareWindow : public QWidget {
  Q_OBJECT
 public:
  // other is the list compared with, named otherName; note, when given, is
  // said above the differences.
  CompareWindow(ListHost host, SatelliteTree other, const QString& otherName,
                const QString& note = {});

  DifferenceTree* list() const { return list_; }
  QPushButton* takeOverButton() const { return takeOver_; }
  const ListDifferences& differences() const { return differences_; }
  // Compares again, as the list is now; scheduled, once the events of the
  // moment are done.
  void refresh();
  void scheduleRefresh();
  void takeOverSelected();

 private:
  void choose(QTreeWidgetItem* item);

  ListHost host_;
  SatelliteTree other_;
  ListDifferences differences_;
  QLabel* summary_;
  DifferenceTree* list_;
  QPushButton* takeOver_;
  bool pending_ = false;
  QString note_;
};

}  // namespace orbilog
