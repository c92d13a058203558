// A satellite that passes every check, and findings in a form that a
// failing test prints readably.
#pragma once

#include <string>
#include <vector>

#include "check/check.h"
#include "data/satellite_tree.h"

namespace orbilog::check::testing {

// Astra 19.2E on a universal LNB with one transponder: no finding.
inline SatNode& AddCleanSatellite(SatelliteTree& tree, const std::string& name = "Astra") {
  SatNode& sat =
      tree.appendSatellite({kSatelliteKind, name, 9750, 10600, 192, 0, 1, 0, 1, 0, 0, 0});
  tree.appendTransponder(sat, {kTransponderKind, "11362 H 22000", 11362, 22000, 1});
  return sat;
}

// "SAT/TP code: message", TP -1 for the satellite itself.
inline std::vector<std::string> Described(const std::vector<Finding>& findings) {
  std::vector<std::string> lines;
  for (const Finding& f : findings) {
    lines.push_back(std::to_string(f.Satellite) + "/" + std::to_string(f.Transponder) + " " +
                    CodeName(f.Code) + ": " + f.Message);
  }
  return lines;
}

}  // namespace orbilog::check::testing
