/*
 * Shows the differences between the open list and the list an update would leave, and pushes the
 * ones still chosen as a single undo step. The constructor compares the two trees once and keeps
 * the result; the tree widget shows it, and takeOverChosen builds the step from that same result
 * and the parts chosen in it. The comparison names nodes by row, so the open list has to stay as
 * it is while the window is up.
 */
#include "update_review_window.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include "compare/compare_text.h"
#include "pictures/byte_text.h"
#include "ui/editing/take_over.h"

namespace orbilog {

// The base reads host.Window before host is moved into host_, since bases are initialised before
// members.
UpdateReviewWindow::UpdateReviewWindow(ListHost host, SatelliteTree after, const QString& summary,
                                       const std::vector<std::size_t>& withoutSource)
    : QDialog(host.Window), host_(std::move(host)), after_(std::move(after)) {
  // The window deletes itself once it is accepted, rejected or closed, so it has to be made with
  // new.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QCoreApplication::translate("ScanCommands", "Update Transponders"));
  summary_ = new QLabel(summary, this);
  summary_->setWordWrap(true);
  summary_->setAccessibleName(tr("Summary of the update"));
  const QString afterHeader = tr("After the update");
  list_ = new DifferenceTree(
      DifferenceTree::Choosing::ByCheckBox,
      {QCoreApplication::translate("orbilog::CompareWindow", "Difference"),
       QCoreApplication::translate("orbilog::CompareWindow", "This list"), afterHeader},
      this);
  list_->setAccessibleName(tr("Changes of the update"));
  differences_ = CompareLists(*host_.Tree, after_);
  list_->showDifferences(differences_, *host_.Tree, after_, host_.Device());
  addWithoutSource(withoutSource);
  takeOver_ =
      new QPushButton(QCoreApplication::translate("orbilog::CompareWindow", "Take Over"), this);
  takeOver_->setToolTip(tr("Apply the chosen changes to this list"));
  // Set by hand this once: itemChanged is connected only further down, after the rows are in.
  takeOver_->setEnabled(!list_->chosen().empty());
  cancel_ = new QPushButton(QCoreApplication::translate("ScanCommands", "Cancel"), this);
  LayOutDifferences(this, summary_, list_, takeOver_)->addWidget(cancel_);
  setTabOrder(list_, takeOver_);
  setTabOrder(takeOver_, cancel_);
  connect(list_, &QTreeWidget::itemChanged, this,
          [this] { takeOver_->setEnabled(!list_->chosen().empty()); });
  connect(takeOver_, &QPushButton::clicked, this,
          [this] { host_.Guard([this] { takeOverChosen(); }); });
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  resize(760, 420);
}

// Seen, not chosen: nothing of them changes.
void UpdateReviewWindow::addWithoutSource(const std::vector<std::size_t>& rows) {
  for (std::size_t row : rows) {
    const SatNode& sat = host_.Tree->satellite(row);
    auto* item =
        new QTreeWidgetItem({BytesToText(SatelliteLabel(sat.Record)), DifferenceTree::countOf(sat),
                             tr("Not in the sources: left as it is")});
    // Without the selectable and checkable flags the row offers nothing to choose; the disabled
    // text colour makes that visible.
    item->setFlags(Qt::ItemIsEnabled);
    for (int c = 0; c < item->columnCount(); ++c)
      item->setForeground(c, palette().color(QPalette::Disabled, QPalette::Text));
    list_->addTopLevelItem(item);
  }
}

void UpdateReviewWindow::takeOverChosen() {
  // No step comes back when the chosen parts change nothing; then nothing is pushed, and the
  // window still closes.
  if (QUndoCommand* step =
          TakeOverInOrderStep(host_.Steps(), *host_.Tree, after_, differences_, list_->chosen()))
    host_.Push(step, {"ScanCommands", QT_TRANSLATE_NOOP("ScanCommands", "Update Transponders")});
  accept();
}

}  // namespace orbilog
