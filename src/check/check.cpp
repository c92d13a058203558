/*
 * Works out what the rules need of a satellite once, then runs the record's rules before those of
 * its transponders, so that findings, which are only appended, land in node order.
 */
#include "rules.h"

namespace orbilog::check {

void Checker::checkSatellite(const SatNode& sat, std::vector<Finding>& findings) {
  const SatelliteFacts facts{model_, OscillatorsOf(sat.Record), LnbUnset(sat.Record)};
  Report report(findings, sat.row(), codes_);
  CheckSatelliteRecord(sat, facts, report);
  CheckTransponders(sat, facts, report, seen_);
}

void Checker::checkTree(const SatelliteTree& tree, std::vector<Finding>& findings) {
  for (const auto& sat : tree)
    checkSatellite(*sat, findings);
}

std::vector<Finding> CheckSatellite(const SatNode& sat, DeviceModel model, CodeSet codes) {
  std::vector<Finding> findings;
  // The Checker is a temporary, so its scratch tables last for this one call.
  Checker(model, codes).checkSatellite(sat, findings);
  return findings;
}

std::vector<Finding> CheckTree(const SatelliteTree& tree, DeviceModel model, CodeSet codes) {
  std::vector<Finding> findings;
  Checker(model, codes).checkTree(tree, findings);
  return findings;
}

}  // namespace orbilog::check
