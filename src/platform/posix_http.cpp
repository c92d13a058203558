// HttpGet on libcurl. libcurl reads the proxy from the environment itself
// as long as no proxy is set here, and trusts the system's store unless
// the request names a file.
#include <curl/curl.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <limits>
#include <memory>

#include "platform/http_client.h"
#include "platform/http_failure.h"

namespace orbilog {

namespace {

// Both the limit given to libcurl and the number in the failure text. It is a long because
// curl_easy_setopt is variadic and reads a long for this option.
constexpr long kMaxRedirects = 5;

// libcurl's global set-up is not thread-safe itself; a local static is.
bool CurlStarted() {
  // The one result is kept, so after a failed start each later request fails too instead of trying
  // again.
  static const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
  return result == CURLE_OK;
}

struct CurlDeleter {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct HeaderListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using HeaderList = std::unique_ptr<curl_slist, HeaderListDeleter>;

using Clock = std::chrono::steady_clock;

// What HttpGet shares with libcurl's callbacks, which get its address as their context. It must
// stay in place until curl_easy_perform returns; the flags and ErrorText are read after that to
// word the failure.
struct Transfer {
  const HttpRequest& Request;
  HttpBody Body;
  bool Cancelled = false;
  bool Stalled = false;
  std::uint64_t Received = 0;
  Clock::time_point LastByteAt = Clock::now();
  char ErrorText[CURL_ERROR_SIZE] = {};
};

// Returning less than size makes libcurl end the transfer with CURLE_WRITE_ERROR, which
// FailureCause words as too large if the body overflowed.
std::size_t OnBody(char* data, std::size_t one, std::size_t count, void* context) {
  auto& transfer = *static_cast<Transfer*>(context);
  const std::size_t size = one * count;  // one is always 1
  return transfer.Body.append(data, size) ? size : 0;
}

// libcurl's own low-speed check averages over several seconds, so that a
// server falling silent after a few bytes would have longer than its
// time; the stall is timed here instead, from the last byte (or the
// start), libcurl calling at least once a second.
bool StallsPast(Transfer& transfer, std::uint64_t received) {
  const Clock::time_point now = Clock::now();
  // Any change of the count restarts the clock, a lower count included. With StallSeconds 30 and
  // the last change at second 10, a call at second 39 returns false and one at second 40 true.
  if (received != transfer.Received) {
    transfer.Received = received;
    transfer.LastByteAt = now;
  }
  return now - transfer.LastByteAt >= std::chrono::seconds(transfer.Request.StallSeconds);
}

// A non-zero return ends the transfer with CURLE_ABORTED_BY_CALLBACK, and the two flags tell
// HttpGet why. The total is 0 as long as libcurl does not know the size.
int OnProgress(void* context, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
  auto& transfer = *static_cast<Transfer*>(context);
  const auto got = static_cast<std::uint64_t>(received);
  transfer.Stalled = StallsPast(transfer, got);
  if (transfer.Request.Progress) {
    transfer.Cancelled = !transfer.Request.Progress(got, static_cast<std::uint64_t>(total));
  }
  return transfer.Stalled || transfer.Cancelled ? 1 : 0;
}

// An empty or unsafe value is left out without an error, and the request then goes without that
// condition.
void AddValidator(HeaderList& list, std::string_view name, const std::string& value) {
  if (value.empty() || !IsHeaderValueSafe(value))
    return;
  const std::string line = std::string(name) + ": " + value;
  // On failure this returns null and leaves the old list as it was, still owned by list when
  // bad_alloc is thrown.
  curl_slist* longer = curl_slist_append(list.get(), line.c_str());
  if (longer == nullptr)
    throw std::bad_alloc();
  // Appending to a list that has entries returns the same head, so reset() without this release
  // would free the list just extended.
  static_cast<void>(list.release());
  list.reset(longer);
}

// Every option of one request; false where libcurl refused one, which
// only an older libcurl than Debian's does.
bool SetOptions(CURL* curl, Transfer& transfer, curl_slist* headers) {
  const HttpRequest& request = transfer.Request;
  bool ok = true;
  // After the first refusal no further option is set. The value goes into a variadic call with the
  // type it has here, hence the 1L and the casts to long.
  const auto set = [&](CURLoption option, auto value) {
    ok = ok && curl_easy_setopt(curl, option, value) == CURLE_OK;
  };
  set(CURLOPT_URL, request.Url.c_str());
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, kMaxRedirects);
  set(CURLOPT_ACCEPT_ENCODING, "");
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_FAILONERROR, 1L);
  set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.StallSeconds));
  set(CURLOPT_LOW_SPEED_LIMIT, 1L);
  set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(request.StallSeconds));
  // Without this bound a MaxBytes of 2^64 - 1 would turn into -1 in the signed curl_off_t; it
  // becomes 2^63 - 1 instead.
  constexpr auto kLargest = static_cast<std::uint64_t>(std::numeric_limits<curl_off_t>::max());
  set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(std::min(request.MaxBytes, kLargest)));
  set(CURLOPT_USERAGENT, "Orbilog");
  set(CURLOPT_HTTPHEADER, headers);
  set(CURLOPT_ERRORBUFFER, transfer.ErrorText);
  set(CURLOPT_WRITEFUNCTION, OnBody);
  set(CURLOPT_WRITEDATA, &transfer);
  set(CURLOPT_NOPROGRESS, 0L);
  set(CURLOPT_XFERINFOFUNCTION, OnProgress);
  set(CURLOPT_XFERINFODATA, &transfer);
  // Clearing the folder of certificates as well leaves the named file as the one source of trust.
  // The cast makes the variadic call receive a pointer.
  if (!request.TrustedCertificates.empty()) {
    set(CURLOPT_CAINFO, request.TrustedCertificates.c_str());
    set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
  }
  return ok;
}

