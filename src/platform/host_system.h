// Made by posix_system.cpp and windows_system.cpp.
//
// What the program may need to know of the system it runs on.
#pragma once

namespace orbilog {

// Whether a Windows build runs under wine rather than on Windows itself.
// Its system libraries differ from Windows' own in a few places that the
// program works around; false on every other system.
bool RunningUnderWine();

}  // namespace orbilog
