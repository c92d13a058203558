// Made by scan_downloads.cpp.
//
// Current data for Import Satellites... and Update Transponders...: the
// satellites of every address of the user's list, downloaded off the
// window's thread under a progress dialog with Cancel, so that the window
// never freezes.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "import/scan_import.h"
#include "ui/host/list_host.h"

namespace orbilog {

// Whether there is current data to offer: the host downloads, and the
// user's list holds an address (a list that does not read counts, so that
// its error is shown once the download is chosen).
bool OffersDownloads(const ListHost& host);

// The satellites of every address of the user's list, read as the command
// line reads them, kept in the host's download folder. The warnings of
// reading go to warnings; the cache's (a kept copy used where a download
// failed) are shown in one box once all are downloaded. Nothing when the
// user cancelled: then nothing changed. Throws Error where an address
// fails and no copy of it is kept.
std::optional<std::vector<ScanSatellite>> DownloadScans(const ListHost& host,
                                                        ImportWarnings& warnings);

// warnings one a line, each under where it stands.
QString WarningsText(const ImportWarnings& warnings);

}  // namespace orbilog
