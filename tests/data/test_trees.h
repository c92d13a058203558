// The trees the tests build from a list's text: its lines after the model
// line, parsed as the list reader parses them (line numbers from 2), without
// a file or the reader's line limit.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/satellite_tree.h"
#include "list/channel_list.h"

namespace orbilog::testing {

inline SatelliteTree Tree(const std::string& list) {
  const std::vector<std::string_view> lines = SplitLines(list);
  return ParseChannelLines(std::span(lines).subspan(1), 2);
}

}  // namespace orbilog::testing
