// A drop-down list the program named, announced by that name.
#pragma once

namespace orbilog {

// On Linux, Qt gives a drop-down list its current entry as its name and
// leaves the label to a relation, which not every reader follows; after
// this, a list that cannot be typed into is announced by its accessible
// name, else by the label whose buddy it is, and its entry stays its value.
// Idempotent. Qt makes a list's interface as soon as the list has entries,
// before a reader asks, and keeps it: must run before such lists are made.
void InstallNamedComboBoxes();

}  // namespace orbilog
