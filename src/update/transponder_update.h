// Made by transponder_update.cpp, and update_report.cpp for the report in words.
//
// Bringing the transponders of a list's satellites up to date from scan
// tables, leaving every satellite's own settings alone.
//
// A list satellite takes the transponders of the sources at its position
// (SignedPosition) and of its band (BandOf; a source's band is the one
// import makes its satellite of, SourceBand). Sources at one position and
// band are merged in the order given, duplicates dropped as import drops them; a
// source without a single transponder is none.
//
// An updated satellite's transponders become the merged source's, in source
// order and mapped as import maps them; its record stays exactly as it was.
// For the report, each source transponder is matched, in source order, with
// the nearest unmatched list transponder of the same polarity at most 2 MHz
// away: matched with the same values it is kept, with another frequency or
// symbol rate changed; unmatched it is added. List transponders left
// unmatched are missing: dropped, or with KeepMissing kept after the
// source's in their order. List satellites without a source stay as they
// are; source satellites without a list satellite are left out, or with
// AddNew appended in source order as import makes them.
//
// The work is split so that a window can show the plan before it changes
// anything and apply it one satellite at a time; UpdateTransponders does
// it all at once for a list it owns, without copying the tree.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/satellite_tree.h"
#include "import/scan_import.h"
#include "list/channel_list.h"

namespace orbilog {

struct UpdateOptions {
  bool KeepMissing = false;
  bool AddNew = false;
  // When given, only list and source satellites at these positions (signed
  // tenths, east positive) take part.
  std::optional<std::vector<std::int32_t>> Only;
};

struct TransponderCounts {
  std::size_t Kept = 0;
  std::size_t Changed = 0;
  std::size_t Added = 0;
  std::size_t Missing = 0;  // dropped, or kept with KeepMissing

  TransponderCounts& operator+=(const TransponderCounts& other);
  friend bool operator==(const TransponderCounts&, const TransponderCounts&) = default;
};

// The new transponders of one list satellite that a source was found for.
struct SatelliteUpdate {
  std::size_t Row = 0;  // the satellite's row in the tree planned for
  TransponderCounts Counts;
  std::vector<TpNode> Transponders;
};

// A satellite that only the sources have, ready to be put into the tree.
struct NewSatellite {
  std::unique_ptr<SatNode> Node;
  TransponderCounts Counts;  // all added
};

struct UpdatePlan {
  std::vector<SatelliteUpdate> Updates;     // in row order
  std::vector<std::size_t> WithoutSource;   // rows, in order
  std::vector<NewSatellite> NewSatellites;  // empty unless AddNew
  ImportWarnings Warnings;                  // of the sources used, as import gives them
};

// What an update would do to tree; tree is only read. The rows refer to
// tree as it is now.
UpdatePlan PlanUpdate(const SatelliteTree& tree, DeviceModel model,
                      const std::vector<ScanSatellite>& sources, const UpdateOptions& options);

// Swaps the transponders of the update's satellite with the update's, so
// that applying the same update again undoes it. The transponders taken
// out are not reported to the tree's deletion handler: whoever drops them
// releases them (SatelliteTree::release). A new satellite goes in with
// tree.insertSatellite(tree.satelliteCount(), std::move(sat.Node)).
void ApplyUpdate(SatelliteTree& tree, SatelliteUpdate& update);

enum class UpdateOutcome { Updated, WithoutSource, New };

struct SatelliteReport {
  std::string Name;
  std::int32_t Longitude = 0;
  std::int32_t West = 0;
  UpdateOutcome Outcome = UpdateOutcome::Updated;
  TransponderCounts Counts;
};

struct UpdateReport {
  std::vector<SatelliteReport> Satellites;  // in row order, then the new ones
  bool KeepMissing = false;

  TransponderCounts totals() const;
  std::size_t count(UpdateOutcome outcome) const;
};

// The report of a plan, made before any of it is applied to tree.
UpdateReport ReportPlan(const SatelliteTree& tree, const UpdatePlan& plan, bool keepMissing);

// "19.2E Astra 19.2E: 98 kept, 3 changed, 5 added, 2 removed", and the
// closing line of totals.
std::string ReportLine(const SatelliteReport& sat, bool keepMissing);
std::string TotalsLine(const UpdateReport& report);

struct UpdateResult {
  ChannelList List;
  UpdateReport Report;
  ImportWarnings Warnings;
};

// Plans and applies the whole update to list, which it takes over.
UpdateResult UpdateTransponders(ChannelList list, const std::vector<ScanSatellite>& sources,
                                const UpdateOptions& options);

}  // namespace orbilog
