// Made by posix_folders.cpp and windows_folders.cpp, each for its system.
//
// Where the user's own folders are, as the system says. Each is empty
// when the system tells none; nothing is created.
#pragma once

#include <string>

namespace orbilog {

// Where programs keep what they can fetch again: $XDG_CACHE_HOME (when it
// is an absolute path), else ~/.cache; on Windows %LOCALAPPDATA%.
std::string UserCacheFolder();

// Where programs keep the user's settings: $XDG_CONFIG_HOME (when it is an
// absolute path), else ~/.config; on Windows %APPDATA%.
std::string UserSettingsFolder();

}  // namespace orbilog
