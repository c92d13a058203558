// The installer's sheet of the dish from the window: "Print..." shows it in
// a print preview and prints it, "Save Sheet as PDF..." writes it as a PDF
// file. Both first ask the sheet's options, proposing the dish the user
// last told of (the orbit view's place as well) and remembering what is
// given; the sheet names the list's file and is of today.
#pragma once

#include "ui/host/list_host.h"

namespace orbilog {

// Landscape, on the paper of the user's locale, as the print dialog leaves
// it. A printer that fails says so in the error box.
void PrintSheet(const ListHost& host);

// The file dialog starts beside the list, named as it is with ".pdf"; the
// sheet is never written over the open list.
void SaveSheetAsPdf(const ListHost& host);

}  // namespace orbilog
