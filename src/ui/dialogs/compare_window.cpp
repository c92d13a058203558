#include "compare_window.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QUndoStack>
#include <QVBoxLayout>
#include <set>

#include "compare/compare_text.h"
#include "pictures/byte_text.h"
#include "ui/base/tool_window.h"

namespace orbilog {
namespace {

enum class Mark { Added, Removed, Changed };

// The colours of the three kinds, readable on a light and a dark base.
QColor ColourOf(Mark mark) {
  switch (mark) {
    case Mark::Added:
      return QColor(0x2E, 0x8B, 0x3E);
    case Mark::Removed:
      return QColor(0xC6, 0x28, 0x28);
    case Mark::Changed:
      break;
  }
  return QColor(0xB0, 0x6A, 0x00);
}

QTreeWidgetItem* Row(Mark mark, const QString& what, const QString& mine, const QString& theirs) {
  static const char* const kMarks[] = {"+", "\u2212", "~"};
  auto* item =
      new QTreeWidgetItem({kMarks[static_cast<int>(mark)] + QString(" ") + what, mine, theirs});
  item->setForeground(0, ColourOf(mark));
  return item;
}

QString Text(const std::string& bytes) {
  return BytesToText(bytes);
}

}  // namespace

CompareWindow::CompareWindow(ListHost host, SatelliteTree other, const QString& otherName,
                             const QString& note)
    : QWidget(host.Window, Qt::Window),
      host_(std::move(host)),
      other_(std::move(other)),
      note_(note) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(tr("Compare With %1").arg(otherName));
  summary_ = new QLabel(this);
  summary_->setWordWrap(true);
  list_ = new QTreeWidget(this);
  list_->setHeaderLabels({tr("Difference"), tr("This list"), tr("The other list")});
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list_->header()->setStretchLastSection(true);
  list_->setColumnWidth(0, 300);
  takeOver_ = new QPushButton(tr("Take Over"), this);
  takeOver_->setToolTip(tr("Make this list as the other one in the chosen differences"));
  auto* column = new QVBoxLayout(this);
  column->addWidget(summary_);
  column->addWidget(list_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(takeOver_);
  buttons->addStretch(1);
  AddCloseKeys(this, buttons);
  column->addLayout(buttons);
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
  if (pending_)
    return;
  pending_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        pending_ = false;
        refresh();
      },
      Qt::QueuedConnection);
}

void CompareWindow::refresh() {
  differences_ = CompareLists(*host_.Tree, other_);
  list_->clear();
  parts_.clear();
  for (std::size_t i = 0; i < differences_.Satellites.size(); ++i)
    addSatellite(i);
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
  takeOver_->setEnabled(false);
}

void CompareWindow::addSatellite(std::size_t index) {
  const SatelliteDifference& d = differences_.Satellites[index];
  const SatNode* mine = d.OldRow == kNotThere ? nullptr : &host_.Tree->satellite(d.OldRow);
  const SatNode* theirs = d.NewRow == kNotThere ? nullptr : &other_.satellite(d.NewRow);
  const auto number = [this](QTreeWidgetItem* item, TakenPart part) {
    item->setData(0, Qt::UserRole, static_cast<qulonglong>(parts_.size()));
    parts_.push_back(part);
    return item;
  };
  const auto count = [](const SatNode& sat) {
    return sat.Children.size() == 1 ? tr("1 transponder")
                                    : tr("%1 transponders").arg(sat.Children.size());
  };
  if (mine == nullptr || theirs == nullptr) {
    const SatNode& only = mine ? *mine : *theirs;
    const QString label = Text(SatelliteLabel(only.Record));
    list_->addTopLevelItem(number(mine ? Row(Mark::Removed, label, count(only), QString())
                                       : Row(Mark::Added, label, QString(), count(only)),
                                  {index, TakenPart::Kind::Whole, 0}));
    return;
  }
  QTreeWidgetItem* top =
      number(Row(Mark::Changed, Text(SatelliteLabel(theirs->Record)), QString(), QString()),
             {index, TakenPart::Kind::Whole, 0});
  list_->addTopLevelItem(top);
  for (std::size_t f = 0; f < d.Fields.size(); ++f) {
    const SatelliteField field = d.Fields[f];
    top->addChild(number(
        Row(Mark::Changed, QCoreApplication::translate("TForm1", FieldName(field, host_.Device())),
            Text(FieldValue(field, mine->Record)), Text(FieldValue(field, theirs->Record))),
        {index, TakenPart::Kind::Field, f}));
  }
  for (std::size_t t = 0; t < d.Transponders.size(); ++t) {
    const TransponderDifference& tp = d.Transponders[t];
    const QString mineText = tp.OldRow == kNotThere
                                 ? QString()
                                 : Text(TransponderLabel(mine->Children[tp.OldRow].Record));
    const QString theirText = tp.NewRow == kNotThere
                                  ? QString()
                                  : Text(TransponderLabel(theirs->Children[tp.NewRow].Record));
    const Mark mark = tp.OldRow == kNotThere   ? Mark::Added
                      : tp.NewRow == kNotThere ? Mark::Removed
                                               : Mark::Changed;
    top->addChild(number(Row(mark, tr("Transponder"), mineText, theirText),
                         {index, TakenPart::Kind::Transponder, t}));
  }
  if (d.TranspondersReordered) {
    auto* order = new QTreeWidgetItem({tr("The transponders stand in another order")});
    order->setFlags(Qt::ItemIsEnabled);
    top->addChild(order);
  }
  top->setExpanded(true);
}

TakenPart CompareWindow::partOf(const QTreeWidgetItem* item) const {
  return parts_.at(item->data(0, Qt::UserRole).toULongLong());
}

// The node of this list that the row is about; none for what only the
// other list has.
void CompareWindow::choose(QTreeWidgetItem* item) {
  if (!item->data(0, Qt::UserRole).isValid())
    return;
  const TakenPart part = partOf(item);
  const SatelliteDifference& d = differences_.Satellites[part.Difference];
  if (d.OldRow == kNotThere)
    return;
  SatNode* sat = &host_.Tree->satellite(d.OldRow);
  int tp = -1;
  if (part.What == TakenPart::Kind::Transponder) {
    const std::size_t row = d.Transponders[part.Index].OldRow;
    if (row != kNotThere)
      tp = static_cast<int>(row);
  }
  host_.Select(NodeRef{sat, tp});
}

void CompareWindow::takeOverSelected() {
  std::vector<TakenPart> chosen;
  std::set<std::size_t> whole;
  for (const QTreeWidgetItem* item : list_->selectedItems()) {
    if (!item->data(0, Qt::UserRole).isValid())
      continue;
    chosen.push_back(partOf(item));
    if (chosen.back().What == TakenPart::Kind::Whole)
      whole.insert(chosen.back().Difference);
  }
  // A part of a satellite taken whole is taken once.
  std::erase_if(chosen, [&](const TakenPart& p) {
    return p.What != TakenPart::Kind::Whole && whole.count(p.Difference) > 0;
  });
  if (QUndoCommand* step = TakeOverStep(host_.Steps(), *host_.Tree, other_, differences_, chosen))
    host_.Push(
        step, {"orbilog::CompareWindow", QT_TRANSLATE_NOOP("orbilog::CompareWindow", "Take Over")});
}

}  // namespace orbilog
