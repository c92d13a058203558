// Which DiSEqC switch port each satellite of a list is wired to, as the
// installer wires them: satellites that share a port share an LNB, so a
// port whose satellites stand at different positions is most likely a
// wiring or typing mistake.
//
// A satellite's port is the pair of its DiSEqC 1.0 and 1.1 ports, each
// taken as none when not above 0: a 1.1 switch in front of 1.0 ones makes
// a port of the two together. A satellite with neither is on no port.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/satellite_tree.h"

namespace orbilog {

struct SwitchPort {
  std::int32_t Diseqc10 = 0;  // 0 for none
  std::int32_t Diseqc11 = 0;  // 0 for none

  friend auto operator<=>(const SwitchPort&, const SwitchPort&) = default;
};

SwitchPort SwitchPortOf(const TSatRecord& sat);

struct PortUse {
  SwitchPort Port;
  std::vector<std::size_t> Satellites;  // their rows, in the list's order
  // Whether they stand at more than one position.
  bool MixedPositions = false;
};

// Every port in use, ordered by the 1.1 port, then the 1.0 port.
std::vector<PortUse> SwitchMap(const SatelliteTree& tree);

}  // namespace orbilog
