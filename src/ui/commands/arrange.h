// The commands that change the list's order and not its records: Move Up
// and Move Down (and a move by dragging), the two sorts, and Remove
// Duplicate Transponders. Each change is one step on the undo stack.
#pragma once

#include "ui/host/list_host.h"

namespace orbilog {

// Whether the node can move by delta among its siblings: the first cannot
// move up, nor the last down.
bool CanMove(NodeRef node, const SatelliteTree& tree, int delta);

// Moves the selected node by delta among its siblings, where it can go.
void MoveSelected(const ListHost& host, int delta);

// Moves a dragged node before row of to (a satellite among the satellites
// when to is null), the row counted before the move; -1 is the end.
void MoveDropped(const ListHost& host, NodeRef node, SatNode* to, int row);

// Sorts the selected satellite's transponders by frequency, polarity and
// symbol rate, keeping the order of equal ones.
void SortTransponders(const ListHost& host);

// Sorts the satellites by signed position, keeping the order of equal ones.
void SortSatellites(const ListHost& host);

// Removes the later of each duplicated transponder of the selected
// satellite, or of every satellite, and says how many went.
void RemoveDuplicatesHere(const ListHost& host);
void RemoveDuplicatesEverywhere(const ListHost& host);

}  // namespace orbilog
