// What an update did, satellite by satellite, in words.
#include "data/number_conversion.h"
#include "rules/position.h"
#include "transponder_update.h"

namespace orbilog {
namespace {

// Copies the name and position out of the record, so the report stays valid when the tree changes
// later.
SatelliteReport ReportOf(const TSatRecord& sat, UpdateOutcome outcome,
                         const TransponderCounts& counts) {
  return {sat.Name, sat.Longitude, sat.West, outcome, counts};
}

// The last count is the same number in both cases; only its wording tells whether those
// transponders stayed in the list.
std::string CountsText(const TransponderCounts& counts, bool keepMissing) {
  return std::to_string(counts.Kept) + " kept, " + std::to_string(counts.Changed) + " changed, " +
         std::to_string(counts.Added) + " added, " + std::to_string(counts.Missing) +
         (keepMissing ? " missing (kept)" : " removed");
}

}  // namespace

TransponderCounts& TransponderCounts::operator+=(const TransponderCounts& other) {
  Kept += other.Kept;
  Changed += other.Changed;
  Added += other.Added;
  Missing += other.Missing;
  return *this;
}

TransponderCounts UpdateReport::totals() const {
  TransponderCounts all;
  // Satellites without a source carry zero counts and add nothing, while new ones add their
  // transponders to Added.
  for (const SatelliteReport& sat : Satellites)
    all += sat.Counts;
  return all;
}

std::size_t UpdateReport::count(UpdateOutcome outcome) const {
  std::size_t n = 0;
  for (const SatelliteReport& sat : Satellites)
    n += sat.Outcome == outcome ? 1 : 0;
  return n;
}

UpdateReport ReportPlan(const SatelliteTree& tree, const UpdatePlan& plan, bool keepMissing) {
  UpdateReport report;
  report.KeepMissing = keepMissing;
  // Both lists of rows are in order; merged, the report follows the tree.
  auto update = plan.Updates.begin();
  // PlanUpdate puts a row into at most one of the two lists, so the merge meets no equal rows.
  auto without = plan.WithoutSource.begin();
  while (update != plan.Updates.end() || without != plan.WithoutSource.end()) {
    // Takes the lower row next, or whatever list is left. Updates for rows 0 and 3 with row 1
    // lacking a source come out as 0, 1, 3. When the second list is at its end, the loop's
    // condition ensures that the first is not, so update may be read.
    if (without == plan.WithoutSource.end() ||
        (update != plan.Updates.end() && update->Row < *without)) {
      report.Satellites.push_back(
          ReportOf(tree.satellite(update->Row).Record, UpdateOutcome::Updated, update->Counts));
      ++update;
    } else {
      // The empty braces give counts of zero.
      report.Satellites.push_back(
          ReportOf(tree.satellite(*without).Record, UpdateOutcome::WithoutSource, {}));
      ++without;
    }
  }
  // Needs the nodes still in the plan, so the report has to be made before they are moved into a
  // tree. New satellites have no row yet and come last.
  for (const NewSatellite& sat : plan.NewSatellites)
    report.Satellites.push_back(ReportOf(sat.Node->Record, UpdateOutcome::New, sat.Counts));
  return report;
}

std::string ReportLine(const SatelliteReport& sat, bool keepMissing) {
  // The letter for west or east comes from West, apart from the longitude's own text.
  std::string line =
      LongitudeText(sat.Longitude) + (IsWest(sat.West) ? "W " : "E ") + sat.Name + ": ";
  switch (sat.Outcome) {
    case UpdateOutcome::Updated:
      return line + CountsText(sat.Counts, keepMissing);
    case UpdateOutcome::WithoutSource:
      return line + "no source, left as it was";
    case UpdateOutcome::New:
      return line + "new, " + std::to_string(sat.Counts.Added) + " added";
  }
  // Reached only by a value outside the three outcomes; the line then ends after the name.
  return line;
}

// The first three numbers count satellites, those after the semicolon transponders: "Total: 2
// updated, 1 new, 0 without a source; 98 kept, 3 changed, 5 added, 2 removed".
std::string TotalsLine(const UpdateReport& report) {
  return "Total: " + std::to_string(report.count(UpdateOutcome::Updated)) + " updated, " +
         std::to_string(report.count(UpdateOutcome::New)) + " new, " +
         std::to_string(report.count(UpdateOutcome::WithoutSource)) + " without a source; " +
         CountsText(report.totals(), report.KeepMissing);
}

}  // namespace orbilog
