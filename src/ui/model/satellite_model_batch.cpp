// Transponders taken out of many satellites, and put back, in one change
// of the layout.
#include <unordered_map>

#include "satellite_model.h"

namespace orbilog {

// The satellites whose children change, in the form the layout signals take. Both batch methods
// make this list once and pass it to the signal before and the signal after the change, so the two
// name the same parents.
QList<QPersistentModelIndex> SatelliteModel::parentsOf(
    const std::vector<TransponderRows>& batch) const {
  QList<QPersistentModelIndex> parents;
  parents.reserve(static_cast<qsizetype>(batch.size()));
  for (const TransponderRows& rows : batch)
    parents << QPersistentModelIndex(indexOf(NodeRef{rows.Sat, -1}));
  return parents;
}

// Expects to run between the layout signals with Children still untouched, since index.row() is
// looked up as an old row. A satellite may stand in the batch only once, because the map keeps a
// single row table for each.
void SatelliteModel::remapTransponders(const std::vector<TransponderRows>& batch,
                                       const std::vector<std::vector<int>>& newRow) {
  std::unordered_map<const SatNode*, const std::vector<int>*> rowsOf;
  for (std::size_t i = 0; i < batch.size(); ++i)
    rowsOf[batch[i].Sat] = &newRow[i];
  QModelIndexList from, to;
  for (const QModelIndex& index : persistentIndexList()) {
    auto* sat = static_cast<SatNode*>(index.internalPointer());
    auto found = rowsOf.find(sat);
    // Satellite indexes carry a null pointer and keep their rows, so they are passed over.
    if (sat == nullptr || found == rowsOf.end())
      continue;
    const std::vector<int>& rows = *found->second;
    const auto row = static_cast<std::size_t>(index.row());
    from << index;
    to << (row < rows.size() && rows[row] >= 0 ? createIndex(rows[row], 0, sat) : QModelIndex());
  }
  changePersistentIndexList(from, to);
}

void SatelliteModel::takeTransponders(std::vector<TransponderRows>& batch) {
  const QList<QPersistentModelIndex> parents = parentsOf(batch);
  emit layoutAboutToBeChanged(parents);
  std::vector<std::vector<int>> newRow(batch.size());
  for (std::size_t i = 0; i < batch.size(); ++i) {
    std::vector<int>& rows = newRow[i];
    rows.assign(batch[i].Sat->Children.size(), 0);
    // With five transponders and Rows {1, 3}, the table is first {0, -1, 0, -1, 0} and, after
    // numbering the rows that stay, {0, -1, 1, -1, 2}.
    for (int row : batch[i].Rows)
      rows[static_cast<std::size_t>(row)] = -1;
    int next = 0;
    for (int& row : rows)
      row = row < 0 ? -1 : next++;
  }
  remapTransponders(batch, newRow);
  for (std::size_t i = 0; i < batch.size(); ++i) {
    std::vector<TpNode>& children = batch[i].Sat->Children;
    std::vector<TpNode> kept;
    kept.reserve(children.size() - batch[i].Rows.size());
    batch[i].Nodes.reserve(batch[i].Rows.size());
    // Nodes are added in ascending row order, which matches Rows entry for entry. Nodes should be
    // empty on entry, as this appends to it.
    for (std::size_t row = 0; row < children.size(); ++row)
      (newRow[i][row] < 0 ? batch[i].Nodes : kept).push_back(std::move(children[row]));
    children = std::move(kept);
  }
  emit layoutChanged(parents);
}

void SatelliteModel::restoreTransponders(std::vector<TransponderRows>& batch) {
  const QList<QPersistentModelIndex> parents = parentsOf(batch);
  emit layoutAboutToBeChanged(parents);
  std::vector<std::vector<int>> newRow(batch.size());
  for (std::size_t i = 0; i < batch.size(); ++i) {
    const std::size_t total = batch[i].Sat->Children.size() + batch[i].Nodes.size();
    std::vector<int>& rows = newRow[i];  // by the row now, the row after
    std::size_t taken = 0;
    for (std::size_t row = 0; row < total; ++row) {
      // Rows must be ascending, or a later entry is never met. With three transponders left and
      // Rows {1, 3}, the rows now become {0, 2, 4}, leaving 1 and 3 free.
      if (taken < batch[i].Rows.size() && batch[i].Rows[taken] == static_cast<int>(row))
        ++taken;
      else
        rows.push_back(static_cast<int>(row));
    }
  }
  remapTransponders(batch, newRow);
  for (std::size_t i = 0; i < batch.size(); ++i) {
    std::vector<TpNode>& children = batch[i].Sat->Children;
    std::vector<TpNode> merged;
    merged.reserve(children.size() + batch[i].Nodes.size());
    std::size_t kept = 0, taken = 0;
    while (kept < children.size() || taken < batch[i].Nodes.size()) {
      // merged.size() is the row about to be filled, so a node goes back exactly when its old row
      // comes up; otherwise the next remaining transponder follows.
      const bool putBack =
          taken < batch[i].Nodes.size() && batch[i].Rows[taken] == static_cast<int>(merged.size());
      merged.push_back(std::move(putBack ? batch[i].Nodes[taken++] : children[kept++]));
    }
    children = std::move(merged);
    // Rows is kept while Nodes is emptied, so the same batch can be taken out again.
    batch[i].Nodes.clear();
  }
  emit layoutChanged(parents);
}

}  // namespace orbilog
