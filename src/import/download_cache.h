// Made by download_cache.cpp.
//
// Downloads kept in a folder of the user's cache, so that a later download
// asks the server whether anything changed, and a run without a network
// still has the last copy.
//
// Each address keeps two files in the folder, named by a hash of the
// address: HASH.body, the bytes as they came, and HASH.txt, one "KEY VALUE"
// a line:
//   address https://example.org/satellites.xml
//   date 2026-12-10                (the UTC day the bytes were last current)
//   etag "5f3a-1c"                 (where the server gave one)
//   last-modified Thu, 10 Dec 2026 06:00:00 GMT   (likewise)
// The body is written before its description, each whole, so that a
// description never tells of bytes the folder does not hold.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/http_client.h"
#include "scan_import.h"

namespace orbilog {

// What downloads: HttpGet, or a test's stand-in.
using Fetch = std::function<HttpResponse(const HttpRequest&)>;

// Reads a body and throws Error where it is of no use; called once, on the
// body that a download ends with.
using ReadBody = std::function<void(const std::string& body)>;

// Today's date in UTC, as YYYY-MM-DD.
std::string UtcToday();

// The description of a kept copy.
struct KeptCopy {
  std::string Address;
  std::string Date;  // YYYY-MM-DD
  std::string ETag;
  std::string LastModified;
};

class DownloadCache {
 public:
  // folder: where copies are kept, made when the first is. today: the date
  // a copy is stamped with.
  explicit DownloadCache(std::string folder, std::function<std::string()> today = UtcToday);

  // Downloads request.Url, asking with the validators of its kept copy; a
  // 304 answer uses that copy, and a new body is kept once read takes it
  // (a body read refuses is thrown out, and the copy stays as it was).
  // Where fetch throws Error, the kept copy is read instead and the result
  // is the warning "using the copy of DATE; the download failed: MESSAGE";
  // without a copy, that Error stands. A copy that cannot be kept gives
  // the warning "not kept for later: MESSAGE". Empty when all went well.
  // A DownloadCancelled from fetch passes through, and nothing changes.
  std::string get(HttpRequest request, const Fetch& fetch, const ReadBody& read);

  // The description of the copy kept for address, if there is one.
  std::optional<KeptCopy> kept(const std::string& address) const;

  // The files of address's copy: its body and its description.
  std::string bodyPath(const std::string& address) const;
  std::string descriptionPath(const std::string& address) const;

 private:
  std::string keep(const HttpResponse& response, const std::string& address);
  void stamp(KeptCopy copy);

  std::string folder_;
  std::function<std::string()> today_;
};

// The satellites of request.Url through cache, read as ReadScanText reads
// a file of the same bytes: a body that is no scan table or satellites.xml
// is refused, naming the address. The cache's warning, if any, comes
// first in warnings, under the address.
std::vector<ScanSatellite> ReadScanDownload(const HttpRequest& request, DownloadCache& cache,
                                            const Fetch& fetch, ImportWarnings& warnings);

}  // namespace orbilog
