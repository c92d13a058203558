// "Download Addresses...": the user's own list of the addresses that
// Download Current Data and the command line's --from current read, kept
// in the settings file both share.
#pragma once

#include "ui/host/list_host.h"

namespace orbilog {

// Shows the list (the settings file's, else the defaults) for editing and
// saves it once it reads back; a text that does not is refused naming its
// line, and asked for again. Cancel keeps the file as it was.
void EditWebSources(const ListHost& host);

}  // namespace orbilog
