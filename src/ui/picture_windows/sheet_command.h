// The installer's sheet without the window, for scripts and for whoever
// prints it elsewhere:
//
//   orbilog --sheet LIST --at LAT,LON -o FILE.pdf|- [--paper a4|letter]
//           [--transponders] [--name TEXT] [--date YYYY-MM-DD]
//
// The paper is the user's locale's unless asked; the date, which the
// declination is of, is today unless given. "-o -" writes the PDF to
// standard output. Errors go to err as "FILE:LINE: message" or
// "orbilog: message".
#pragma once

#include <QPageSize>
#include <QStringList>
#include <iosfwd>
#include <optional>

#include "sky/dish_sheet.h"

namespace orbilog {

bool IsSheetCommand(int argc, char** argv);

// Runs it, given the arguments after the program's name. Needs a
// QGuiApplication, which need not have a display. Returns the exit status:
// 0 done, 1 failed, 2 a command line that does not fit.
int RunSheetCommand(const QStringList& args, std::ostream& out, std::ostream& err);

// "a4" or "letter", in any case; nothing for another.
std::optional<QPageSize> PaperNamed(const QString& name);

// The paper of the user's locale.
QPageSize UsersPaperSize();

// The sheet of a list seen from dish on date.
DishSheet SheetOf(const SatelliteTree& tree, DeviceModel model, const Place& dish,
                  const QDate& date);

}  // namespace orbilog
