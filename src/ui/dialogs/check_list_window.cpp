/*
 * Rebuilds the whole table from the marks whenever they change, rather than patching single rows.
 * Each row carries an index into nodes_, which refresh() fills in step with the rows and choose()
 * reads back to hand the node to the select callback.
 */
#include "check_list_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "pictures/byte_text.h"
#include "ui/base/tool_window.h"

namespace orbilog {

CheckListWindow::CheckListWindow(QWidget* window, ListMarks& marks,
                                 std::function<void(NodeRef)> select)
    : QWidget(window, Qt::Window), marks_(marks), select_(std::move(select)) {
  setWindowTitle(tr("Check List"));
  summary_ = new QLabel(this);
  list_ = new QTreeWidget(this);
  list_->setRootIsDecorated(false);
  list_->setAccessibleName(tr("Findings of the checks"));
  list_->setHeaderLabels({tr("Satellite"), tr("Transponder"), tr("Finding")});
  list_->header()->setStretchLastSection(true);
  auto* column = new QVBoxLayout(this);
  column->addWidget(summary_);
  column->addWidget(list_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  AddCloseKeys(this, buttons);
  column->addLayout(buttons);
  connect(list_, &QTreeWidget::itemDoubleClicked, this, &CheckListWindow::choose);
  // While the window is hidden its rows are left as they were, so code that shows it again has to
  // call refresh().
  connect(&marks_, &ListMarks::changed, this, [this] {
    if (isVisible())
      refresh();
  });
  resize(640, 360);
  refresh();
}

void CheckListWindow::refresh() {
  list_->clear();
  nodes_.clear();
  const std::vector<ListMarks::Entry> entries = marks_.all();
  QList<QTreeWidgetItem*> rows;
  for (const ListMarks::Entry& e : entries) {
    QString tp = e.Node.isTransponder() ? BytesToText(e.Node.text()) : QString();
    rows << new QTreeWidgetItem(
        {BytesToText(e.Node.Sat->text()), tp, SystemText(e.Finding->Message)});
    // Numbered before the push, so the first row gets 0 and finds its node at nodes_[0].
    rows.back()->setData(0, Qt::UserRole, static_cast<qulonglong>(nodes_.size()));
    nodes_.push_back(e.Node);
  }
  // The tree owns the rows from here on; the next refresh() deletes them through clear().
  list_->addTopLevelItems(rows);
  summary_->setText(
      entries.empty()
          ? tr("No findings: the list fits the receiver and the tuner.")
          : (entries.size() == 1 ? tr("1 finding") : tr("%1 findings").arg(entries.size())));
}

void CheckListWindow::choose(QTreeWidgetItem* item) {
  auto row = item->data(0, Qt::UserRole).toULongLong();
  if (row < nodes_.size())
    select_(nodes_[row]);
}

}  // namespace orbilog
