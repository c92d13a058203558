// Made by posix_http.cpp (libcurl) and windows_http.cpp (WinHTTP), each for
// its system.
//
// A small HTTP client: one GET of one address, whole into memory.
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
  int StallSeconds = 30;                  // no byte for this long: the download fails
  std::uint64_t MaxBytes = 256ull << 20;  // a larger body fails
  std::string TrustedCertificates;  // a PEM file trusted instead of the system's store (tests)
  // Called as bytes arrive (total 0 when not known); false cancels the download.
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
// orbilog::Error (platform/error.h) whose message names the address and
// the cause: refused connection, unknown name, TLS failure with the
// certificate's problem, an HTTP status other than 200/304 (with the
// status), a stall, a body cut short, a body over MaxBytes.
HttpResponse HttpGet(const HttpRequest& request);

// Whether text is an address HttpGet takes (http:// or https://, any case).
bool IsWebAddress(std::string_view text);

}  // namespace orbilog
