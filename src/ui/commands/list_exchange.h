// The list and the files of other tools: "Compare With..." opens another
// list or an image (read as the window's model, for a USB disk) beside this
// one in a compare window; "Export..." writes the list as satellites.xml or
// CSV, by the name's ending (.csv a CSV, else satellites.xml).
#pragma once

#include "ui/host/list_host.h"

namespace orbilog {

// Both start their file dialogs in the list's folder.
void CompareWith(const ListHost& host);
void ExportList(const ListHost& host);

}  // namespace orbilog
