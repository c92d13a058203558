// Taking differences over from another list: what it has that this list
// lacks is added, what this list has that it lacks is removed, and its
// values replace this list's, all as one undoable step. What changes is
// planned in the core (compare/take_over_plan.h); this builds its steps.
#pragma once

#include <QString>
#include <QUndoCommand>
#include <vector>

#include "compare/list_compare.h"
#include "compare/take_over_plan.h"
#include "edit_steps.h"

namespace orbilog {

// The step that takes the parts over from other into tree, which the
// differences were found between (tree the old list, other the new); none
// when the parts change nothing. Transponders and satellites added go after
// the last of their kind; the order of the other list is not taken over.
QUndoCommand* TakeOverStep(StepView view, SatelliteTree& tree, const SatelliteTree& other,
                           const ListDifferences& differences, const std::vector<TakenPart>& parts);

// The same for a take-over that leaves transponders in the other list's
// order (PlanTakeOverInOrder); none when the parts change nothing.
QUndoCommand* TakeOverInOrderStep(StepView view, SatelliteTree& tree, const SatelliteTree& other,
                                  const ListDifferences& differences,
                                  const std::vector<TakenPart>& parts);

}  // namespace orbilog
