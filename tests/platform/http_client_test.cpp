// The HTTP client against a server of the test's own on 127.0.0.1, which
// answers each path with bytes written out here.
#include "platform/http_client.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "platform/error.h"
#include "platform/host_system.h"
#include "platform/http_failure_of.h"
#include "platform/loopback_server.h"

namespace orbilog {
namespace {

using test::Answer;
using test::LoopbackServer;
using test::Reply;

// Computes the CRC-32 of a gzip trailer bit by bit, without a table: the register starts as all
// ones, takes each byte at its low end and is inverted on return. An empty string gives 0.
std::uint32_t Crc32(const std::string& bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char c : bytes) {
    // Without the cast, a byte above 0x7F would be sign-extended where char is signed and would
    // flip the upper 24 bits too.
    crc ^= static_cast<unsigned char>(c);
    // The subtraction yields all ones when the low bit is set and zero otherwise, so the
    // polynomial is mixed in only for a set bit, without a branch.
    for (int bit = 0; bit < 8; ++bit)
      crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Lowest byte first, as gzip and deflate store numbers: 27 in two bytes becomes 1B 00. Higher
// bytes that do not fit are dropped, and bytes may be at most 4, the width of value.
void AppendLittleEndian(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i)
    out += static_cast<char>((value >> (8 * i)) & 0xFFu);
}

// text as gzip writes it with one stored (uncompressed) deflate block:
// what any gzip reader must undo, made without a compressor.
std::string Gzipped(const std::string& text) {
  // The length is given because the header holds NULs; built from the pointer alone, the string
  // would end after three bytes.
  std::string out("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\xff", 10);
  out += '\x01';  // the last block, stored
  const auto size = static_cast<std::uint32_t>(text.size());
  // A stored block gives its length and then the complement of it, which a reader checks. For the
  // 27 bytes of kTable that is 1B 00 E4 FF. Two bytes limit text to 65535.
  AppendLittleEndian(out, size, 2);
  AppendLittleEndian(out, ~size & 0xFFFFu, 2);
  out += text;
  // The trailer describes the text as it was before packing: its checksum first, then its size.
  AppendLittleEndian(out, Crc32(text), 4);
  AppendLittleEndian(out, size, 4);
  return out;
}

// The reply is captured by value, so the route still has it after this call returns, and it gives
// the same reply whatever the request says.
LoopbackServer::Route Fixed(Reply reply) {
  return [reply](const std::string&) { return reply; };
}

Reply Then(Reply reply, Reply::After after) {
  reply.Then = after;
  return reply;
}

constexpr const char* kETag = "\"v1\"";
constexpr const char* kLastModified = "Thu, 10 Dec 2026 08:00:00 GMT";

// 200 with the validators, or 304 to a request that carries both.
Reply Cached(const std::string& request) {
  // A request with only one validator, or with a changed one, falls through to the 200, so a
  // client that drops either fails the test.
  if (request.find(std::string("If-None-Match: ") + kETag) != std::string::npos &&
      request.find(std::string("If-Modified-Since: ") + kLastModified) != std::string::npos) {
    return Answer("304 Not Modified", std::string("ETag: ") + kETag + "\r\n", "", false);
  }
  return Answer("200 OK",
                std::string("ETag: ") + kETag + "\r\nLast-Modified: " + kLastModified + "\r\n",
                "<satellites/>");
}

const std::string kTable = "<satellites>\n</satellites>\n";

// gzip to a client that asks for it, as a server does.
Reply GzipWhereAsked(const std::string& request) {
  // Only the header's name is looked for; which codings the client lists makes no difference here.
  if (request.find("Accept-Encoding: ") == std::string::npos)
    return Answer("200 OK", "", kTable);
  return Answer("200 OK", "Content-Encoding: gzip\r\n", Gzipped(kTable));
}

// Following /moved takes two redirects, to /found and then /plain, while /circle leads back to
// itself. The body of /cut has 10 of the 100 bytes it announces.
std::map<std::string, LoopbackServer::Route> Routes() {
  return {
      {"/plain", Fixed(Answer("200 OK", "", kTable))},
      {"/no-length", Fixed(Answer("200 OK", "", kTable, false))},
      {"/gzip", GzipWhereAsked},
      {"/gzip-unasked", Fixed(Answer("200 OK", "Content-Encoding: gzip\r\n", Gzipped(kTable)))},
      {"/moved", Fixed(Answer("301 Moved Permanently", "Location: /found\r\n", ""))},
      {"/found", Fixed(Answer("302 Found", "Location: /plain\r\n", ""))},
      {"/circle", Fixed(Answer("302 Found", "Location: /circle\r\n", ""))},
      {"/cached", Cached},
      {"/missing", Fixed(Answer("404 Not Found", "", "not here"))},
      {"/broken", Fixed(Answer("500 Internal Server Error", "", "oops"))},
      {"/cut", Fixed(Answer("200 OK", "Content-Length: 100\r\n", "only ten b", false))},
      {"/stall", Fixed(Then(Answer("200 OK", "Content-Length: 100\r\n", "<sat", false),
                            Reply::After::Stall))},
      {"/silent", Fixed(Reply{"", "", Reply::After::Stall})},
      {"/endless",
       Fixed(Then(Answer("200 OK", "", std::string(4096, 'x'), false), Reply::After::Repeat))},
      {"/declared-large",
       Fixed(Then(Answer("200 OK", "Content-Length: 5000\r\n", "", false), Reply::After::Stall))},
  };
}

// googletest makes a new fixture for each test, so the server's requests() holds that test's
// requests alone and at(0) is its first.
class HttpClientTest : public ::testing::Test {
 protected:
  // The environment belongs to the whole process. The proxy test below removes no_proxy, and this
  // sets it again before the next test.
  void SetUp() override {
    // Whatever proxy the machine has, the loopback server is asked itself.
#ifndef _WIN32
    setenv("no_proxy", "127.0.0.1", 1);
#endif
  }

