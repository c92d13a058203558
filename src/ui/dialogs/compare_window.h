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
#include "ui/editing/take_over.h"
#include "ui/host/list_host.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace orbilog {

class CompareWindow : public QWidget {
  Q_OBJECT
 public:
  // other is the list compared with, named otherName; note, when given, is
  // said above the differences.
  CompareWindow(ListHost host, SatelliteTree other, const QString& otherName,
                const QString& note = {});

  QTreeWidget* list() const { return list_; }
  QPushButton* takeOverButton() const { return takeOver_; }
  const ListDifferences& differences() const { return differences_; }
  // Compares again, as the list is now; scheduled, once the events of the
  // moment are done.
  void refresh();
  void scheduleRefresh();
  void takeOverSelected();

 private:
  void addSatellite(std::size_t index);
  void choose(QTreeWidgetItem* item);
  TakenPart partOf(const QTreeWidgetItem* item) const;

  ListHost host_;
  SatelliteTree other_;
  ListDifferences differences_;
  QLabel* summary_;
  QTreeWidget* list_;
  QPushButton* takeOver_;
  std::vector<TakenPart> parts_;  // each row's, by its UserRole number
  bool pending_ = false;
  QString note_;
};

}  // namespace orbilog
