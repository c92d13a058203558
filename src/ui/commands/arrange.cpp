/*
 * Works out where rows of the list should go or which should leave, and hands the result to the
 * host as one undo step. The functions only read the tree themselves; the step pushed carries the
 * change. A move or sort that would leave the order as it is pushes nothing, so undo never holds
 * an empty step. Both duplicate commands share one routine, which also reports its count when that
 * is zero.
 */
#include "arrange.h"

#include <QCoreApplication>
#include <algorithm>
#include <tuple>

#include "pictures/byte_text.h"
#include "rules/position.h"
#include "rules/transponder_identity.h"

namespace orbilog {
namespace {

StepName MoveName(NodeRef node) {
  return {kSteps, QT_TRANSLATE_NOOP("orbilog::TForm1", "Move %1"), BytesToText(node.text())};
}

// The order 0, 1, 2 and so on, each entry an old row; the sorts permute these numbers and leave
// the records where they are.
std::vector<std::size_t> Identity(std::size_t size) {
  std::vector<std::size_t> order(size);
  for (std::size_t i = 0; i < size; ++i)
    order[i] = i;
  return order;
}

// The first of each transponder stays; the later ones go, all in one step
// that changes the model once, however many satellites.
void RemoveDuplicates(const ListHost& host, const std::vector<SatNode*>& sats) {
  std::vector<SatelliteModel::TransponderRows> batch;
  std::size_t removed = 0;
  SeenIdentities seen;
  for (SatNode* sat : sats) {
    // Identities count within one satellite only: the same transponder under two satellites is no
    // duplicate.
    seen.clear();
    SatelliteModel::TransponderRows rows{sat, {}, {}};
    for (std::size_t i = 0; i < sat->Children.size(); ++i) {
      const TTpRecord& tp = sat->Children[i].Record;
      // The insert fails when the identity was met before, so identities A, B, A, A put rows 2 and
      // 3 on the list, in rising order.
      if (!seen.insert(IdentityOf(tp)).second)
        rows.Rows.push_back(static_cast<int>(i));
    }
    // Counted here because the batch is moved into the step before the message needs the number.
    removed += rows.Rows.size();
    if (!rows.Rows.empty())
      batch.push_back(std::move(rows));
  }
  if (removed > 0)
    host.Push(new RemoveTranspondersStep(host.Steps(), std::move(batch)),
              {kSteps, QT_TRANSLATE_NOOP("orbilog::TForm1", "Remove Duplicate Transponders")});
  host.tell(removed == 1 ? QCoreApplication::translate("orbilog::TForm1",
                                                       "1 duplicate transponder was removed.")
                         //: %1 is a count other than 1, 0 included
                         : QCoreApplication::translate("orbilog::TForm1",
                                                       "%1 duplicate transponders were removed.")
                               .arg(removed),
            "INFO", Icon::Information);
}

}  // namespace

bool CanMove(NodeRef node, const SatelliteTree& tree, int delta) {
  if (!node)
    return false;
  // A satellite's row is asked of its node, a transponder's is the node's own index. Of 3
  // siblings, row 2 with delta 1 gives 3, which is not below the count, so the move is refused.
  const int row = node.isSatellite() ? static_cast<int>(node.Sat->row()) : node.Tp;
  const int count =
      static_cast<int>(node.isSatellite() ? tree.satelliteCount() : node.Sat->Children.size());
  return row + delta >= 0 && row + delta < count;
}

void MoveSelected(const ListHost& host, int delta) {
  NodeRef node = host.Selected();
  if (!CanMove(node, *host.Tree, delta))
    return;
  if (node.isSatellite()) {
    const int row = static_cast<int>(node.Sat->row());
    host.Push(new MoveStep(host.Steps(), row, row + delta), MoveName(node));
  } else {
    host.Push(new MoveStep(host.Steps(), *node.Sat, node.Tp, *node.Sat, node.Tp + delta),
              MoveName(node));
  }
}

void MoveDropped(const ListHost& host, NodeRef node, SatNode* to, int row) {
  if (node.isSatellite()) {
    const int from = static_cast<int>(node.Sat->row());
    const int count = static_cast<int>(host.Tree->satelliteCount());
    // MoveStep takes the row the node ends on, and taking the node out shifts the rows below it up
    // by one. From row 1, a drop before row 4 ends on 3; a drop before row 1 or 2 ends on 1 and is
    // no move.
    int final = row < 0 ? count - 1 : (row > from ? row - 1 : row);
    if (final != from) {
      host.Push(new MoveStep(host.Steps(), from, final), MoveName(node));
      host.Select(NodeRef{&host.Tree->satellite(static_cast<std::size_t>(final)), -1});
    }
    return;
  }
  // In another satellite no row leaves before the insertion, so the drop row holds as it is and
  // the end is the count itself. Within its own satellite the same correction applies as for
  // satellites above.
  const int count = static_cast<int>(to->Children.size());
  int final = row < 0 ? count : row;
  if (to == node.Sat) {
    final = row < 0 ? count - 1 : (row > node.Tp ? row - 1 : row);
    if (final == node.Tp)
      return;
  }
  host.Push(new MoveStep(host.Steps(), *node.Sat, node.Tp, *to, final), MoveName(node));
  // The view clears its selection after a drag; the moved node is the one
  // the user is looking at, its satellite open.
  host.Select(NodeRef{to, final});
}

void SortTransponders(const ListHost& host) {
  SatNode* sat = SatelliteByPosition(host.Selected());
  if (sat == nullptr)
    return;
  std::vector<std::size_t> order = Identity(sat->Children.size());
  const auto& tps = sat->Children;
  // The lambda compares frequency first, then polarity, then symbol rate, through old row numbers.
  // Frequencies 12000, 11000, 11500 give the order 1, 2, 0.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const TTpRecord& x = tps[a].Record;
    const TTpRecord& y = tps[b].Record;
    return std::tie(x.Freq, x.Polarity, x.SymbolRate) < std::tie(y.Freq, y.Polarity, y.SymbolRate);
  });
  // Since the sort is stable, the row numbers still rise exactly when nothing had to move, equal
  // records included.
  if (std::is_sorted(order.begin(), order.end()))
    return;
  host.Push(new ReorderStep(host.Steps(), sat, std::move(order)),
            {kSteps, QT_TRANSLATE_NOOP("orbilog::TForm1", "Sort Transponders of %1"),
             BytesToText(sat->text())});
}

void SortSatellites(const ListHost& host) {
  const SatelliteTree& tree = *host.Tree;
  std::vector<std::size_t> order = Identity(tree.satelliteCount());
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return SignedPosition(tree.satellite(a).Record) < SignedPosition(tree.satellite(b).Record);
  });
  if (std::is_sorted(order.begin(), order.end()))
    return;
  // The null satellite makes the step reorder the satellites themselves, not the transponders of
  // one.
  host.Push(new ReorderStep(host.Steps(), nullptr, std::move(order)),
            {kSteps, QT_TRANSLATE_NOOP("orbilog::TForm1", "Sort Satellites by Position")});
}

void RemoveDuplicatesHere(const ListHost& host) {
  SatNode* sat = SatelliteByPosition(host.Selected());
  if (sat != nullptr)
    RemoveDuplicates(host, {sat});
}

void RemoveDuplicatesEverywhere(const ListHost& host) {
  std::vector<SatNode*> sats;
  for (std::size_t i = 0; i < host.Tree->satelliteCount(); ++i)
    sats.push_back(&host.Tree->satellite(i));
  // One call for all satellites, so that a single undo brings everything back and the user gets
  // one total.
  RemoveDuplicates(host, sats);
}

}  // namespace orbilog
