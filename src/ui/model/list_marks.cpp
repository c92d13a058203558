/*
 * Keeps the check findings of each satellite, keyed by the address of its node, and answers from
 * them which mark and tooltip a row gets. The model's signals drive it: a change to a satellite or
 * its transponders checks that satellite again, and a reset checks the whole tree. After a recheck
 * the rows are repainted through the model's own dataChanged, and changed() tells listeners that
 * the findings may differ.
 */
#include "list_marks.h"

#include <QCoreApplication>
#include "pictures/byte_text.h"

namespace orbilog {

// Nothing is checked here: findings_ stays empty until a model signal or recheckAll(). The device
// model is asked for anew at each check, but no signal connected here reports that it changed.
ListMarks::ListMarks(SatelliteModel& model, std::function<DeviceModel()> deviceModel)
    : model_(model), deviceModel_(std::move(deviceModel)) {
  // Record changes name their roles; the marks' own repaints do not, so
  // they are not taken for changes.
  connect(&model_, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex& from, const QModelIndex&, const QList<int>& roles) {
            if (roles.contains(Qt::DisplayRole))
              recheckRows(from.parent().isValid() ? from.parent() : from);
          });
  connect(&model_, &QAbstractItemModel::rowsInserted, this,
          [this](const QModelIndex& parent, int first, int last) {
            if (parent.isValid()) {
              recheckRows(parent);
              return;
            }
            for (int row = first; row <= last; ++row)
              recheckRows(model_.index(row, 0));
          });
  // Has to be the signal before removal: forget() needs the rows to reach the node addresses that
  // are the keys. A lost transponder is handled by rowsRemoved instead.
  connect(&model_, &QAbstractItemModel::rowsAboutToBeRemoved, this,
          [this](const QModelIndex& parent, int first, int last) { forget(parent, first, last); });
  connect(&model_, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex& parent) {
    if (parent.isValid())
      recheckRows(parent);
  });
  connect(&model_, &QAbstractItemModel::rowsMoved, this,
          [this](const QModelIndex& from, int, int, const QModelIndex& to) {
            // Satellites moved among themselves have no valid parent on either side, so nothing is
            // checked; their findings hang on the node, not the row.
            if (from.isValid())
              recheckRows(from);
            if (to.isValid() && to != from)
              recheckRows(to);
          });
  connect(&model_, &QAbstractItemModel::layoutChanged, this,
          [this](const QList<QPersistentModelIndex>& parents) {
            // Findings name transponders by row, so a new order under a satellite makes its old
            // ones point at the wrong rows.
            for (const QPersistentModelIndex& parent : parents) {
              if (parent.isValid())
                recheckRows(parent);
            }
          });
  connect(&model_, &QAbstractItemModel::modelReset, this, &ListMarks::recheckAll);
  model_.setMarks(this);
}

void ListMarks::recheckAll() {
  // Clearing also drops the keys of nodes that a reset did away with.
  findings_.clear();
  check::Checker checker(deviceModel_());
  std::vector<check::Finding> found;
  SatelliteTree& tree = model_.tree();
  for (std::size_t i = 0; i < tree.satelliteCount(); ++i) {
    found.clear();
    checker.checkSatellite(tree.satellite(i), found);
    if (!found.empty())
      findings_[&tree.satellite(i)] = found;
  }
  emit changed();
}

void ListMarks::recheckRows(const QModelIndex& satIndex) {
  NodeRef node = model_.node(satIndex);
  if (node.isSatellite())
    recheck(*node.Sat);
}

void ListMarks::recheck(SatNode& sat) {
  std::vector<check::Finding> found = check::CheckSatellite(sat, deviceModel_());
  // Noted before the map changes, so that a satellite with no findings before or after causes no
  // repaint and no signal, while one just cleared still loses its marks on screen.
  const bool had = findings_.count(&sat) != 0;
  if (found.empty())
    findings_.erase(&sat);
  else
    findings_[&sat] = std::move(found);
  if (!had && findings_.count(&sat) == 0)
    return;
  // The marks of the satellite and of every transponder may have changed.
  QModelIndex index = model_.indexOf(NodeRef{&sat, -1});
  const QList<int> roles = {Qt::DecorationRole, Qt::ToolTipRole, Qt::AccessibleDescriptionRole};
  emit model_.dataChanged(index, index, roles);
  if (!sat.Children.empty()) {
    emit model_.dataChanged(model_.index(0, 0, index),
                            model_.index(static_cast<int>(sat.Children.size()) - 1, 0, index),
                            roles);
  }
  emit changed();
}

void ListMarks::forget(const QModelIndex& parent, int first, int last) {
  if (parent.isValid())
    return;  // a transponder: its satellite is checked again once it is gone
  bool any = false;
  // The |= evaluates its right side for each row, so the erasing goes on after the first hit.
  for (int row = first; row <= last; ++row)
    any |= findings_.erase(model_.node(model_.index(row, 0)).Sat) != 0;
  if (any)
    emit changed();
}

// Null means no findings, as empty vectors are not stored. The pointer holds only until the
// satellite is checked again or forgotten.
const std::vector<check::Finding>* ListMarks::findingsOf(const SatNode* sat) const {
  auto it = findings_.find(sat);
  return it == findings_.end() ? nullptr : &it->second;
}

// With a single finding on transponder 2, that row gets Own, the satellite Inner and transponder 0
// None. A satellite's own findings carry -1, like its Tp.
NodeMarks::Mark ListMarks::mark(NodeRef node) const {
  const auto* found = node ? findingsOf(node.Sat) : nullptr;
  if (found == nullptr)
    return Mark::None;
  bool inner = false;
  for (const check::Finding& f : *found) {
    if (f.Transponder == node.Tp)
      return Mark::Own;
    // No early return here: a later finding may still be the satellite's own, and Own wins over
    // Inner.
    inner |= node.isSatellite();
  }
  return inner ? Mark::Inner : Mark::None;
}

QString ListMarks::tooltip(NodeRef node) const {
  const auto* found = node ? findingsOf(node.Sat) : nullptr;
  if (found == nullptr)
    return {};
  QStringList lines;
  for (const check::Finding& f : *found) {
    if (f.Transponder == node.Tp)
      lines << SystemText(f.Message);
  }
  // The tooltip for the Inner case, where no message belongs to the satellite itself.
  if (lines.isEmpty() && node.isSatellite())
    return QCoreApplication::translate("ListMarks", "Some of its transponders have findings");
  return lines.join('\n');
}

// Entries come in tree order and point into findings_, so they must not be kept across a recheck.
std::vector<ListMarks::Entry> ListMarks::all() const {
  std::vector<Entry> entries;
  SatelliteTree& tree = model_.tree();
  for (std::size_t i = 0; i < tree.satelliteCount(); ++i) {
    SatNode& sat = tree.satellite(i);
    if (const auto* found = findingsOf(&sat)) {
      for (const check::Finding& f : *found)
        entries.push_back({NodeRef{&sat, f.Transponder}, &f});
    }
  }
  return entries;
}

// Counts findings, not satellites: two satellites with 3 and 1 give 4, the same as the size of
// all().
std::size_t ListMarks::count() const {
  std::size_t total = 0;
  for (const auto& [sat, found] : findings_)
    total += found.size();
  return total;
}

}  // namespace orbilog