std::string Without(std::string text, std::string_view prefix) {
  if (text.compare(0, prefix.size(), prefix) == 0)
    text.erase(0, prefix.size());
  return text;
}

// The buffer holds the more specific text, but libcurl does not fill it for every error; the
// general text for the code stands in then.
std::string CurlText(CURLcode result, const Transfer& transfer) {
  return transfer.ErrorText[0] != '\0' ? std::string(transfer.ErrorText)
                                       : std::string(curl_easy_strerror(result));
}

// The system's error says more than libcurl's, as in "could not connect: Connection refused". It
// is 0 when no connect call failed, for instance when the proxy's name was not found.
std::string ConnectCause(CURL* curl, CURLcode result, const Transfer& transfer) {
  long systemError = 0;
  curl_easy_getinfo(curl, CURLINFO_OS_ERRNO, &systemError);
  const std::string why = systemError != 0
                              ? std::string(std::strerror(static_cast<int>(systemError)))
                              : CurlText(result, transfer);
  return "could not connect: " + why;
}

// Needs the handle still open, since some causes are asked of it. Aborts by OnProgress do not get
// here when a flag is set: HttpGet throws for them first.
std::string FailureCause(CURL* curl, CURLcode result, const Transfer& transfer) {
  const HttpRequest& request = transfer.Request;
  switch (result) {
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return ConnectCause(curl, result, transfer);
    case CURLE_COULDNT_RESOLVE_HOST:
      return "the server's name is not known";
    // The connect timeout and the low-speed time are both StallSeconds, so one text fits either.
    case CURLE_OPERATION_TIMEDOUT:
      return StallCause(request.StallSeconds);
    case CURLE_FILESIZE_EXCEEDED:
      return TooLargeCause(request.MaxBytes);
    case CURLE_WRITE_ERROR:
      if (transfer.Body.overflowed())
        return TooLargeCause(request.MaxBytes);
      break;
    case CURLE_PARTIAL_FILE:
      return std::string(kCutShortCause);
    // CURLOPT_FAILONERROR brings statuses of 400 and above here.
    case CURLE_HTTP_RETURNED_ERROR: {
      long status = 0;
      curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
      return StatusCause(static_cast<int>(status));
    }
    case CURLE_TOO_MANY_REDIRECTS:
      return "more than " + std::to_string(kMaxRedirects) + " redirects";
    case CURLE_BAD_CONTENT_ENCODING:
      return "the compressed answer is damaged";
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
      // Avoids saying it twice: "SSL certificate problem: certificate has expired" becomes
      // "certificate problem: certificate has expired".
      return "certificate problem: " +
             Without(CurlText(result, transfer), "SSL certificate problem: ");
    case CURLE_SSL_CONNECT_ERROR:
      return "the secure connection failed: " + CurlText(result, transfer);
    case CURLE_UNSUPPORTED_PROTOCOL:
      return "not an http:// or https:// address";
    case CURLE_URL_MALFORMAT:
      return "not a valid address";
    default:
      break;
  }
  return CurlText(result, transfer);
}

std::string HeaderValue(CURL* curl, const char* name) {
  curl_header* header = nullptr;
  // The -1 asks for the last request, so after redirects the value is the final answer's. The
  // header belongs to the handle; returning a string copies it. A missing header gives an empty
  // string.
  if (curl_easy_header(curl, name, 0, CURLH_HEADER, -1, &header) != CURLHE_OK)
    return {};
  return header->value;
}

}  // namespace

HttpResponse HttpGet(const HttpRequest& request) {
  const std::unique_ptr<CURL, CurlDeleter> curl(CurlStarted() ? curl_easy_init() : nullptr);
  if (!curl)
    throw HttpFailure(request.Url, "the download library could not start");
  // libcurl keeps just the pointer to this list, so it has to live until the transfer is over.
  HeaderList headers;
  AddValidator(headers, "If-None-Match", request.IfNoneMatch);
  AddValidator(headers, "If-Modified-Since", request.IfModifiedSince);
  Transfer transfer{request, HttpBody(request.MaxBytes)};
  if (!SetOptions(curl.get(), transfer, headers.get())) {
    throw HttpFailure(request.Url, "the download library lacks a needed option");
  }
  const CURLcode result = curl_easy_perform(curl.get());
  // Cancelling is tested before stalling, so it wins when one OnProgress call set both flags.
  if (result == CURLE_ABORTED_BY_CALLBACK && transfer.Cancelled)
    throw DownloadCancelled();
  if (result == CURLE_ABORTED_BY_CALLBACK && transfer.Stalled) {
    throw HttpFailure(request.Url, StallCause(request.StallSeconds));
  }
  if (result != CURLE_OK)
    throw HttpFailure(request.Url, FailureCause(curl.get(), result, transfer));

  long status = 0;
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
  // Statuses below 400 pass libcurl as successes, so those not taken are turned away here.
  if (!IsAnswerTaken(static_cast<int>(status))) {
    throw HttpFailure(request.Url, StatusCause(static_cast<int>(status)));
  }
  HttpResponse response;
  response.Status = static_cast<int>(status);
  // For another accepted status the body stays empty, while the validators below are still filled
  // in.
  if (response.Status == 200)
    response.Body = std::move(transfer.Body.text());
  response.ETag = HeaderValue(curl.get(), "ETag");
  response.LastModified = HeaderValue(curl.get(), "Last-Modified");
  return response;
}

}  // namespace orbilog
