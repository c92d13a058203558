/*
 * Keeps satellites as heap nodes in one vector, so their rows may shift while their addresses
 * hold, and corrects the stored rows from the first changed position on when satellites are
 * inserted, removed or reordered. Deleting calls the handler and then frees the node; taking hands
 * the node to the caller without a call, to be inserted again or passed to release. Row arguments
 * index the vectors unchecked, so callers must keep them in range.
 */
#include "satellite_tree.h"

#include <algorithm>
#include <utility>

namespace orbilog {

SatNode* SatelliteByPosition(NodeRef node) {
  return node.Sat;
}

SatNode* SatelliteByKind(NodeRef node) {
  // kind() reads through Sat, so a null reference has to be turned away first.
  if (!node)
    return nullptr;
  if (node.kind() == kTransponderKind)
    return node.Sat;
  // A node whose record is not a transponder's is its own satellite, which a
  // child node cannot be.
  return node.isSatellite() ? node.Sat : nullptr;
}

SatelliteTree& SatelliteTree::operator=(SatelliteTree&& other) noexcept {
  if (this != &other) {
    // Reports the old nodes to this tree's own handler, which is replaced two lines below.
    clear();
    sats_ = std::move(other.sats_);
    onDeletion_ = std::move(other.onDeletion_);
  }
  return *this;
}

SatelliteTree::~SatelliteTree() {
  clear();
}

std::size_t SatelliteTree::transponderCount() const {
  std::size_t count = 0;
  for (const auto& sat : sats_)
    count += sat->Children.size();
  return count;
}

SatNode& SatelliteTree::appendSatellite(TSatRecord record) {
  auto node = std::make_unique<SatNode>();
  node->Record = std::move(record);
  node->row_ = sats_.size();
  sats_.push_back(std::move(node));
  return *sats_.back();
}

TpNode& SatelliteTree::appendTransponder(SatNode& sat, TTpRecord record) {
  // Growing the vector may move the satellite's other transponders, so pointers and references to
  // them taken earlier must not be used afterwards.
  sat.Children.push_back(TpNode{std::move(record)});
  return sat.Children.back();
}

void SatelliteTree::deleteSatellite(std::size_t row) {
  reportDeletion(*sats_[row]);
  sats_.erase(sats_.begin() + static_cast<std::ptrdiff_t>(row));
  renumberFrom(row);
}

void SatelliteTree::deleteTransponder(SatNode& sat, std::size_t row) {
  if (onDeletion_)
    onDeletion_(sat.Children[row].Record.Kind);
  sat.Children.erase(sat.Children.begin() + static_cast<std::ptrdiff_t>(row));
}

void SatelliteTree::clear() {
  if (onDeletion_) {
    for (const auto& sat : sats_)
      reportDeletion(*sat);
  }
  sats_.clear();
}

std::unique_ptr<SatNode> SatelliteTree::takeSatellite(std::size_t row) {
  // The move leaves a null slot, which must be erased before renumbering, as that dereferences the
  // slots it visits.
  std::unique_ptr<SatNode> sat = std::move(sats_[row]);
  sats_.erase(sats_.begin() + static_cast<std::ptrdiff_t>(row));
  renumberFrom(row);
  return sat;
}

SatNode& SatelliteTree::insertSatellite(std::size_t row, std::unique_ptr<SatNode> sat) {
  SatNode& node = *sat;
  sats_.insert(sats_.begin() + static_cast<std::ptrdiff_t>(row), std::move(sat));
  renumberFrom(row);
  return node;
}

TpNode SatelliteTree::takeTransponder(SatNode& sat, std::size_t row) {
  TpNode tp = std::move(sat.Children[row]);
  sat.Children.erase(sat.Children.begin() + static_cast<std::ptrdiff_t>(row));
  return tp;
}

void SatelliteTree::insertTransponder(SatNode& sat, std::size_t row, TpNode tp) {
  sat.Children.insert(sat.Children.begin() + static_cast<std::ptrdiff_t>(row), std::move(tp));
}

void SatelliteTree::moveSatellite(std::size_t from, std::size_t to) {
  auto first = sats_.begin();
  if (from < to) {
    // Moving row 1 to row 3 turns A B C D into A C D B.
    std::rotate(first + static_cast<std::ptrdiff_t>(from),
                first + static_cast<std::ptrdiff_t>(from) + 1,
                first + static_cast<std::ptrdiff_t>(to) + 1);
  } else if (to < from) {
    // Moving row 3 to row 1 turns A B C D into A D B C.
    std::rotate(first + static_cast<std::ptrdiff_t>(to), first + static_cast<std::ptrdiff_t>(from),
                first + static_cast<std::ptrdiff_t>(from) + 1);
  }
  renumberFrom(std::min(from, to));
}

// order must name each row exactly once: a repeated row would bring in a null pointer, and a row
// left out would be freed without a report.
void SatelliteTree::reorderSatellites(const std::vector<std::size_t>& order) {
  std::vector<std::unique_ptr<SatNode>> sorted;
  sorted.reserve(sats_.size());
  for (std::size_t row : order)
    sorted.push_back(std::move(sats_[row]));
  sats_ = std::move(sorted);
  renumberFrom(0);
}

void SatelliteTree::release(const TpNode& tp) const {
  if (onDeletion_)
    onDeletion_(tp.Record.Kind);
}

void SatelliteTree::swapNodes(SatelliteTree& other) noexcept {
  sats_.swap(other.sats_);
}

void SatelliteTree::reportDeletion(const SatNode& sat) const {
  if (!onDeletion_)
    return;
  for (const TpNode& tp : sat.Children)
    onDeletion_(tp.Record.Kind);
  onDeletion_(sat.Record.Kind);
}

void SatelliteTree::renumberFrom(std::size_t row) {
  for (std::size_t i = row; i < sats_.size(); ++i)
    sats_[i]->row_ = i;
}

}  // namespace orbilog
