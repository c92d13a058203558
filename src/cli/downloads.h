// Made by downloads.cpp.
//
// Sources on the web for the commands that read scan tables (import and
// update): a web address among the files is downloaded through the user's
// cache (import/download_cache.h), and "current" stands for the user's
// list of addresses (import/web_sources.h).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "import/download_cache.h"
#include "import/scan_import.h"

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace orbilog::cli {

// How a run reaches the web, handed to the commands so that tests can
// give their own.
struct WebAccess {
  Fetch Get;                // what downloads
  std::string CacheFolder;  // where downloads are kept; empty where none is known
  std::string SourcesFile;  // the user's list of addresses, which may not exist
  std::function<std::string()> Today = UtcToday;
};

// What the program downloads with: HttpGet, named here alone.
Fetch WebFetch();

// The program's own: WebFetch(), UserCacheFolder()/orbilog/downloads and
// UserSettingsFolder()/orbilog/sources.txt.
WebAccess UserWebAccess();

// The seconds a download may go without a byte before it fails.
inline constexpr int kDefaultTimeout = 30;

// Adds --timeout SECONDS, a whole number from 1 up.
CLI::Option* AddTimeoutOption(CLI::App& command, int& seconds);

// sources with each "current" replaced by the addresses of the user's
// list (CurrentWebSources). Throws Error where that list does not read.
std::vector<std::string> ExpandSources(const std::vector<std::string>& sources,
                                       const WebAccess& web);

// The files that reading sources reads (ListScanFiles), web addresses
// left out: what an output may not overwrite.
std::vector<std::string> SourceFiles(const std::vector<std::string>& sources);

// The satellites of sources as ReadScanPaths reads them, each web address
// downloaded through the cache, failing after timeout seconds without a
// byte, and read as a file of its bytes would be.
std::vector<ScanSatellite> ReadScanSources(const std::vector<std::string>& sources,
                                           const WebAccess& web, int timeout,
                                           ImportWarnings& warnings);

}  // namespace orbilog::cli
