/*
 * Turns a comparison into rows and the user's choice of rows back into parts to take over. Every
 * row that can be chosen passes through number(), which files its TakenPart in parts_ and leaves
 * the index on the row; isPart() and partOf() read it back. chosen() then gathers parts from the
 * selection or from the check boxes, as the tree was constructed. Parts hold indexes into the
 * differences last shown, so they must not be used with a later comparison.
 */
#include "difference_tree.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <set>

#include "compare/compare_text.h"
#include "pictures/byte_text.h"

// The texts here were the compare window's first, and keep its context so
// that they keep their translations.
namespace orbilog {
namespace {

// Row() uses the value as an index into kMarks, so the two must keep the same order.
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
  // Only the first column is coloured; the two value columns keep the normal text colour.
  item->setForeground(0, ColourOf(mark));
  return item;
}

QString Text(const std::string& bytes) {
  return BytesToText(bytes);
}

}  // namespace

QBoxLayout* LayOutDifferences(QWidget* window, QLabel* summary, DifferenceTree* tree,
                              QPushButton* takeOver) {
  // Constructed on window, the column becomes its layout, so window must not have one already.
  auto* column = new QVBoxLayout(window);
  column->addWidget(summary);
  column->addWidget(tree, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(takeOver);
  buttons->addStretch(1);
  column->addLayout(buttons);
  return buttons;
}

QString DifferenceTree::countOf(const SatNode& sat) {
  // One has a text of its own; 0 takes the other and reads "0 transponders".
  return sat.Children.size() == 1
             ? QCoreApplication::translate("orbilog::CompareWindow", "1 transponder")
             : QCoreApplication::translate("orbilog::CompareWindow", "%1 transponders")
                   .arg(sat.Children.size());
}

DifferenceTree::DifferenceTree(Choosing choosing, const QStringList& headers, QWidget* parent)
    : QTreeWidget(parent), choosing_(choosing) {
  setHeaderLabels(headers);
  if (choosing_ == Choosing::BySelection)
    setSelectionMode(QAbstractItemView::ExtendedSelection);
  header()->setStretchLastSection(true);
  setColumnWidth(0, 300);
}

void DifferenceTree::showDifferences(const ListDifferences& differences, const SatelliteTree& mine,
                                     const SatelliteTree& theirs, DeviceModel model) {
  clear();
  // Emptied together with the rows, so that numbering starts at 0 again and no row points at an
  // old part.
  parts_.clear();
  for (std::size_t i = 0; i < differences.Satellites.size(); ++i)
    addSatellite(differences, i, mine, theirs, model);
}

// Files part at the end of parts_ and writes its index on the row: the third row numbered gets 2,
// and partOf() reads parts_[2]. Gives the same item back, so that calls can be nested.
QTreeWidgetItem* DifferenceTree::number(QTreeWidgetItem* item, TakenPart part) {
  item->setData(0, Qt::UserRole, static_cast<qulonglong>(parts_.size()));
  parts_.push_back(part);
  if (choosing_ == Choosing::ByCheckBox) {
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Qt::Checked);
  }
  return item;
}

