/*
 * Pairs the satellites of two lists and records what differs in each pair. CompareLists groups the
 * old satellites by position and band, pairs the new ones by name and then by order, and walks the
 * new list to build the result; CompareTransponders does the like within each pair. The
 * differences hold row numbers and not records, so they hold good only while the rows of both
 * trees stay as they were. FieldDiffers and CopyField treat a longitude and its side as one value,
 * so what is compared is also what gets copied.
 */
#include "list_compare.h"

#include <map>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "rules/band.h"
#include "rules/position.h"
#include "rules/position_band.h"
#include "rules/transponder_match.h"

namespace orbilog {
namespace {

// This order becomes the order of SatelliteDifference::Fields, and a field missing here would not
// be reported as changed.
constexpr SatelliteField kFields[] = {SatelliteField::Name,         SatelliteField::LnbLow,
                                      SatelliteField::LnbHigh,      SatelliteField::Longitude,
                                      SatelliteField::Tone22k,      SatelliteField::ModeOrBand,
                                      SatelliteField::Diseqc10Port, SatelliteField::Diseqc11Port,
                                      SatelliteField::IfChannel,    SatelliteField::CenterFreq};

// The old list's satellites of one place, each taken once: the one of a
// name first, else the first not yet taken. Cursors only move forward, so
// that finding stays linear however many satellites share a place.
class PlaceGroup {
 public:
  // Each row is filed under two cursors, and the shared taken flags keep one from giving out what
  // the other already gave. Rows have to be added in rising order for takeFirst to yield the
  // earliest.
  void add(std::size_t row, const std::string& name) {
    all_.Rows.push_back(row);
    byName_[name].Rows.push_back(row);
  }

  // Gives nothing when no old satellite here has the name or all that have it are taken. Otherwise
  // the row is marked in taken before it is returned.
  std::optional<std::size_t> takeNamed(const std::string& name, std::vector<bool>& taken) {
    auto named = byName_.find(name);
    return named == byName_.end() ? std::nullopt : named->second.next(taken);
  }
  std::optional<std::size_t> takeFirst(std::vector<bool>& taken) { return all_.next(taken); }

 private:
  struct Cursor {
    std::vector<std::size_t> Rows;
    std::size_t At = 0;

    std::optional<std::size_t> next(std::vector<bool>& taken) {
      // Skips rows given out through the other cursor. With rows 2 and 5 in all_ and 2 already
      // taken by name, At moves from 0 to 1 and 5 is returned; the next call finds At at the end.
      // Moving only forward is sound because a taken flag is not cleared again.
      while (At < Rows.size() && taken[Rows[At]])
        ++At;
      if (At == Rows.size())
        return std::nullopt;
      taken[Rows[At]] = true;
      return Rows[At++];
    }
  };

