// The pictures without the window, for scripts and documentation:
//
//   orbilog --chart POS LIST -o FILE.png|svg
//   orbilog --orbit LIST -o FILE.png|svg [--at LAT,LON]
//
// POS is a satellite's position such as 19.2E; the chart is of the first
// satellite of the list there. Errors go to err as "FILE:LINE: message" or
// "orbilog: message".
#pragma once

#include <QStringList>
#include <iosfwd>
#include <string>

namespace orbilog {

// Whether the command line asks for a picture: its first argument is
// --chart or --orbit.
bool IsPictureCommand(int argc, char** argv);

// Runs it, given the arguments after the program's name. Needs a
// QGuiApplication, which need not have a display. Returns the exit status:
// 0 done, 1 failed, 2 a command line that does not fit.
int RunPictureCommand(const QStringList& args, std::ostream& err);

class Error;

// "FILE:LINE: message", or "FILE: message" where no line applies.
void PrintFileFailure(std::ostream& err, const std::string& file, const Error& e);

}  // namespace orbilog
