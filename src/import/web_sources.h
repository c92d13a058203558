// Made by web_sources.cpp.
//
// The addresses that "current" stands for as a source: the satellites.xml
// files that Enigma2 distributions publish and refresh weekly, or the
// user's own list of addresses in a settings file.
//
// The settings file holds one source a line, its name then its address
// ("openpli https://..."), or the address alone; blank lines and lines
// that begin with '#' are passed over.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orbilog {

struct WebSource {
  std::string Name;  // empty where the line gave none
  std::string Address;
};

// The source that stands for CurrentWebSources where files are named.
inline constexpr std::string_view kCurrentSources = "current";

// The addresses used where the user has chosen none.
std::vector<WebSource> DefaultWebSources();

// The sources of a settings file's text. Throws Error "PATH:LINE: ..." for
// a line that holds no web address, or more than a name and one.
std::vector<WebSource> ParseWebSources(std::string_view text, const std::string& path);

// The sources of the settings file at path where it exists, else the
// defaults. Throws Error where the file cannot be read or parsed.
std::vector<WebSource> CurrentWebSources(const std::string& path);

// The user's settings file of addresses, UserSettingsFolder()/orbilog/
// sources.txt, and the folder downloads are kept in, UserCacheFolder()/
// orbilog/downloads: one of each for the command line and the window, so
// that a copy either downloaded serves the other. Empty where the system
// names no such folder.
std::string UserSourcesFile();
std::string UserDownloadFolder();

// The text of the settings file at path where it exists, else the
// defaults as such a file writes them, one "name address" a line.
std::string WebSourcesText(const std::string& path);

// Writes text as the settings file at path, making its folder where it is
// missing; first reads it as ParseWebSources does, so that a text it
// refuses throws that Error and leaves the file as it was.
void SaveWebSources(const std::string& path, std::string_view text);

}  // namespace orbilog
