// Made by list_compare.cpp; compare_text.cpp says the differences in words.
//
// What changed from one list to another. Satellites are the same when they
// stand at one position and are of one band (SignedPosition, BandOf); where
// one position and band holds several, the one of the same name, else the
// first not yet taken. Transponders of two such satellites are the same as
// the update takes them (NearestUnmatched): a moved frequency or another
// symbol rate is a change, not a removal and an addition.
//
// The differences come in the order of the new list, each removed satellite
// or transponder where it stood among those the two lists share; an order
// that changed is told apart, so a list that was only sorted says so and
// nothing else.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data/satellite_tree.h"

namespace orbilog {

// A satellite's values, in the order of the list file's fields.
enum class SatelliteField {
  Name,
  LnbLow,
  LnbHigh,
  Longitude,
  Tone22k,
  ModeOrBand,
  Diseqc10Port,
  Diseqc11Port,
  IfChannel,
  CenterFreq
};

inline constexpr std::size_t kNotThere = static_cast<std::size_t>(-1);

struct TransponderDifference {
  std::size_t OldRow = kNotThere;  // kNotThere: added
  std::size_t NewRow = kNotThere;  // kNotThere: removed

  bool operator==(const TransponderDifference&) const = default;
};

struct SatelliteDifference {
  std::size_t OldRow = kNotThere;                   // kNotThere: added
  std::size_t NewRow = kNotThere;                   // kNotThere: removed
  std::vector<SatelliteField> Fields;               // of one in both lists: those that differ
  std::vector<TransponderDifference> Transponders;  // those added, removed or changed
  bool TranspondersReordered = false;
};

struct DifferenceCounts {
  std::size_t SatellitesAdded = 0;
  std::size_t SatellitesRemoved = 0;
  std::size_t SatellitesChanged = 0;
  std::size_t TranspondersAdded = 0;  // under satellites both lists have
  std::size_t TranspondersRemoved = 0;
  std::size_t TranspondersChanged = 0;
};

struct ListDifferences {
  std::vector<SatelliteDifference> Satellites;  // each that differs
  bool SatellitesReordered = false;
  DifferenceCounts Counts;

  bool same() const { return Satellites.empty() && !SatellitesReordered; }
};

// The differences from oldTree to newTree; both are only read.
ListDifferences CompareLists(const SatelliteTree& oldTree, const SatelliteTree& newTree);

// Whether field differs between two satellite records.
bool FieldDiffers(SatelliteField field, const TSatRecord& a, const TSatRecord& b);
// Gives to the value of field that from has (a position with its side).
void CopyField(SatelliteField field, const TSatRecord& from, TSatRecord& to);

}  // namespace orbilog
