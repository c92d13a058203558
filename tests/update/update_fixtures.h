// Small lists and sources written for the update tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "import/scan_import.h"
#include "list/channel_list.h"

namespace orbilog::testing {

// A transponder as the editor shows it: MHz, 'H' or 'V' (or 'L', 'R' in a
// source), kS/s.
struct Tp {
  std::int32_t Mhz;
  char Pol;
  std::int32_t Ksps;
};

// A source satellite in the source's own units.
inline ScanSatellite Source(const std::string& name, std::int32_t position,
                            const std::vector<Tp>& tps, const std::string& where = "src") {
  ScanSatellite sat{name, position, where, {}};
  int line = 1;
  for (const Tp& tp : tps) {
    sat.Transponders.push_back({std::int64_t{tp.Mhz} * 1000, std::int64_t{tp.Ksps} * 1000, tp.Pol,
                                where + ":" + std::to_string(line++)});
  }
  return sat;
}

inline TTpRecord ListTp(const Tp& tp) {
  const std::string pol(1, tp.Pol);
  return {kTransponderKind,
          TransponderCaption(std::to_string(tp.Mhz), pol, std::to_string(tp.Ksps)), tp.Mhz, tp.Ksps,
          tp.Pol == 'H' ? 1 : 0};
}

inline TSatRecord KuSat(const std::string& name, std::int32_t longitude, std::int32_t west = 0) {
  TSatRecord sat;
  sat.Name = name;
  sat.LnbLow = 9750;
  sat.LnbHigh = 10600;
  sat.Longitude = longitude;
  sat.West = west;
  return sat;
}

inline TSatRecord CSat(const std::string& name, std::int32_t longitude, std::int32_t west = 0) {
  TSatRecord sat = KuSat(name, longitude, west);
  sat.LnbLow = sat.LnbHigh = 5150;
  return sat;
}

inline void AddSat(ChannelList& list, const TSatRecord& record, const std::vector<Tp>& tps) {
  SatNode& node = list.Tree.appendSatellite(record);
  for (const Tp& tp : tps)
    list.Tree.appendTransponder(node, ListTp(tp));
}

// A satellite's transponders as "11362 H 22000" captions.
inline std::vector<std::string> Captions(const SatNode& sat) {
  std::vector<std::string> all;
  for (const TpNode& tp : sat.Children)
    all.push_back(tp.Record.Caption.str());
  return all;
}

inline std::string WarningText(const ImportWarnings& warnings) {
  std::string all;
  for (const ImportWarning& w : warnings)
    all += w.where + ": " + w.message + "\n";
  return all;
}

}  // namespace orbilog::testing
