// A piece of a list, as copied to and pasted from the clipboard: the list
// file's own lines, or transponders in the tree's form "11362 H 22000", as
// a user may copy them from a text file or a web page.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "data/satellite_tree.h"

namespace orbilog {

struct ListFragment {
  // Transponders that come before any satellite line.
  std::vector<TpNode> Transponders;
  // Satellites, each with the transponder lines that follow it.
  std::vector<std::unique_ptr<SatNode>> Satellites;

  bool empty() const { return Transponders.empty() && Satellites.empty(); }
};

// Reads text all or nothing. Empty lines are passed over; a line that is
// neither a satellite (ten fields) nor a transponder (three fields, or the
// tree's form) throws Error "not a satellite or transponder line", and a
// value that does not convert throws its conversion Error; either carries
// the 1-based line.
ListFragment ParseListFragment(std::string_view text);

}  // namespace orbilog
