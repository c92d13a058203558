// The download cache with a scripted fetch: what it keeps, what it asks
// with, and what it does when a download fails or brings no scan table.
#include <gtest/gtest.h>

#include "fake_fetch.h"
#include "import/download_cache.h"
#include "import/web_sources.h"
#include "test_support.h"

namespace orbilog {
namespace {

using testing::FakeFetch;
using testing::NotModified;
using testing::Ok;

const std::string kUrl = "https://example.org/xml/satellites.xml";
const std::string kLastModified = "Thu, 10 Dec 2026 06:00:00 GMT";

// One satellite with one transponder. The frequency, in kHz, is the only part that varies, so it
// tells which body was read.
std::string Xml(const char* frequency) {
  return std::string(
             "<satellites>\n<sat name=\"19.2E Astra\" flags=\"0\" position=\"192\">\n"
             "<transponder frequency=\"") +
         frequency + "\" symbol_rate=\"22000000\" polarization=\"0\"/>\n</sat>\n</satellites>\n";
}

// Each test gets an empty folder, a cache inside it and a server that gives the scripted answers
// in order. Download runs one whole import through all three, while Body and Description read the
// cache's two files straight from disk.
class DownloadCacheTest : public ::testing::Test {
 protected:
  orbilog::testing::ScratchDir dir;
  std::string today = "2026-12-10";
  // The clock reads today at each call, so a test moves the date by assigning to it. dir must stay
  // declared above cache, because members are initialized in declaration order and this
  // initializer uses it.
  DownloadCache cache{dir.file("downloads"), [this] { return today; }};
  FakeFetch server;