void DifferenceTree::addSatellite(const ListDifferences& differences, std::size_t index,
                                  const SatelliteTree& mineTree, const SatelliteTree& theirTree,
                                  DeviceModel model) {
  const SatelliteDifference& d = differences.Satellites[index];
  const SatNode* mine = d.OldRow == kNotThere ? nullptr : &mineTree.satellite(d.OldRow);
  const SatNode* theirs = d.NewRow == kNotThere ? nullptr : &theirTree.satellite(d.NewRow);
  // A satellite in one list only can be taken only whole, so it gets a single row, with its
  // transponder count in the column of the list that has it. At least one of the two must exist,
  // as the other is read without a test.
  if (mine == nullptr || theirs == nullptr) {
    const SatNode& only = mine ? *mine : *theirs;
    const QString label = Text(SatelliteLabel(only.Record));
    addTopLevelItem(number(mine ? Row(Mark::Removed, label, countOf(only), QString())
                                : Row(Mark::Added, label, QString(), countOf(only)),
                           {index, TakenPart::Kind::Whole, 0}));
    return;
  }
  // Labelled from the other list, so a renamed satellite stands under its new name; the old one
  // shows in the row of the changed value.
  QTreeWidgetItem* top =
      number(Row(Mark::Changed, Text(SatelliteLabel(theirs->Record)), QString(), QString()),
             {index, TakenPart::Kind::Whole, 0});
  addTopLevelItem(top);
  // The part keeps f, the place in d.Fields, and not the field itself; transponders below likewise
  // keep their place in d.Transponders.
  for (std::size_t f = 0; f < d.Fields.size(); ++f) {
    const SatelliteField field = d.Fields[f];
    top->addChild(
        number(Row(Mark::Changed, QCoreApplication::translate("TForm1", FieldName(field, model)),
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
    // With no OldRow the transponder is only in the other list and counts as added; with no NewRow
    // it is only in this one and counts as removed; with both it has changed.
    const Mark mark = tp.OldRow == kNotThere   ? Mark::Added
                      : tp.NewRow == kNotThere ? Mark::Removed
                                               : Mark::Changed;
    top->addChild(
        number(Row(mark, QCoreApplication::translate("orbilog::CompareWindow", "Transponder"),
                   mineText, theirText),
               {index, TakenPart::Kind::Transponder, t}));
  }
  if (d.TranspondersReordered) {
    // Not passed through number(), so isPart() is false for it and it never turns up among the
    // chosen parts.
    auto* order = new QTreeWidgetItem({QCoreApplication::translate(
        "orbilog::CompareWindow", "The transponders stand in another order")});
    // Replaces the default flags, which leaves the row readable but not selectable.
    order->setFlags(Qt::ItemIsEnabled);
    top->addChild(order);
  }
  // A satellite's box follows its parts' boxes, and they follow it.
  if (choosing_ == Choosing::ByCheckBox && top->childCount() > (d.TranspondersReordered ? 1 : 0))
    top->setFlags(top->flags() | Qt::ItemIsAutoTristate);
  top->setExpanded(true);
}

bool DifferenceTree::isPart(const QTreeWidgetItem* item) {
  return item->data(0, Qt::UserRole).isValid();
}

// Test isPart() first: a row without a number would read as 0 and give the first row's part.
TakenPart DifferenceTree::partOf(const QTreeWidgetItem* item) const {
  return parts_.at(item->data(0, Qt::UserRole).toULongLong());
}

std::vector<TakenPart> DifferenceTree::chosen() const {
  return choosing_ == Choosing::BySelection ? selectedParts() : checkedParts();
}

std::vector<TakenPart> DifferenceTree::selectedParts() const {
  std::vector<TakenPart> chosen;
  std::set<std::size_t> whole;
  for (const QTreeWidgetItem* item : selectedItems()) {
    if (!isPart(item))
      continue;
    chosen.push_back(partOf(item));
    if (chosen.back().What == TakenPart::Kind::Whole)
      whole.insert(chosen.back().Difference);
  }
  // Done after the loop, since a satellite's row may come later in the selection than rows under
  // it. With satellite 3 and two of its transponders selected, only the whole of 3 remains.
  std::erase_if(chosen, [&](const TakenPart& p) {
    return p.What != TakenPart::Kind::Whole && whole.count(p.Difference) > 0;
  });
  return chosen;
}

std::vector<TakenPart> DifferenceTree::checkedParts() const {
  std::vector<TakenPart> chosen;
  for (int i = 0; i < topLevelItemCount(); ++i) {
    const QTreeWidgetItem* top = topLevelItem(i);
    if (!isPart(top) || top->checkState(0) == Qt::Unchecked)
      continue;
    // A full box gives one Whole part in place of its children, so nothing is listed twice.
    if (top->checkState(0) == Qt::Checked) {
      chosen.push_back(partOf(top));
      continue;
    }
    // Reached when the box is partly checked: with two of three children checked, those two are
    // added and the satellite itself is not.
    for (int c = 0; c < top->childCount(); ++c) {
      const QTreeWidgetItem* child = top->child(c);
      if (isPart(child) && child->checkState(0) == Qt::Checked)
        chosen.push_back(partOf(child));
    }
  }
  return chosen;
}

}  // namespace orbilog
