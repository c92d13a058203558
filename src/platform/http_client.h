// Fetching one address over HTTP or HTTPS, for the downloads of current
// transponder data. Made by posix_http.cpp (libcurl) and windows_http.cpp
// (WinHTTP, a DLL of Windows' own), each for its system; what both share is
// in http_client.cpp.
//
// Nothing is sent but the request: the address, the validators of an
// earlier answer (If-None-Match, If-Modified-Since) and what the library
// adds of itself (Host, User-Agent, Accept-Encoding).
//
// Proxies are the system's: on Linux libcurl's http_proxy, https_proxy and
// no_proxy (and their upper-case forms but HTTP_PROXY); on Windows the
// proxy WinHTTP is set to, or the one found automatically where Windows
// offers that.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace orbilog {

struct HttpRequest {
  std::string Url;                        // http:// or https://
  std::string IfNoneMatch;                // an ETag of an earlier answer, or empty
  std::string IfModifiedSince;            // a Last-Modified of an earlier answer, or empty
  int StallSeconds = 30;                  // no byte for this long (1 or more): the download fails
  std::uint64_t MaxBytes = 256ull << 20;  // a larger body fails
  // A PEM file trusted instead of the system's store (tests). On Windows
  // WinHTTP takes only the system's store: there a request naming a file
  // fails at once.
  std::string TrustedCertificates;
  // Called as bytes arrive (total 0 when not known); false cancels the
  // download. On Linux it is called at least once a second while the
  // server is silent too, so that a cancel does not wait for the stall.
  std::function<bool(std::uint64_t received, std::uint64_t total)> Progress;
};

struct HttpResponse {
  int Status = 0;            // 200, or 304 (not modified: Body empty)
  std::string Body;          // the body, gzip already undone
  std::string ETag;          // empty where the server gave none
  std::string LastModified;  // likewise
};

// Thrown when Progress returned false.
struct DownloadCancelled : std::exception {
  const char* what() const noexcept override { return "cancelled"; }
};

// Fetches the address, following at most 5 redirects, taking gzip where
// offered, using the system's proxy settings and certificate store. Throws
// orbilog::Error (platform/error.h) whose message is "ADDRESS: cause" in
// words for the user: a refused connection ("could not connect: ..."), an
// unknown name, a TLS failure ("certificate problem: ..."), an HTTP status
// other than 200/304 ("HTTP status 404"), a stall ("the server sent nothing
// for 30 s"), a body cut short of its Content-Length ("the answer was cut
// short"), a body over MaxBytes ("the answer is larger than 256 MB", as
// soon as it passes the cap). Safe to call from several threads at once.
HttpResponse HttpGet(const HttpRequest& request);

// Whether text is an address HttpGet takes (http:// or https://, any case).
bool IsWebAddress(std::string_view text);

}  // namespace orbilog