  HttpRequest Request(const std::string& path) const {
    HttpRequest request;
    request.Url = server_.url(path);
    request.StallSeconds = 5;
    return request;
  }

  LoopbackServer server_{Routes()};
};

struct BodyCase {
  const char* Name;
  const char* Path;
};

// Named in the test's list by its name rather than its bytes.
void PrintTo(const BodyCase& c, std::ostream* out) {
  *out << c.Name;
}

class HttpBodyTest : public HttpClientTest, public ::testing::WithParamInterface<BodyCase> {};

// For the redirected case the status must be that of the last answer, not the 301 or 302 on the
// way.
TEST_P(HttpBodyTest, ArrivesWhole) {
  const HttpResponse response = HttpGet(Request(GetParam().Path));
  EXPECT_EQ(response.Status, 200);
  EXPECT_EQ(response.Body, kTable);
}

// The lambda makes Name the end of the test's name, so names must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Answers, HttpBodyTest,
                         ::testing::Values(BodyCase{"with_length", "/plain"},
                                           BodyCase{"without_length", "/no-length"},
                                           BodyCase{"gzip", "/gzip"},
                                           BodyCase{"after_two_redirects", "/moved"}),
                         [](const auto& param) { return std::string(param.param.Name); });

TEST_F(HttpClientTest, AsksForGzip) {
  if (RunningUnderWine())
    GTEST_SKIP() << "wine's WinHTTP cannot undo gzip, so it asks for none";
  HttpGet(Request("/gzip"));
  EXPECT_NE(server_.requests().at(0).find("Accept-Encoding: "), std::string::npos);
}

// A server that sends gzip unasked: undone where the client can, refused
// where it cannot, never passed on as it came.
TEST_F(HttpClientTest, GzipUnaskedIsUndoneOrRefused) {
  const HttpRequest request = Request("/gzip-unasked");
  if (RunningUnderWine()) {
    EXPECT_EQ(test::FailureOf(request),
              request.Url + ": the answer is compressed (gzip), which WinHTTP here cannot undo");
  } else {
    EXPECT_EQ(HttpGet(request).Body, kTable);
  }
}

TEST_F(HttpClientTest, SecondRequestWithTheValidatorsIsNotModified) {
  const HttpResponse first = HttpGet(Request("/cached"));
  EXPECT_EQ(first.Status, 200);
  EXPECT_EQ(first.ETag, kETag);
  EXPECT_EQ(first.LastModified, kLastModified);

  HttpRequest again = Request("/cached");
  // The values go back exactly as received, the quotes of the ETag included, since Cached compares
  // them as text.
  again.IfNoneMatch = first.ETag;
  again.IfModifiedSince = first.LastModified;
  const HttpResponse second = HttpGet(again);
  EXPECT_EQ(second.Status, 304);
  EXPECT_EQ(second.Body, "");
  EXPECT_EQ(second.ETag, kETag);
}

TEST_F(HttpClientTest, ValidatorWithALineBreakIsNotSent) {
  HttpRequest request = Request("/cached");
  // A line break inside the value would end this header and make the rest a header of its own.
  request.IfNoneMatch = "\"v1\"\r\nX-Injected: 1";
  HttpGet(request);
  EXPECT_EQ(server_.requests().at(0).find("X-Injected"), std::string::npos);
}

struct FailureCase {
  const char* Name;
  const char* Path;
  std::uint64_t MaxBytes;
  // What follows the address and ": " in the message.
  const char* Cause;
};

void PrintTo(const FailureCase& c, std::ostream* out) {
  *out << c.Name;
}

class HttpFailureTest : public HttpClientTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(HttpFailureTest, NamesTheAddressAndTheCause) {
  HttpRequest request = Request(GetParam().Path);
  // Keeps the silent and stalled cases short, and is the "1 s" in their expected messages.
  request.StallSeconds = 1;
  request.MaxBytes = GetParam().MaxBytes;
  // FailureOf returns "no error" for a download that succeeds, so an unexpected success fails here
  // as well.
  EXPECT_EQ(test::FailureOf(request), request.Url + ": " + GetParam().Cause);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, HttpFailureTest,
    ::testing::Values(
        FailureCase{"not_found", "/missing", 1000, "HTTP status 404"},
        FailureCase{"server_error", "/broken", 1000, "HTTP status 500"},
        FailureCase{"redirects_without_end", "/circle", 1000, "more than 5 redirects"},
        FailureCase{"cut_short", "/cut", 1000, "the answer was cut short"},
        FailureCase{"silent", "/silent", 1000, "the server sent nothing for 1 s"},
        FailureCase{"stalled", "/stall", 1000, "the server sent nothing for 1 s"},
        FailureCase{"endless", "/endless", 100000, "the answer is larger than 100000 bytes"},
        // Known too large before a byte of the body: it fails at once rather
        // than waiting for the stall.
        FailureCase{"declared_too_large", "/declared-large", 1000,
                    "the answer is larger than 1000 bytes"}),
    [](const auto& param) { return std::string(param.param.Name); });

TEST_F(HttpClientTest, RefusedPortSaysSo) {
  HttpRequest request;
  request.Url = "http://127.0.0.1:" + std::to_string(test::UnusedPort()) + "/satellites.xml";
#ifdef _WIN32
  // WinHTTP does not tell a refusal from other failures to connect.
  const std::string cause = "could not connect: no connection could be made to the server";
#else
  const std::string cause = "could not connect: Connection refused";
#endif
  EXPECT_EQ(test::FailureOf(request), request.Url + ": " + cause);
}

TEST_F(HttpClientTest, ProgressReachesTheWholeBody) {
  HttpRequest request = Request("/plain");
  std::uint64_t lastReceived = 0;
  std::uint64_t lastTotal = 0;
  // Returning true lets the download go on. Only the last report is kept, because the number of
  // calls depends on how the body arrives; it must show 27 of 27 bytes.
  request.Progress = [&](std::uint64_t received, std::uint64_t total) {
    lastReceived = received;
    lastTotal = total;
    return true;
  };
  HttpGet(request);
  EXPECT_EQ(lastReceived, kTable.size());
  EXPECT_EQ(lastTotal, kTable.size());
}

TEST_F(HttpClientTest, ProgressCancelsMidway) {
  HttpRequest request = Request("/endless");
  // Returns false at the first report of 20000 bytes or more, which must surface as
  // DownloadCancelled.
  request.Progress = [](std::uint64_t received, std::uint64_t) { return received < 20000; };
  EXPECT_THROW(HttpGet(request), DownloadCancelled);
}

// The scheme must stand at the very start and be followed by "://"; one slash, a longer scheme or
// a leading "./" makes it no address.
TEST(WebAddressTest, IsHttpOrHttpsInAnyCase) {
  const struct {
    const char* Text;
    bool IsAddress;
  } cases[] = {
      {"http://127.0.0.1/satellites.xml", true},
      {"HTTPS://example.org/x.xml", true},
      {"Http://x", true},
      {"ftp://example.org/x.xml", false},
      {"https:/x", false},
      {"httpx://x", false},
      {"satellites.xml", false},
      {"./http://x", false},
      {"", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsWebAddress(c.Text), c.IsAddress) << c.Text;
}

#ifndef _WIN32
// libcurl takes the proxy from the environment: the request goes to the
// proxy (here the loopback server) in its absolute form.
TEST_F(HttpClientTest, GoesThroughTheProxyOfTheEnvironment) {
  setenv("http_proxy", server_.url("").c_str(), 1);
  unsetenv("no_proxy");
  unsetenv("NO_PROXY");
  HttpRequest request;
  // Nothing listens on this port, so the body can only come by way of the proxy.
  request.Url = "http://127.0.0.1:" + std::to_string(test::UnusedPort()) + "/plain";
  request.StallSeconds = 5;
  const HttpResponse response = HttpGet(request);
  // Cleared before the checks, so that later tests do not inherit this proxy.
  unsetenv("http_proxy");
  EXPECT_EQ(response.Body, kTable);
  // rfind with position 0 matches only at the start, so a result of 0 means the request begins
  // with this line.
  EXPECT_EQ(server_.requests().at(0).rfind("GET " + request.Url + " HTTP/1.1", 0), 0u);
}
#endif

}  // namespace
}  // namespace orbilog
