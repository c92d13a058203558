// "Import Satellites..." and "Update Transponders...": satellites and
// transponders from scan tables and satellites.xml, read with a progress
// dialog that can be cancelled, each a single undo step.
#pragma once

#include "ui/host/list_host.h"

namespace orbilog {

// Asks for the files, lets the user choose among the satellites found
// (merged by place, or one by one), and puts the chosen ones in after the
// selected satellite.
void ImportSatellites(const ListHost& host);

// Asks for the files and whether the selected satellite alone is meant,
// and opens the review of what would change (UpdateReviewWindow), which
// applies what the user chooses.
void UpdateTransponders(const ListHost& host);

}  // namespace orbilog
