// The satellite tree: ordered satellites, each with its ordered transponders.
//
// The tree is the program's only copy of the channel data; the window shows
// it through an item model without copying it. Every node owns its record for
// as long as the node exists. Satellite nodes live behind stable pointers so
// that a view can hold them; a satellite's transponders are stored by value,
// addressed by their row under the satellite.
//
// A node's text is its record's Name or Caption: the commands that edit a
// record change both at once, so the tree keeps no second copy.
//
// Every node that goes (by a delete, with its parent, or by clear) is first
// reported to the deletion handler, if one is set, with its record's kind.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "records.h"

namespace orbilog {

struct TpNode {
  TTpRecord Record;

  std::string_view text() const { return Record.Caption; }
};

struct SatNode {
  TSatRecord Record;
  std::vector<TpNode> Children;

  const std::string& text() const { return Record.Name; }
  std::size_t row() const { return row_; }

 private:
  friend class SatelliteTree;
  std::size_t row_ = 0;
};

// A node of the tree: a satellite, or one of its transponders.
struct NodeRef {
  SatNode* Sat = nullptr;
  int Tp = -1;  // -1 for the satellite node itself

  bool isSatellite() const { return Sat != nullptr && Tp < 0; }
  bool isTransponder() const { return Sat != nullptr && Tp >= 0; }
  TpNode* tp() const {
    return isTransponder() ? &Sat->Children[static_cast<std::size_t>(Tp)] : nullptr;
  }
  // The kind of the node's record.
  std::int32_t kind() const { return isTransponder() ? tp()->Record.Kind : Sat->Record.Kind; }
  std::string_view text() const { return isTransponder() ? tp()->text() : Sat->text(); }
  explicit operator bool() const { return Sat != nullptr; }
  friend bool operator==(const NodeRef&, const NodeRef&) = default;
};

// The node's satellite found by position: its parent if it has one.
SatNode* SatelliteByPosition(NodeRef node);
// The node's satellite found by kind: its parent if its record is a
// transponder's. Same as by position for every tree this program builds.
SatNode* SatelliteByKind(NodeRef node);

class SatelliteTree {
 public:
  using DeletionHandler = std::function<void(std::int32_t kind)>;

  SatelliteTree() = default;
  SatelliteTree(SatelliteTree&&) noexcept = default;
  SatelliteTree& operator=(SatelliteTree&&) noexcept;
  SatelliteTree(const SatelliteTree&) = delete;
  SatelliteTree& operator=(const SatelliteTree&) = delete;
  ~SatelliteTree();

  bool empty() const { return sats_.empty(); }
  std::size_t satelliteCount() const { return sats_.size(); }
  SatNode& satellite(std::size_t row) { return *sats_[row]; }
  const SatNode& satellite(std::size_t row) const { return *sats_[row]; }
  // Transponders over all satellites.
  std::size_t transponderCount() const;

  SatNode& appendSatellite(TSatRecord record);
  TpNode& appendTransponder(SatNode& sat, TTpRecord record);

  // Removes the satellite with all its transponders.
  void deleteSatellite(std::size_t row);
  void deleteTransponder(SatNode& sat, std::size_t row);
  void clear();

  // Takes a node out without releasing it, and puts one in at row, so that
  // an undo can bring back the very node it took. A node taken and never
  // put back is released through release().
  std::unique_ptr<SatNode> takeSatellite(std::size_t row);
  SatNode& insertSatellite(std::size_t row, std::unique_ptr<SatNode> sat);
  TpNode takeTransponder(SatNode& sat, std::size_t row);
  void insertTransponder(SatNode& sat, std::size_t row, TpNode tp);
  // Moves the satellite at from so that it stands at row to afterwards.
  void moveSatellite(std::size_t from, std::size_t to);
  // Puts the satellites in the given order: order[i] is the row of the
  // satellite that goes to row i.
  void reorderSatellites(const std::vector<std::size_t>& order);
  // Reports nodes that were taken out and are now freed.
  void release(const SatNode& sat) const { reportDeletion(sat); }
  void release(const TpNode& tp) const;

  void setDeletionHandler(DeletionHandler handler) { onDeletion_ = std::move(handler); }
  // Swaps the nodes but keeps each tree's own deletion handler.
  void swapNodes(SatelliteTree& other) noexcept;

  auto begin() const { return sats_.begin(); }
  auto end() const { return sats_.end(); }

 private:
  void reportDeletion(const SatNode& sat) const;
  void renumberFrom(std::size_t row);

  std::vector<std::unique_ptr<SatNode>> sats_;
  DeletionHandler onDeletion_;
};

}  // namespace orbilog
