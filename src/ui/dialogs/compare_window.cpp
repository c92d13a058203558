/*
 * Keeps a comparison of the host's list with another list, held by the window itself, in step with
 * the model. Model signals queue a refresh(), which computes differences_ anew and rebuilds the
 * tree from it. Rows refer to differences_ by index, and differences_ refers to both lists by row
 * number, so all of them are valid only until the list changes. Take Over pushes an undo step on
 * the host, and the model's signals then lead back to refresh().
 */
#include "compare_window.h"

#include <QLabel>
#include <QPushButton>
#include <QUndoStack>

#include "ui/base/tool_window.h"

namespace orbilog {

CompareWindow::CompareWindow(ListHost host, SatelliteTree other, const QString& otherName,
                             const QString& note)
    : QWidget(host.Window, Qt::Window),
      host_(std::move(host)),
      other_(std::move(other)),
      note_(note) {
  // Closing destroys the window together with its copy of the other list, so no pointer to it may
  // be kept past that.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(tr("Compare With %1").arg(otherName));
  summary_ = new QLabel(this);
  summary_->setWordWrap(true);
  list_ = new DifferenceTree(DifferenceTree::Choosing::BySelection,
                             {tr("Difference"), tr("This list"), tr("The other list")}, this);
  list_->setAccessibleName(tr("Differences"));
  takeOver_ = new QPushButton(tr("Take Over"), this);
  takeOver_->setToolTip(tr("Make this list as the other one in the chosen differences"));
  AddCloseKeys(this, LayOutDifferences(this, summary_, list_, takeOver_));
  connect(list_, &QTreeWidget::itemDoubleClicked, this, &CompareWindow::choose);
  connect(list_, &QTreeWidget::itemSelectionChanged, this,
          [this] { takeOver_->setEnabled(!list_->selectedItems().isEmpty()); });
  connect(takeOver_, &QPushButton::clicked, this,
          [this] { host_.Guard([this] { takeOverSelected(); }); });
  // Whatever changes the list, Take Over included, is compared again.
  connect(host_.Model, &QAbstractItemModel::dataChanged, this, &CompareWindow::scheduleRefresh);
  connect(host_.Model, &QAbstractItemModel::rowsInserted, this, &CompareWindow::scheduleRefresh);
  connect(host_.Model, &QAbstractItemModel::rowsRemoved, this, &CompareWindow::scheduleRefresh);
  connect(host_.Model, &QAbstractItemModel::rowsMoved, this, &CompareWindow::scheduleRefresh);
  connect(host_.Model, &QAbstractItemModel::layoutChanged, this, &CompareWindow::scheduleRefresh);
  connect(host_.Model, &QAbstractItemModel::modelReset, this, &CompareWindow::scheduleRefresh);
  resize(760, 420);
  refresh();
}

// A step of many changes, Take Over's own, is compared again once, after it.
void CompareWindow::scheduleRefresh() {
  // If one step signals fifty changes, the first queues a comparison and the other forty-nine
  // return here.
  if (pending_)
    return;
  pending_ = true;
  // Queued, so that the comparison runs from the event loop and not inside the signal, when a step
  // may be only half done. With this as the context, the call is dropped if the window is
  // destroyed first.
  QMetaObject::invokeMethod(
      this,
      [this] {
        // Cleared before refresh(), so that a change signalled from then on queues a comparison of
        // its own.
        pending_ = false;
        refresh();
      },
      Qt::QueuedConnection);
}

void CompareWindow::refresh() {
  differences_ = CompareLists(*host_.Tree, other_);
  list_->showDifferences(differences_, *host_.Tree, other_, host_.Device());
  const DifferenceCounts& c = differences_.Counts;
  //: The counts of a comparison of two lists
  QString summary = differences_.same()
                        ? tr("The lists are the same.")
                        : tr("Satellites: %1 added, %2 removed, %3 changed. Transponders: %4 "
                             "added, %5 removed, %6 changed.")
                              .arg(c.SatellitesAdded)
                              .arg(c.SatellitesRemoved)
                              .arg(c.SatellitesChanged)
                              .arg(c.TranspondersAdded)
                              .arg(c.TranspondersRemoved)
                              .arg(c.TranspondersChanged);
  if (!note_.isEmpty())
    summary += "\n" + note_;
  if (differences_.SatellitesReordered)
    summary += "\n" + tr("The satellites stand in another order; Take Over leaves the order.");
  summary_->setText(summary);
  // The rebuilt tree has nothing selected; the button comes back with the next selection.
  takeOver_->setEnabled(false);
}

// The node of this list that the row is about; none for what only the
// other list has.
void CompareWindow::choose(QTreeWidgetItem* item) {
  if (!DifferenceTree::isPart(item))
    return;
  const TakenPart part = list_->partOf(item);
  const SatelliteDifference& d = differences_.Satellites[part.Difference];
  if (d.OldRow == kNotThere)
    return;
  SatNode* sat = &host_.Tree->satellite(d.OldRow);
  // Stays -1, which stands for the satellite itself, on a satellite's row, a changed value or a
  // transponder that only the other list has. A transponder at row 4 of this list gives 4.
  int tp = -1;
  if (part.What == TakenPart::Kind::Transponder) {
    const std::size_t row = d.Transponders[part.Index].OldRow;
    if (row != kNotThere)
      tp = static_cast<int>(row);
  }
  host_.Select(NodeRef{sat, tp});
}

void CompareWindow::takeOverSelected() {
  const std::vector<TakenPart> chosen = list_->chosen();
  // With no step to make, nothing is pushed and the undo stack gets no empty entry.
  if (QUndoCommand* step = TakeOverStep(host_.Steps(), *host_.Tree, other_, differences_, chosen))
    host_.Push(
        step, {"orbilog::CompareWindow", QT_TRANSLATE_NOOP("orbilog::CompareWindow", "Take Over")});
}

}  // namespace orbilog
