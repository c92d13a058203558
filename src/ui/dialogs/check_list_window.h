// "Check List...": every finding of the list in a window of its own that
// stays open beside the main window and follows the list's changes. A
// double-click selects the finding's node in the tree.
#pragma once

#include <QWidget>
#include <functional>

#include "ui/model/list_marks.h"

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace orbilog {

class CheckListWindow : public QWidget {
  Q_OBJECT
 public:
  CheckListWindow(QWidget* window, ListMarks& marks, std::function<void(NodeRef)> select);

  QTreeWidget* list() const { return list_; }
  void refresh();

 private:
  void choose(QTreeWidgetItem* item);

  ListMarks& marks_;
  std::function<void(NodeRef)> select_;
  QTreeWidget* list_;
  QLabel* summary_;
  std::vector<NodeRef> nodes_;  // the node of each row
};

}  // namespace orbilog