  // The frequency of the first transponder read, and the cache's warning.
  std::pair<std::int64_t, std::string> Download() {
    HttpRequest request;
    request.Url = kUrl;
    // An unusual value, so the first test can see that the caller's request settings reach the
    // fetch.
    request.StallSeconds = 7;
    ImportWarnings warnings;
    auto satellites = ReadScanDownload(request, cache, server.fetch(), warnings);
    EXPECT_EQ(satellites.size(), 1u);
    const std::string warning = warnings.empty() ? "" : warnings.front().message;
    // An empty result gives frequency 0, so the comparison in the test fails and no missing
    // element is read.
    return {satellites.empty() ? 0 : satellites[0].Transponders.at(0).FrequencyKhz, warning};
  }
  std::string Body() { return orbilog::testing::ReadFile(cache.bodyPath(kUrl)); }
  std::string Description() { return orbilog::testing::ReadFile(cache.descriptionPath(kUrl)); }
};

TEST_F(DownloadCacheTest, AFirstDownloadIsKeptWithItsAddressDateAndValidators) {
  // The quotes belong to the ETag: it is kept and sent back exactly as the server wrote it.
  server.answers = {Ok(Xml("11362000"), "\"v1\"", kLastModified)};
  EXPECT_EQ(Download(), std::make_pair(std::int64_t{11362000}, std::string()));
  ASSERT_EQ(server.asked.size(), 1u);
  // With no copy kept there is nothing to compare against, so the request must be unconditional.
  EXPECT_EQ(server.asked[0].IfNoneMatch, "");
  EXPECT_EQ(server.asked[0].IfModifiedSince, "");
  EXPECT_EQ(server.asked[0].StallSeconds, 7);
  EXPECT_EQ(Body(), Xml("11362000"));
  // The whole description file, one "key value" line for each item in this order.
  EXPECT_EQ(Description(), "address " + kUrl + "\ndate 2026-12-10\netag \"v1\"\nlast-modified " +
                               kLastModified + "\n");
  EXPECT_EQ(orbilog::testing::EntryCount(dir.file("downloads")), 2u) << "nothing left beside";
}

// A later download asks with what the server said of the kept copy.
TEST_F(DownloadCacheTest, ALaterDownloadAsksWithTheValidatorsAndA304KeepsTheCopy) {
  // The server's second answer, then the frequency read after it and the ETag kept. A 304 brings
  // no body, so the first copy is read and "v1" stays; a new body replaces both.
  const struct {
    HttpResponse second;
    std::int64_t read;
    std::string etag;
  } cases[] = {
      {NotModified(), 11362000, "\"v1\""},
      {Ok(Xml("11464000"), "\"v2\""), 11464000, "\"v2\""},
  };
  for (const auto& c : cases) {
    // Without this the second case would find the first one's copy, and its first request would
    // already carry validators.
    std::filesystem::remove_all(dir.file("downloads"));
    today = "2026-12-10";
    server.asked.clear();
    server.answers = {Ok(Xml("11362000"), "\"v1\"", kLastModified), c.second};
    Download();
    today = "2026-12-17";
    EXPECT_EQ(Download(), std::make_pair(c.read, std::string()));
    ASSERT_EQ(server.asked.size(), 2u);
    EXPECT_EQ(server.asked[1].IfNoneMatch, "\"v1\"");
    EXPECT_EQ(server.asked[1].IfModifiedSince, kLastModified);
    EXPECT_EQ(Body(), c.second.Status == 304 ? Xml("11362000") : c.second.Body);
    // The date moves in both cases. After a 304 the bytes are the same, but the server has just
    // confirmed them, so a later fallback should count their age from this day.
    EXPECT_EQ(cache.kept(kUrl)->Date, "2026-12-17") << "the copy is current as of today";
    EXPECT_EQ(cache.kept(kUrl)->ETag, c.etag);
  }
}

TEST_F(DownloadCacheTest, AFailedDownloadUsesTheKeptCopyAndSaysHowOldItIs) {
  // A plain string among the answers makes the fetch fail with that text, so the first download
  // fills the cache and the second fails.
  server.answers = {Ok(Xml("11362000"), "\"v1\""), "https://example.org/...: connection refused"};
  Download();
  today = "2026-12-18";
  // The old data is returned with a warning, not an exception, and the warning names the copy's
  // date, not today's.
  EXPECT_EQ(Download(),
            std::make_pair(std::int64_t{11362000},
                           std::string("using the copy of 2026-12-10; the download failed: "
                                       "https://example.org/...: connection refused")));
  EXPECT_EQ(cache.kept(kUrl)->Date, "2026-12-10") << "a failure confirms nothing";
}

TEST_F(DownloadCacheTest, AFailedDownloadWithoutACopyIsTheError) {
  // With no copy to fall back on, the fetch's own message must come out unchanged.
  server.answers = {"https://example.org/...: HTTP status 404"};
  HttpRequest request;
  request.Url = kUrl;
  ImportWarnings warnings;
  try {
    ReadScanDownload(request, cache, server.fetch(), warnings);
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "https://example.org/...: HTTP status 404");
  }
  // The failed download must not create the cache folder either.
  EXPECT_FALSE(std::filesystem::exists(dir.file("downloads")));
}

// A captive portal's page, an empty answer: refused, naming the address,
// and the copy stays as it was, description and all.
TEST_F(DownloadCacheTest, ABodyThatIsNoScanTableIsRefusedAndTheCopyStaysWhole) {
  // All of these arrive as successful answers, so only reading the body can show that they are
  // wrong. The third is an error text sent as a body, unlike the failed fetch above.
  for (const char* body :
       {"<html><body>Sign in to the hotel's network</body></html>", "", "404: Not Found"}) {
    server.asked.clear();
    // The refused answer has its own ETag. If "v2" were stored beside the old body, the next
    // request could get a 304 for a page the cache never kept.
    server.answers = {Ok(Xml("11362000"), "\"v1\""), Ok(body, "\"v2\"")};
    // From the second round on, a copy from the round before is still there; this download stores
    // the same body and "v1" again.
    Download();
    const std::string description = Description();
    HttpRequest request;
    request.Url = kUrl;
    ImportWarnings warnings;
    try {
      ReadScanDownload(request, cache, server.fetch(), warnings);
      ADD_FAILURE() << "taken: " << body;
    } catch (const Error& e) {
      EXPECT_EQ(std::string(e.what()), kUrl + ": not a DVB-S scan table or satellites.xml");
    }
    EXPECT_EQ(Body(), Xml("11362000")) << body;
    EXPECT_EQ(Description(), description) << body;
    // Still the body and its description only, so the refused page left no file of its own.
    EXPECT_EQ(orbilog::testing::EntryCount(dir.file("downloads")), 2u);
  }
}

// A cache that cannot be written (here a file stands where its folder
// would) costs the next run its copy, not this run its data.
TEST_F(DownloadCacheTest, ADownloadThatCannotBeKeptIsStillUsed) {
  orbilog::testing::WriteFile(dir.file("downloads"), "");
  server.answers = {Ok(Xml("11362000"), "\"v1\"")};
  // The data is returned as usual, and the failed write shows only in the warning.
  const auto [frequency, warning] = Download();
  EXPECT_EQ(frequency, 11362000);
  // rfind with position 0 tests for a prefix. The rest of the message is left open because it
  // depends on the failure.
  EXPECT_EQ(warning.rfind("not kept for later: ", 0), 0u) << warning;
  EXPECT_FALSE(cache.kept(kUrl));
}

TEST(WebSources, TheSettingsFileNamesTheSources) {
  // Covers a comment, both line endings, an empty line, an address without a name but with blanks
  // around it, a scheme in capitals, and a last line without a newline.
  const std::string text =
      "# mine\r\n"
      "openpli https://example.org/a/satellites.xml\r\n"
      "\n"
      "   http://example.net/satellites.xml   \n"
      "HTTPS://EXAMPLE.COM/S.XML";
  const std::vector<WebSource> read = ParseWebSources(text, "sources.txt");
  ASSERT_EQ(read.size(), 3u);
  EXPECT_EQ(read[0].Name, "openpli");
  EXPECT_EQ(read[0].Address, "https://example.org/a/satellites.xml");
  EXPECT_EQ(read[1].Name, "");
  EXPECT_EQ(read[1].Address, "http://example.net/satellites.xml");
  EXPECT_EQ(read[2].Address, "HTTPS://EXAMPLE.COM/S.XML");
  // A name without an address, a name of two words, and a scheme other than http or https.
  for (const char* bad : {"openpli", "a b https://example.org/x", "mine ftp://example.org/x"}) {
    try {
      // The comment line ahead puts the bad line second, so the "sources.txt:2" expected below
      // shows that skipped lines are counted.
      ParseWebSources(std::string("# first\n") + bad + "\n", "sources.txt");
      ADD_FAILURE() << bad;
    } catch (const Error& e) {
      EXPECT_EQ(std::string(e.what()),
                "sources.txt:2: not a source: give a name and an http:// or https:// address, "
                "or the address alone")
          << bad;
    }
  }
}

TEST(WebSources, TheSettingsFileTakesThePlaceOfTheDefaults) {
  orbilog::testing::ScratchDir dir;
  const std::string path = dir.file("sources.txt");
  // The file does not exist yet, which means the defaults and is no error.
  const std::vector<WebSource> defaults = CurrentWebSources(path);
  ASSERT_EQ(defaults.size(), 2u);
  EXPECT_EQ(defaults[0].Address,
            "https://raw.githubusercontent.com/OpenPLi/tuxbox-xml/master/xml/satellites.xml");
  EXPECT_EQ(defaults[1].Address,
            "https://raw.githubusercontent.com/oe-alliance/oe-alliance-tuxbox-common/master/src/"
            "satellites.xml");
  orbilog::testing::WriteFile(path, "mine https://example.org/satellites.xml\n");
  const std::vector<WebSource> own = CurrentWebSources(path);
  // One source, not three: the file replaces the defaults and is not added to them.
  ASSERT_EQ(own.size(), 1u);
  EXPECT_EQ(own[0].Address, "https://example.org/satellites.xml");
}

// What the window's editor of addresses starts from and writes: the
// defaults as a file would hold them, saved into a folder not yet made,
// and a text the reader refuses saved nowhere.
TEST(WebSources, TheEditedTextIsSavedOnlyWhereItReadsBack) {
  orbilog::testing::ScratchDir dir;
  const std::string path = dir.file("config/orbilog/sources.txt");
  const std::string defaults = WebSourcesText(path);
  // The default text goes through the same parser as a user's file, so what the editor first shows
  // can be saved unchanged.
  const std::vector<WebSource> read = ParseWebSources(defaults, path);
  ASSERT_EQ(read.size(), DefaultWebSources().size());
  for (std::size_t i = 0; i < read.size(); ++i) {
    EXPECT_EQ(read[i].Name, DefaultWebSources()[i].Name);
    EXPECT_EQ(read[i].Address, DefaultWebSources()[i].Address);
  }

  // Neither config nor config/orbilog exists, so saving has to create both. The text is stored as
  // given.
  SaveWebSources(path, "club https://example.org/club.xml\n");
  EXPECT_EQ(orbilog::testing::ReadFile(path), "club https://example.org/club.xml\n");
  EXPECT_EQ(WebSourcesText(path), "club https://example.org/club.xml\n");
  // A name alone does not parse, and the text must be refused before the file is touched.
  EXPECT_THROW(SaveWebSources(path, "club\n"), Error);
  EXPECT_EQ(orbilog::testing::ReadFile(path), "club https://example.org/club.xml\n")
      << "a refused text leaves the file as it was";
}

}  // namespace
}  // namespace orbilog
