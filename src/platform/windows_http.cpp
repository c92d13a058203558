// HttpGet on WinHTTP, a DLL of Windows' own. Its calls block, each at most
// the stall time (WinHTTP's timeouts are per operation), so that a cancel
// is seen between two reads.
#include <windows.h>
#include <winhttp.h>

#include <charconv>
#include <memory>

#include "platform/http_client.h"
#include "platform/http_failure.h"
#include "platform/windows_text.h"

namespace orbilog {

namespace {

// Both the limit set on the request and the number quoted when it is exceeded.
constexpr DWORD kMaxRedirects = 5;

// Closes a WinHTTP handle when its owner goes, also when Fail throws part way through HttpGet.
// unique_ptr does not call it for a null handle.
struct InternetDeleter {
  void operator()(void* handle) const { WinHttpCloseHandle(handle); }
};
using Internet = std::unique_ptr<void, InternetDeleter>;

// WinHTTP's own words for its error codes, which the system's table lacks.
std::string WinHttpErrorText(DWORD error) {
  // FormatMessageW allocates the text itself and stores its address here, which is why the
  // pointer's own address is passed under a cast. It stays null when no message is found, and
  // LocalFree accepts null.
  wchar_t* text = nullptr;
  const DWORD size = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_HMODULE |
                                        FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                    GetModuleHandleW(L"winhttp.dll"), error, 0,
                                    reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::string message = size > 0 ? Narrow(std::wstring_view(text, size)) : "";
  LocalFree(text);
  // System messages end in a full stop and a line break, which would break up the sentence the
  // text is put into.
  while (!message.empty() &&
         (message.back() == '\n' || message.back() == '\r' || message.back() == '.')) {
    message.pop_back();
  }
  return message.empty() ? "WinHTTP error " + std::to_string(error) : message;
}

// The certificate's problem in the order that matters most to the user.
std::string CertificateCause(DWORD flags) {
  static constexpr struct {
    DWORD Flag;
    const char* Cause;
  } kProblems[] = {
      {WINHTTP_CALLBACK_STATUS_FLAG_INVALID_CA, "the certificate's issuer is not trusted"},
      {WINHTTP_CALLBACK_STATUS_FLAG_CERT_CN_INVALID, "the certificate is for another name"},
      {WINHTTP_CALLBACK_STATUS_FLAG_CERT_DATE_INVALID,
       "the certificate has expired or is not yet valid"},
      {WINHTTP_CALLBACK_STATUS_FLAG_CERT_REVOKED, "the certificate has been revoked"},
      {WINHTTP_CALLBACK_STATUS_FLAG_CERT_REV_FAILED,
       "the certificate's revocation could not be checked"},
      {WINHTTP_CALLBACK_STATUS_FLAG_CERT_WRONG_USAGE, "the certificate is not for a server"},
      {WINHTTP_CALLBACK_STATUS_FLAG_INVALID_CERT, "the certificate is not valid"},
  };
  // Several flags can be set at once and the first match in the table wins: an expired certificate
  // from an unknown issuer is reported for its issuer. The general INVALID_CERT stands last so
  // that it does not hide a more exact cause.
  for (const auto& problem : kProblems) {
    if ((flags & problem.Flag) != 0)
      return problem.Cause;
  }
  // Reached with flags of 0 too, when OnStatus recorded nothing.
  return "the secure connection failed";
}

// What the calls of one download share. OnStatus gets its address as a plain number through the
// request's context and writes CertificateFlags, which Fail reads later. It must therefore stay at
// the same address for as long as the request handle is open.
struct Transfer {
  const HttpRequest& Request;
  DWORD CertificateFlags = 0;
};

// WinHTTP reports what is wrong with a certificate only here; the failing call itself gives just
// ERROR_WINHTTP_SECURE_FAILURE. A context of 0 carries no Transfer to write to, and the size is
// tested before info is read as a DWORD.
void CALLBACK OnStatus(HINTERNET, DWORD_PTR context, DWORD status, void* info, DWORD size) {
  if (status != WINHTTP_CALLBACK_STATUS_SECURE_FAILURE || context == 0 || size < sizeof(DWORD))
    return;
  reinterpret_cast<Transfer*>(context)->CertificateFlags = *static_cast<const DWORD*>(info);
}

// Turns a WinHTTP error into the user's text. Each branch throws, so code after a Check can rely
// on the call having succeeded.
[[noreturn]] void Fail(const Transfer& transfer, DWORD error) {
  const HttpRequest& request = transfer.Request;
  switch (error) {
    case ERROR_WINHTTP_CANNOT_CONNECT:
      // WinHTTP does not say whether the server refused or was not there.
      throw HttpFailure(request.Url,
                        "could not connect: no connection could be made to the server");
    case ERROR_WINHTTP_NAME_NOT_RESOLVED:
      throw HttpFailure(request.Url, "the server's name is not known");
    case ERROR_WINHTTP_TIMEOUT:
    case WSAETIMEDOUT:  // wine's, from a read
      throw HttpFailure(request.Url, StallCause(request.StallSeconds));
    case ERROR_WINHTTP_SECURE_FAILURE:
      throw HttpFailure(request.Url,
                        "certificate problem: " + CertificateCause(transfer.CertificateFlags));
    case ERROR_WINHTTP_SECURE_CHANNEL_ERROR:
      // wine's, for a certificate it does not trust, too.
      throw HttpFailure(request.Url,
                        "the secure connection failed: no TLS session could be set up");
    case ERROR_WINHTTP_REDIRECT_FAILED:
      throw HttpFailure(request.Url, "more than " + std::to_string(kMaxRedirects) + " redirects");
    case ERROR_WINHTTP_CONNECTION_ERROR:
      throw HttpFailure(request.Url, kCutShortCause);
    case ERROR_WINHTTP_UNRECOGNIZED_SCHEME:
      throw HttpFailure(request.Url, "not an http:// or https:// address");
    case ERROR_WINHTTP_INVALID_URL:
      throw HttpFailure(request.Url, "not a valid address");
    default:
      throw HttpFailure(request.Url, WinHttpErrorText(error));
  }
}

// Must directly follow the call it judges, since another system call in between could replace the
// value of GetLastError.
void Check(const Transfer& transfer, BOOL ok) {
  if (!ok)
    Fail(transfer, GetLastError());
}

// False when this WinHTTP does not accept the option. Only the decompression setting looks at the
// answer; the other options are left at their defaults where they are refused.
bool SetNumber(HINTERNET handle, DWORD option, DWORD value) {
  return WinHttpSetOption(handle, option, &value, sizeof value);
}

// Automatic proxy discovery where Windows has it (8.1 on); before that, the
// proxy WinHTTP is set to.
Internet OpenSession() {
  Internet session(WinHttpOpen(L"Orbilog", WINHTTP_ACCESS_TYPE_AUTOMATIC_PROXY,
                               WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, 0));
  // An older WinHTTP refuses the automatic access type and returns null. If the second try fails
  // too, the null session is caught by the Check in HttpGet.
  if (!session) {
    session.reset(WinHttpOpen(L"Orbilog", WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, WINHTTP_NO_PROXY_NAME,
                              WINHTTP_NO_PROXY_BYPASS, 0));
  }
  return session;
}

struct Address {
  std::wstring Host;
  std::wstring Path;  // with its query
  INTERNET_PORT Port = 0;
  bool Secure = false;
};

// Splits the request's address into what WinHttpConnect and WinHttpOpenRequest need, or throws
// through Fail.
Address CrackAddress(const Transfer& transfer) {
  const std::wstring url = Widen(transfer.Request.Url);
  URL_COMPONENTS parts{};
  parts.dwStructSize = sizeof parts;
  // A length of -1 with a null pointer asks for a pointer into url instead of a copy. The parts
  // are not null-terminated and last only as long as url, so they are copied below by their
  // lengths.
  parts.dwHostNameLength = static_cast<DWORD>(-1);
  parts.dwUrlPathLength = static_cast<DWORD>(-1);
  parts.dwExtraInfoLength = static_cast<DWORD>(-1);
  Check(transfer, WinHttpCrackUrl(url.c_str(), static_cast<DWORD>(url.size()), 0, &parts));
  // Secure below is only a comparison with https, so any other scheme let through would be treated
  // as http.
  if (parts.nScheme != INTERNET_SCHEME_HTTP && parts.nScheme != INTERNET_SCHEME_HTTPS) {
    Fail(transfer, ERROR_WINHTTP_UNRECOGNIZED_SCHEME);
  }
  Address address;
  address.Host.assign(parts.lpszHostName, parts.dwHostNameLength);
  address.Path.assign(parts.lpszUrlPath, parts.dwUrlPathLength);
  // The query comes apart from the path: "/list" and "?page=2" are joined to "/list?page=2".
  if (parts.lpszExtraInfo != nullptr)
    address.Path.append(parts.lpszExtraInfo, parts.dwExtraInfoLength);
  // An address with only a host has no path, while a GET needs at least "/".
  if (address.Path.empty())
    address.Path = L"/";
  // Where the address names no port, this is the scheme's default, 80 or 443.
  address.Port = parts.nPort;
  address.Secure = parts.nScheme == INTERNET_SCHEME_HTTPS;
  return address;
}

// Every option of one request. Without decompression (Windows before 8.1)
// no Accept-Encoding is sent, so that no server answers with gzip.
// Whether WinHTTP undoes gzip itself: false where it cannot (wine).
bool SetOptions(HINTERNET request, Transfer& transfer) {
  SetNumber(request, WINHTTP_OPTION_MAX_HTTP_AUTOMATIC_REDIRECTS, kMaxRedirects);
  // As libcurl does on Linux: an https address may send the download on to
  // an http one.
  SetNumber(request, WINHTTP_OPTION_REDIRECT_POLICY, WINHTTP_OPTION_REDIRECT_POLICY_ALWAYS);
  // Whether the option was accepted is the only sign that bodies arrive unpacked; ReadBody needs
  // it to judge a Content-Encoding.
  const bool decompressing =
      SetNumber(request, WINHTTP_OPTION_DECOMPRESSION, WINHTTP_DECOMPRESSION_FLAG_ALL);
  // WinHTTP counts in milliseconds: 30 seconds become 30000. The same limit goes to name lookup,
  // connecting, sending and receiving, each timed separately.
  const int timeout = transfer.Request.StallSeconds * 1000;
  Check(transfer, WinHttpSetTimeouts(request, timeout, timeout, timeout, timeout));
  // The wait for the answer's head has a time of its own (90 s).
  SetNumber(request, WINHTTP_OPTION_RECEIVE_RESPONSE_TIMEOUT, static_cast<DWORD>(timeout));
  // The option's value is itself a pointer-sized number, so the address of this variable is
  // passed, not that of the Transfer.
  DWORD_PTR context = reinterpret_cast<DWORD_PTR>(&transfer);
  WinHttpSetOption(request, WINHTTP_OPTION_CONTEXT_VALUE, &context, sizeof context);
  WinHttpSetStatusCallback(request, OnStatus, WINHTTP_CALLBACK_FLAG_SECURE_FAILURE, 0);
  const auto addValidator = [&](std::string_view name, const std::string& value) {
    // A validator that is empty or refused is left out, and the request then goes without that
    // condition instead of failing.
    if (value.empty() || !IsHeaderValueSafe(value))
      return;
    const std::wstring header = Widen(std::string(name) + ": " + value);
    Check(transfer,
          WinHttpAddRequestHeaders(request, header.c_str(), static_cast<DWORD>(header.size()),
                                   WINHTTP_ADDREQ_FLAG_ADD));
  };
  addValidator("If-None-Match", transfer.Request.IfNoneMatch);
  addValidator("If-Modified-Since", transfer.Request.IfModifiedSince);
  return decompressing;
}

// A header of the answer, empty where it has none.
std::string Header(HINTERNET request, DWORD which) {
  // The first call has no buffer and is meant to fail, leaving the needed size in bytes,
  // terminator included. For "gzip" that is 10 bytes, or 5 wide characters.
  DWORD size = 0;
  WinHttpQueryHeaders(request, which, WINHTTP_HEADER_NAME_BY_INDEX, WINHTTP_NO_OUTPUT_BUFFER, &size,
                      WINHTTP_NO_HEADER_INDEX);
  // Another error, such as that of a header not sent, gives an empty string. Callers cannot tell a
  // missing header from an empty one.
  if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || size == 0)
    return {};
  std::wstring value(size / sizeof(wchar_t), L'\0');
  if (!WinHttpQueryHeaders(request, which, WINHTTP_HEADER_NAME_BY_INDEX, value.data(), &size,
                           WINHTTP_NO_HEADER_INDEX)) {
    return {};
  }
  // On success size no longer counts the terminator: the 8 bytes of "gzip" cut the string from 5
  // characters to 4.
  value.resize(size / sizeof(wchar_t));
  return Narrow(value);
}

// Progress may be unset, and then nothing can cancel. When it returns false the exception unwinds
// through HttpGet, which closes the handles.
void Report(const Transfer& transfer, std::uint64_t received, std::uint64_t total) {
  if (transfer.Request.Progress && !transfer.Request.Progress(received, total))
    throw DownloadCancelled();
}

// The body to its end, held to the cap and to its declared length.
std::string ReadBody(HINTERNET request, const Transfer& transfer, bool decompressing) {
  const HttpRequest& wanted = transfer.Request;
  const std::string encoding = Header(request, WINHTTP_QUERY_CONTENT_ENCODING);
  // A server may compress without being asked. Without this test the packed bytes would be
  // returned as the file.
  if (!decompressing && !encoding.empty() && encoding != "identity") {
    throw HttpFailure(
        wanted.Url, "the answer is compressed (" + encoding + "), which WinHTTP here cannot undo");
  }
  const std::string lengthText = Header(request, WINHTTP_QUERY_CONTENT_LENGTH);
  // Decompressed, the body is longer than the length the server gave.
  const bool lengthHolds = !lengthText.empty() && encoding.empty();
  // Stays 0 when the server declares no length, so the test below passes and Progress receives a
  // total of 0.
  std::uint64_t length = 0;
  std::from_chars(lengthText.data(), lengthText.data() + lengthText.size(), length);
  // Spares the download when the declared length is already over the cap. The declaration may be
  // absent or count compressed bytes, so the loop holds the received body to the cap as well.
  if (length > wanted.MaxBytes)
    throw HttpFailure(wanted.Url, TooLargeCause(wanted.MaxBytes));
  HttpBody body(wanted.MaxBytes);
  char buffer[64 * 1024];
  for (;;) {
    // Called before each read, first with 0 bytes. The read that finds the end comes after a
    // report too, so the last report has the full size.
    Report(transfer, body.text().size(), length);
    DWORD got = 0;
    Check(transfer, WinHttpReadData(request, buffer, sizeof buffer, &got));
    // A successful read of 0 bytes marks the end of the body.
    if (got == 0)
      break;
    if (!body.append(buffer, got))
      throw HttpFailure(wanted.Url, TooLargeCause(wanted.MaxBytes));
  }
  // With 1000 bytes declared and 600 received, the answer is refused rather than returned as a
  // complete file. Without a declared length there is nothing to compare.
  if (lengthHolds && body.text().size() != length)
    throw HttpFailure(wanted.Url, kCutShortCause);
  return std::move(body.text());
}

}  // namespace

