// Windows has no SIGTERM or SIGHUP for a console program, and its Ctrl+C
// handler runs on a thread of its own while the temporary file is open
// without sharing, so it could not remove the file; the temporary's name
// (".orbilog-" and random letters) at least tells the user what it is.
#include "signal_cleanup.h"

namespace orbilog {

void RemoveTemporariesOnSignals() {}

int RemoveOnSignal(const std::string&) {
  return -1;
}

void ForgetOnSignal(int) {}

}  // namespace orbilog
