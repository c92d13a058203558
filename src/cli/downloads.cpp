// Web addresses among a command's sources, and the user's list of them.
#include "downloads.h"

#include <CLI/CLI.hpp>

#include "import/web_sources.h"
#include "platform/error.h"
#include "platform/http_client.h"

namespace orbilog::cli {

Fetch WebFetch() {
  return HttpGet;
}

WebAccess UserWebAccess() {
  return {WebFetch(), UserDownloadFolder(), UserSourcesFile()};
}

CLI::Option* AddTimeoutOption(CLI::App& command, int& seconds) {
  // seconds is untouched when the option is not given, so the caller has to start it at
  // kDefaultTimeout; the help text merely mentions that number.
  return command
      .add_option("--timeout", seconds,
                  "seconds a download may go without a byte (default " +
                      std::to_string(kDefaultTimeout) + ")")
      ->type_name("SECONDS")
      ->check(CLI::PositiveNumber);
}

std::vector<std::string> ExpandSources(const std::vector<std::string>& sources,
                                       const WebAccess& web) {
  std::vector<std::string> expanded;
  for (const std::string& source : sources) {
    // Order and duplicates are kept: "a current b" becomes a, then the user's addresses, then b.
    if (source != kCurrentSources) {
      expanded.push_back(source);
      continue;
    }
    for (const WebSource& web_source : CurrentWebSources(web.SourcesFile))
      expanded.push_back(web_source.Address);
  }
  return expanded;
}

std::vector<std::string> SourceFiles(const std::vector<std::string>& sources) {
  std::vector<std::string> files;
  for (const std::string& source : sources) {
    // Only web addresses are dropped and "current" gets no treatment of its own, so sources should
    // have been through ExpandSources first.
    if (!IsWebAddress(source))
      files.push_back(source);
  }
  return ListScanFiles(files);
}

std::vector<ScanSatellite> ReadScanSources(const std::vector<std::string>& sources,
                                           const WebAccess& web, int timeout,
                                           ImportWarnings& warnings) {
  // One cache serves all addresses of this call. The function below holds it by reference, so both
  // are used only while this call runs.
  DownloadCache cache(web.CacheFolder, web.Today);
  const ReadAddress readAddress = [&](const std::string& address, ImportWarnings& read) {
    // Tested when an address is read and not at the start, so a run over local files works without
    // a cache folder.
    if (web.CacheFolder.empty())
      throw Error(address + ": no folder to keep downloads in: the system names no cache folder");
    HttpRequest request;
    request.Url = address;
    request.StallSeconds = timeout;
    // A download is held to what a file of its bytes would be.
    request.MaxBytes = kMaxSourceBytes;
    return ReadScanDownload(request, cache, web.Get, read);
  };
  return ReadScanPaths(sources, warnings, readAddress);
}

}  // namespace orbilog::cli
