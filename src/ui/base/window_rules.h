// The window's rules for texts and paths, apart from any widget.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "data/records.h"
#include "list/channel_list.h"
#include "platform/error.h"

namespace orbilog {

// The application-wide error box's text: the message, with "." added when
// its last character sorts after "." ("abc." but "x)" and "x.").
QString ErrorBoxText(const QString& message);

// Where Save writes a chosen name: the name itself when its extension is
// ".obw" in any case ("x.OBW", as lists on sticks often are), else the
// name with ".obw" appended ("x.obd.obw").
QString SaveTarget(const QString& chosen);

// Whether Ctrl+S writes the open list back where it came from: an .obw
// list does; an .obd list, which is only read, or none goes through the
// Save dialog.
bool SavesInPlace(const QString& sourcePath);

// The folder of a path, up to and including its last separator; empty
// for a path without one.
QString FolderOf(const QString& path);

// The image path of a conversion: the folder of the list file (up to and
// including its last separator), the model id, ".BIN".
QString ImagePath(const QString& sourcePath, DeviceModel model);

// The warning after an Open that passed over lines: how many, the first
// few by number, and that saving drops them.
QString SkippedLinesText(const std::vector<SkippedLine>& skipped);

// What became of the transponders after each skipped line that looks like
// a satellite: under which satellite they are now, or that they are left
// out; empty when none moved.
QString MovedTranspondersText(const std::vector<SkippedLine>& skipped, const SatelliteTree& tree);

// The warning after an Open that lost anything: the skipped lines and where
// their transponders went, and where a NUL byte ended the list and what it
// left unread.
QString ListWarningsText(const std::vector<SkippedLine>& skipped, const std::optional<NulStop>& nul,
                         const SatelliteTree& tree);

// The error of text, whose %1 stands for path: a message cuts the path in
// its middle when it is long.
Error PathError(const QString& text, const std::string& path);

// Throws, naming path, where it is a folder, a pipe or a device: reading a
// FIFO would block the window until some other program writes to it.
void RefuseSpecialFile(const std::string& path);

// "Orbilog" before any list is open, then "Orbilog  [ RX2135S ]".
QString WindowCaption(const DeviceModel* model);

}  // namespace orbilog
