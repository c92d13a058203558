// What taking chosen differences over from another list changes in this
// one, planned before anything is changed (take_over_plan.cpp). The window
// builds its undoable step by walking the plan in the order it is given.
//
// The differences are those from this list (the old) to the other (the
// new), as CompareLists found them. Of a satellite only the other list has,
// any part chosen adds it whole; of one only this list has, any part
// removes it. Of a satellite both have, a whole part takes every value that
// differs and every transponder added, removed or changed; a field part
// takes that one value and a transponder part that one transponder. A part
// chosen twice, or within a whole also chosen, is taken once; a part that
// names no field or transponder of its difference takes nothing.
//
// The plan is ordered so that each row is right when its step runs:
//   1. per satellite both lists have, in the order of the differences: its
//      values, then transponders replaced (neither moves a row), then
//      transponders removed from the last row up, then those added, one
//      after another after what is left of the satellite's;
//   2. satellites removed, from the last row up;
//   3. satellites added, one after another after what is left of the list.
// The order of the other list is not taken over.
#pragma once

#include <cstddef>
#include <vector>

#include "list_compare.h"

namespace orbilog {

// One difference chosen, whole or one of its parts.
struct TakenPart {
  enum class Kind { Whole, Field, Transponder };
  std::size_t Difference = 0;  // into ListDifferences::Satellites
  Kind What = Kind::Whole;
  std::size_t Index = 0;  // into the difference's Fields or Transponders
};

// What one satellite of both lists takes over; never nothing.
struct SatelliteTakeOver {
  std::size_t OldRow = kNotThere;  // the satellite in this list
  std::size_t NewRow = kNotThere;  // the one in the other list
  // The values to copy (CopyField), in the order of SatelliteField.
  std::vector<SatelliteField> Fields;
  // This list's transponder at OldRow takes the other's at NewRow, in the
  // order of the difference.
  std::vector<TransponderDifference> ReplacedTransponders;
  std::vector<std::size_t> RemovedTransponders;  // rows of this list, the last first
  std::vector<std::size_t> AddedTransponders;    // rows of the other, in the difference's order

  bool operator==(const SatelliteTakeOver&) const = default;
};

struct TakeOverPlan {
  std::vector<SatelliteTakeOver> Changed;      // in the order of the differences
  std::vector<std::size_t> RemovedSatellites;  // rows of this list, the last first
  std::vector<std::size_t> AddedSatellites;    // rows of the other list, the first first

  bool empty() const {
    return Changed.empty() && RemovedSatellites.empty() && AddedSatellites.empty();
  }
  bool operator==(const TakeOverPlan&) const = default;
};

// The plan that takes parts over; empty when they change nothing. Each
// part's Difference indexes differences.Satellites (std::out_of_range if
// not).
TakeOverPlan PlanTakeOver(const ListDifferences& differences, const std::vector<TakenPart>& parts);

// A take-over that leaves transponders in the other list's order, as an
// update leaves them. Of a satellite both lists have that a part names,
// the transponders become the other's, in its order, but for the
// differences not chosen: an addition is left out, a change keeps this
// list's record where the other's stands, and a removal keeps this list's
// transponder, after the rest in this list's order. So a satellite taken
// whole is the other's exactly; one whose transponders change neither in
// what is chosen nor in order is left out. Satellites only the other list has are
// added as PlanTakeOver adds them; values of satellites, and satellites
// only this list has, are not taken.
struct InOrderTakeOver {
  struct Satellite {
    std::size_t OldRow = kNotThere;  // the satellite in this list
    std::vector<TpNode> Transponders;
  };
  std::vector<Satellite> Changed;            // in the order of the differences
  std::vector<std::size_t> AddedSatellites;  // rows of the other list, the first first
};

// The differences are those from mine to theirs (std::out_of_range for a
// part that indexes none).
InOrderTakeOver PlanTakeOverInOrder(const SatelliteTree& mine, const SatelliteTree& theirs,
                                    const ListDifferences& differences,
                                    const std::vector<TakenPart>& parts);

}  // namespace orbilog
