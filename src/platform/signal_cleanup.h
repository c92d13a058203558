// Temporary files that a signal must not leave behind.
//
// A whole-file write under a name of its own (where the file system has no
// unnamed files) would leave a partial file beside its target when Ctrl+C,
// a logout or a kill ends the process part way. The names being written
// stand in a fixed table that the signal handler can read without locks or
// allocation; it removes them and then ends the process as the signal
// would have.
#pragma once

#include <string>

namespace orbilog {

// Installs the handler for SIGINT, SIGTERM and SIGHUP, once per process; a
// signal that the process was started ignoring stays ignored.
void RemoveTemporariesOnSignals();

// Adds name to the table; gives its slot for ForgetOnSignal, or -1 when
// the table is full or the name too long for it (the file is then only
// removed as before, by its owner).
int RemoveOnSignal(const std::string& name);
void ForgetOnSignal(int slot);

}  // namespace orbilog