HttpResponse HttpGet(const HttpRequest& wanted) {
  // Declared before the handles and so destroyed after them, which keeps the context pointer given
  // to WinHTTP valid until the request is closed.
  Transfer transfer{wanted};
  // Refused openly, since the certificates would otherwise be ignored and the connection judged by
  // another store than the caller asked for.
  if (!wanted.TrustedCertificates.empty()) {
    throw HttpFailure(wanted.Url, "WinHTTP trusts only the system's certificate store");
  }
  // Done before a session is opened, so that a malformed address fails without touching the
  // network.
  const Address address = CrackAddress(transfer);
  const Internet session = OpenSession();
  Check(transfer, session != nullptr);
  const int timeout = wanted.StallSeconds * 1000;
  Check(transfer, WinHttpSetTimeouts(session.get(), timeout, timeout, timeout, timeout));
  // Only records the server and port; the connection itself is made when the request is sent.
  // Session, connection and request are closed in reverse order.
  const Internet connection(WinHttpConnect(session.get(), address.Host.c_str(), address.Port, 0));
  Check(transfer, connection != nullptr);
  const Internet request(WinHttpOpenRequest(connection.get(), L"GET", address.Path.c_str(), nullptr,
                                            WINHTTP_NO_REFERER, WINHTTP_DEFAULT_ACCEPT_TYPES,
                                            address.Secure ? WINHTTP_FLAG_SECURE : 0));
  Check(transfer, request != nullptr);
  // Must come before the send, since redirects, validators and the certificate callback concern
  // the exchange it starts.
  const bool decompressing = SetOptions(request.get(), transfer);
  Check(transfer, WinHttpSendRequest(request.get(), WINHTTP_NO_ADDITIONAL_HEADERS, 0,
                                     WINHTTP_NO_REQUEST_DATA, 0, 0, 0));
  // Waits for the head of the answer only; the body is fetched by ReadBody. Redirects have been
  // followed by then, so the status below is that of the final answer.
  Check(transfer, WinHttpReceiveResponse(request.get(), nullptr));

  // WINHTTP_QUERY_FLAG_NUMBER makes WinHTTP store the status as a DWORD instead of text.
  DWORD status = 0;
  DWORD size = sizeof status;
  Check(transfer,
        WinHttpQueryHeaders(request.get(), WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                            WINHTTP_HEADER_NAME_BY_INDEX, &status, &size, WINHTTP_NO_HEADER_INDEX));
  if (!IsAnswerTaken(static_cast<int>(status))) {
    throw HttpFailure(wanted.Url, StatusCause(static_cast<int>(status)));
  }
  HttpResponse response;
  response.Status = static_cast<int>(status);
  // For another accepted status Body stays empty, so a caller must look at Status before taking
  // Body as the file's contents.
  if (response.Status == 200)
    response.Body = ReadBody(request.get(), transfer, decompressing);
  // Either may be empty. A caller can send them back as IfNoneMatch and IfModifiedSince to ask
  // whether the file has changed.
  response.ETag = Header(request.get(), WINHTTP_QUERY_ETAG);
  response.LastModified = Header(request.get(), WINHTTP_QUERY_LAST_MODIFIED);
  return response;
}

}  // namespace orbilog
