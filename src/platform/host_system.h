// Made by posix_system.cpp and windows_system.cpp, each for its system, and
// system.cpp for what follows from them alike.
//
// What the program may need to know of the system it runs on.
#pragma once

#include <string>
#include <string_view>

namespace orbilog {

// Whether the program's paths and system texts are UTF-8 whatever the
// system's locale: on Windows, where the platform layer speaks UTF-16 to
// the system; elsewhere they are the system's own bytes.
bool SystemTextIsUtf8();

// Whether c parts the names of a path: '/' on POSIX; on Windows '\\', '/'
// and the ':' after a drive letter.
bool IsPathSeparator(char c);

// The path up to and including its last separator: its folder as a prefix
// that a name can follow; empty for a bare name.
std::string_view FolderPart(std::string_view path);

// Whether a Windows build runs under wine rather than on Windows itself.
// Its system libraries differ from Windows' own in a few places that the
// program works around; false on every other system.
bool RunningUnderWine();

// The folder of the running program's executable, as a prefix that a name
// can follow (FolderPart of its path): from /proc/self/exe on Linux, from
// GetModuleFileNameW on Windows. Empty when the system does not say.
std::string ProgramFolder();

// The paper the user's locale prints on: LC_PAPER's size on POSIX
// systems that have it, the user's locale's paper on Windows.
enum class SystemPaper { A4, Letter };
SystemPaper UsersPaper();

// Makes standard output take bytes as they are: on Windows it would turn
// each line feed into two bytes. Nothing elsewhere.
void UseBinaryStandardOutput();

// Where the system keeps its fonts as files, for a program that draws
// without the system's own font engine (Qt's offscreen platform): Windows'
// Fonts folder; empty on POSIX, where fontconfig finds them.
std::string SystemFontFolder();

// The Qt platform the window starts on where the user names none: on
// Windows, one that turns dark when the system is set dark (Qt's darkmode
// 2, its dark palette), and under wine Qt's FreeType font engine, since
// wine's own draws some letters of the window's faces not at all (the
// capital I). Empty elsewhere: Qt's own choice, which follows the desktop.
std::string WindowPlatform();

// Where the system keeps the data its packages share ("/usr/share" on
// POSIX); empty on Windows, where a program carries its data with it.
std::string SharedDataFolder();

}  // namespace orbilog