  Cursor all_;
  std::unordered_map<std::string, Cursor> byName_;
};

// Whether the old rows, taken in the new order, go up.
bool InOrder(const std::vector<std::size_t>& oldRows) {
  // Comparing neighbours is enough: 0, 2, 5 is in order, 2, 0, 5 is not. An empty or single row
  // counts as in order.
  for (std::size_t i = 1; i < oldRows.size(); ++i) {
    if (oldRows[i] < oldRows[i - 1])
      return false;
  }
  return true;
}

// The transponders of two satellites taken as the same. Removed ones go
// where they stood: before the first shared one that came after them.
void CompareTransponders(const SatNode& old, const SatNode& neu, SatelliteDifference& out,
                         DifferenceCounts& counts) {
  NearestUnmatched nearest(old.Children);
  // match[i] is the old row paired with new row i, or empty for an added one. This has to run
  // before the walk below, which asks nearest which old rows were matched.
  const std::vector<std::optional<std::size_t>> match = TakeSameFirst(
      nearest, neu.Children, [](const TpNode& tp) -> const TTpRecord& { return tp.Record; });
  std::vector<std::size_t> shared;
  for (const std::optional<std::size_t>& partner : match) {
    if (partner)
      shared.push_back(*partner);
  }
  // Only shared transponders count here, so adding or removing some does not make the order a
  // changed one.
  out.TranspondersReordered = !InOrder(shared);
  std::size_t nextRemoved = 0;
  // Reports the unmatched old rows below limit. nextRemoved lives on between calls, so each old
  // row is visited once. With old A, B, C and new A, C, the call for C has limit 2, passes row 0
  // and reports row 1, so B's removal stands before any entry for C.
  const auto removedBefore = [&](std::size_t limit) {
    for (; nextRemoved < limit && nextRemoved < old.Children.size(); ++nextRemoved) {
      if (!nearest.matched(nextRemoved)) {
        out.Transponders.push_back({nextRemoved, kNotThere});
        ++counts.TranspondersRemoved;
      }
    }
  };
  for (std::size_t i = 0; i < neu.Children.size(); ++i) {
    if (!match[i]) {
      out.Transponders.push_back({kNotThere, i});
      ++counts.TranspondersAdded;
      continue;
    }
    // In a changed order "before" has no clear meaning, so the removed ones then all wait for the
    // call after the loop.
    if (!out.TranspondersReordered)
      removedBefore(*match[i]);
    const TTpRecord& a = old.Children[*match[i]].Record;
    const TTpRecord& b = neu.Children[i].Record;
    // A pair equal in both gets no entry, so Transponders holds only what differs.
    if (a.Freq != b.Freq || a.SymbolRate != b.SymbolRate) {
      out.Transponders.push_back({*match[i], i});
      ++counts.TranspondersChanged;
    }
  }
  // Catches the removed ones that stood after the last shared transponder, or all of them if the
  // order changed.
  removedBefore(old.Children.size());
}

}  // namespace

bool FieldDiffers(SatelliteField field, const TSatRecord& a, const TSatRecord& b) {
  switch (field) {
    case SatelliteField::Name:
      return a.Name != b.Name;
    case SatelliteField::LnbLow:
      return a.LnbLow != b.LnbLow;
    case SatelliteField::LnbHigh:
      return a.LnbHigh != b.LnbHigh;
    case SatelliteField::Longitude:
      // Compared with the side included, so equal degrees east and west are different.
      return SignedPosition(a) != SignedPosition(b);
    case SatelliteField::Tone22k:
      return a.Tone22k != b.Tone22k;
    case SatelliteField::ModeOrBand:
      return a.ModeOrBand != b.ModeOrBand;
    case SatelliteField::Diseqc10Port:
      return a.Diseqc10Port != b.Diseqc10Port;
    case SatelliteField::Diseqc11Port:
      return a.Diseqc11Port != b.Diseqc11Port;
    case SatelliteField::IfChannel:
      return a.IfChannel != b.IfChannel;
    case SatelliteField::CenterFreq:
      return a.CenterFreq != b.CenterFreq;
  }
  return false;
}

void CopyField(SatelliteField field, const TSatRecord& from, TSatRecord& to) {
  switch (field) {
    case SatelliteField::Name:
      to.Name = from.Name;
      break;
    case SatelliteField::LnbLow:
      to.LnbLow = from.LnbLow;
      break;
    case SatelliteField::LnbHigh:
      to.LnbHigh = from.LnbHigh;
      break;
    case SatelliteField::Longitude:
      // Both members go together; Longitude alone could put the satellite on the wrong side.
      to.Longitude = from.Longitude;
      to.West = from.West;
      break;
    case SatelliteField::Tone22k:
      to.Tone22k = from.Tone22k;
      break;
    case SatelliteField::ModeOrBand:
      to.ModeOrBand = from.ModeOrBand;
      break;
    case SatelliteField::Diseqc10Port:
      to.Diseqc10Port = from.Diseqc10Port;
      break;
    case SatelliteField::Diseqc11Port:
      to.Diseqc11Port = from.Diseqc11Port;
      break;
    case SatelliteField::IfChannel:
      to.IfChannel = from.IfChannel;
      break;
    case SatelliteField::CenterFreq:
      to.CenterFreq = from.CenterFreq;
      break;
  }
}

ListDifferences CompareLists(const SatelliteTree& oldTree, const SatelliteTree& newTree) {
  ListDifferences result;
  std::map<PositionBand, PlaceGroup> places;
  for (std::size_t row = 0; row < oldTree.satelliteCount(); ++row) {
    const SatNode& sat = oldTree.satellite(row);
    // Rows go in from the top down, so among satellites of one place the earliest is taken first.
    places[PositionBandOf(sat)].add(row, sat.Record.Name);
  }
  // One flag for each old row, shared by all the groups. Whatever is still false after both
  // pairing passes was removed.
  std::vector<bool> taken(oldTree.satelliteCount());
  std::vector<std::optional<std::size_t>> match(newTree.satelliteCount());
  std::vector<std::size_t> shared;
  // Those of one name first, so that a satellite added beside another of
  // its place does not take that one's partner.
  std::vector<PlaceGroup*> groups(newTree.satelliteCount(), nullptr);
  // Say old row 0 is A, and new rows 0 and 1 are B and A, all at one place. B finds no namesake
  // here, A takes old row 0, and the second pass leaves B as added. In a single pass B would have
  // taken A's partner.
  for (std::size_t row = 0; row < newTree.satelliteCount(); ++row) {
    const SatNode& sat = newTree.satellite(row);
    auto place = places.find(PositionBandOf(sat));
    if (place == places.end())
      continue;
    // Points into places for the second pass. That is sound because std::map does not move its
    // elements and none is erased.
    groups[row] = &place->second;
    match[row] = groups[row]->takeNamed(sat.Record.Name, taken);
  }
  for (std::size_t row = 0; row < newTree.satelliteCount(); ++row) {
    // A satellite still without a partner takes the first one left at its place, so a rename shows
    // as a changed Name and not as a removal and an addition.
    if (groups[row] != nullptr && !match[row])
      match[row] = groups[row]->takeFirst(taken);
    // Collected in this pass because only now is the match final, and in new order as InOrder
    // expects.
    if (match[row])
      shared.push_back(*match[row]);
  }
  result.SatellitesReordered = !InOrder(shared);
  DifferenceCounts& counts = result.Counts;
  std::size_t nextRemoved = 0;
  // Works as its namesake in CompareTransponders does, with taken telling which old rows found a
  // partner.
  const auto removedBefore = [&](std::size_t limit) {
    for (; nextRemoved < limit && nextRemoved < taken.size(); ++nextRemoved) {
      if (!taken[nextRemoved]) {
        result.Satellites.push_back({nextRemoved, kNotThere, {}, {}, false});
        ++counts.SatellitesRemoved;
      }
    }
  };
  for (std::size_t row = 0; row < newTree.satelliteCount(); ++row) {
    if (!match[row]) {
      result.Satellites.push_back({kNotThere, row, {}, {}, false});
      ++counts.SatellitesAdded;
      continue;
    }
    if (!result.SatellitesReordered)
      removedBefore(*match[row]);
    const SatNode& old = oldTree.satellite(*match[row]);
    const SatNode& neu = newTree.satellite(row);
    SatelliteDifference difference{*match[row], row, {}, {}, false};
    for (SatelliteField field : kFields) {
      if (FieldDiffers(field, old.Record, neu.Record))
        difference.Fields.push_back(field);
    }
    // Runs even when no field differs, and adds to the same counts as the other pairs.
    CompareTransponders(old, neu, difference, counts);
    // A pair without any difference is left out, which is what lets same() judge by an empty
    // Satellites.
    if (!difference.Fields.empty() || !difference.Transponders.empty() ||
        difference.TranspondersReordered) {
      result.Satellites.push_back(std::move(difference));
      ++counts.SatellitesChanged;
    }
  }
  // Reports the old satellites not yet passed; after a reordering that is every removed one.
  removedBefore(taken.size());
  return result;
}

}  // namespace orbilog
