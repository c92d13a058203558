/*
 * Groups a list's satellites by the pair of switch ports they are wired to, in one pass over the
 * rows, and flags a port whose satellites stand at different positions.
 */
#include "switch_ports.h"

#include <map>

#include "position.h"

namespace orbilog {

SwitchPort SwitchPortOf(const TSatRecord& sat) {
  return {sat.Diseqc10Port > 0 ? sat.Diseqc10Port : 0, sat.Diseqc11Port > 0 ? sat.Diseqc11Port : 0};
}

std::vector<PortUse> SwitchMap(const SatelliteTree& tree) {
  // Keyed by the 1.1 port first, so that the map lists a cascade's ports
  // switch by switch.
  std::map<std::pair<std::int32_t, std::int32_t>, PortUse> ports;
  for (std::size_t row = 0; row < tree.satelliteCount(); ++row) {
    const TSatRecord& sat = tree.satellite(row).Record;
    const SwitchPort port = SwitchPortOf(sat);
    if (port.Diseqc10 == 0 && port.Diseqc11 == 0)
      continue;
    PortUse& use = ports[{port.Diseqc11, port.Diseqc10}];
    use.Port = port;
    // Comparing with the port's first satellite is enough, since positions that all equal it equal
    // each other. The row is added only afterwards, so the front is an earlier one.
    if (!use.Satellites.empty() &&
        SignedPosition(tree.satellite(use.Satellites.front()).Record) != SignedPosition(sat))
      use.MixedPositions = true;
    use.Satellites.push_back(row);
  }
  std::vector<PortUse> map;
  map.reserve(ports.size());
  for (auto& [key, use] : ports)
    map.push_back(std::move(use));
  return map;
}

}  // namespace orbilog
