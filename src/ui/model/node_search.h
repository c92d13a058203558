// Finding a node of the tree by what its text holds, or by a satellite's
// orbital position ("19.2E", compared as SignedPosition tells it), going on
// from a given place and wrapping around at the end.
#pragma once

#include <cstddef>
#include <string_view>

#include "data/satellite_tree.h"

namespace orbilog {

// A place in the tree in the order a reader meets it: a satellite (Tp -1),
// then its transponders.
struct TreePlace {
  std::ptrdiff_t Sat = -1;  // -1: before the first node
  std::ptrdiff_t Tp = -1;
  friend bool operator==(const TreePlace&, const TreePlace&) = default;
};

struct SearchResult {
  bool Found = false;
  TreePlace Place;
  bool Wrapped = false;  // the search passed the end (or the start) to get there
};

// The next node after from (before it, when forward is false) whose text
// holds query, ignoring the case of ASCII letters; a query that reads as a
// position also finds the satellites at that position. An empty query
// finds nothing. from itself is looked at last.
SearchResult FindNode(const SatelliteTree& tree, TreePlace from, std::string_view query,
                      bool forward = true);

}  // namespace orbilog
