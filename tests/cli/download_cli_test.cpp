// update and import with web addresses among their sources, downloaded
// through a scripted fetch into a cache in the scratch folder, and once
// with the program's own client from a server the test starts on
// 127.0.0.1.
#include <filesystem>
#include <map>
#include <memory>

#include "cli/downloads.h"
#include "cli_fixture.h"
#include "import/fake_fetch.h"
#include "import/web_sources.h"
#include "platform/loopback_server.h"

namespace orbilog::cli {
namespace {

using orbilog::testing::FakeFetch;
using orbilog::testing::Ok;

// The list the updates start from, with transponders 11362 and 12000. Tests also compare the file
// with this text afterwards, to tell whether a command wrote to it.
const std::string kList =
    "RX2135S\r\n"
    "Astra\t9751\t10601\t19.2E\t1\t2\t3\t4\t5\t6\r\n"
    "\t11362\t22000\tH\r\n\t12000\t27500\tV\r\n\r\n";

// 11362 stays, 11597 comes in circular (a warning), 12000 goes.
const std::string kXml =
    "<satellites>\n<sat name=\"19.2E Astra\" flags=\"0\" position=\"192\">\n"
    "<transponder frequency=\"11362000\" symbol_rate=\"22000000\" polarization=\"0\"/>\n"
    "<transponder frequency=\"11597000\" symbol_rate=\"22000000\" polarization=\"2\"/>\n"
    "</sat>\n</satellites>\n";
// The text holds one transponder but neither a satellite name nor a position. LEFT leads to the
// same circular polarization warning as the 2 in kXml, so one check serves both formats.
const std::string kTable =
    "[CHANNEL]\n\tDELIVERY_SYSTEM = DVBS2\n\tFREQUENCY = 11597000\n\tPOLARIZATION = LEFT\n"
    "\tSYMBOL_RATE = 22000000\n";

// The scripted fetch answers for this address, so no test reaches out to it.
const std::string kUrl = "https://example.org/xml/satellites.xml";

// Puts to in place of each from. The search goes on behind the inserted text, so a to that
// contains from is not replaced again. An empty from would match without end, so it must not be
// passed.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at))
    text.replace(at, from.size(), to), at += to.size();
  return text;
}

// Runs commands with the scripted fetch in place of the network. Members are initialized in the
// order they are declared, so server must stay above web, which takes its fetch from it. The cache
// and the source list lie in the scratch folder, which keeps the user's own out of the tests.
class DownloadCliTest : public CliTest {
 protected:
  FakeFetch server;
  std::string today = "2026-12-10";
  // The function reads today through this when it is called, so a test can move the day on between
  // two commands by assigning the member.
  WebAccess web{server.fetch(), dir.file("cache"), dir.file("sources.txt"),
                [this] { return today; }};
  std::string list = Put("dish.obw", kList);

  // Both streams are emptied first, so a test sees the output of the last command alone. The
  // requests in server.asked are not cleared and add up over commands.
  int RunWeb(Args args) {
    out.str("");
    err.str("");
    return RunCli(std::move(args), web, out, err);
  }
  // The addresses in the order they were requested, repeats included.
  std::vector<std::string> Asked() const {
    std::vector<std::string> urls;
    for (const HttpRequest& request : server.asked)
      urls.push_back(request.Url);
    return urls;
  }
};

// The reader does not know where the bytes came from: the list, the report
// and the warnings are those of a file of the same name.
TEST_F(DownloadCliTest, AnAddressGivesByteForByteWhatAFileOfItsBytesGives) {
  // Each command ends in -o, because the loop appends the output path as its value.
  const struct {
    Args command;  // SOURCE stands for the file or the address
    std::string name, bytes;
  } cases[] = {
      {{"update", list, "--from", "SOURCE", "-o"}, "satellites.xml", kXml},
      {{"update", list, "--from", "SOURCE", "--add-new", "-o"}, "Hispasat-30.0W", kTable},
      {{"import", "--model", "RX4357S", "SOURCE", "-o"}, "satellites.xml", kXml},
  };
  for (const auto& c : cases) {
    const std::string file = Put(c.name, c.bytes);
    const std::string url = "https://example.org/tables/" + c.name;
    server.answers = {Ok(c.bytes)};
    std::string lists[2], reports[2], warnings[2];
    // The first pass reads the local file, the second the address. Both write to the same output
    // path, so the list is read back before the next pass overwrites it.
    for (int viaWeb = 0; viaWeb < 2; ++viaWeb) {
      Args args = c.command;
      for (std::string& arg : args)
        arg = arg == "SOURCE" ? (viaWeb ? url : file) : arg;
      args.push_back(dir.file("out.obw"));
      ASSERT_EQ(RunWeb(args), 0) << err.str();
      lists[viaWeb] = orbilog::testing::ReadFile(dir.file("out.obw"));
      reports[viaWeb] = out.str();
      // Warnings begin with the source they are about. Putting the file's path in place of the
      // address leaves any other difference to show up.
      warnings[viaWeb] = Replaced(err.str(), url, file);
    }
    EXPECT_EQ(lists[1], lists[0]) << c.name;
    EXPECT_EQ(reports[1], reports[0]);
    EXPECT_EQ(warnings[1], warnings[0]);
    EXPECT_NE(warnings[0].find("circular polarization L taken as H"), std::string::npos);
    EXPECT_EQ(Asked().back(), url);
  }
}

TEST_F(DownloadCliTest, CurrentMeansEveryAddressOfTheUsersList) {
  server.answers = {Ok(kXml)};
  ASSERT_EQ(RunWeb({"update", list, "--from", "current", "--dry-run"}), 0) << err.str();
  std::vector<std::string> defaults;
  for (const WebSource& source : DefaultWebSources())
    defaults.push_back(source.Address);
  // One request for each default source, in the order of the defaults.
  EXPECT_EQ(Asked(), defaults);
  // Both hold 19.2E: merged as two files of those bytes would be.
  EXPECT_EQ(out.str().substr(0, out.str().find('\n')),
            "19.2E Astra: 1 kept, 0 changed, 1 added, 1 removed");

  // The first line gives a name before the address, the second an address alone; both forms are
  // taken. With this file in place its addresses are asked instead of the defaults.
  Put("sources.txt", "mine https://example.org/a.xml\nhttps://example.org/b.xml\n");
  // Without this the requests of the first command would still be in the comparison below.
  server.asked.clear();
  ASSERT_EQ(RunWeb({"import", "--model", "RX2135S", "current", "-o", dir.file("new.obw")}), 0)
      << err.str();
  EXPECT_EQ(Asked(),
            (std::vector<std::string>{"https://example.org/a.xml", "https://example.org/b.xml"}));
}

TEST_F(DownloadCliTest, AFailedDownloadTakesTheKeptCopyAndSaysSo) {
  // The quoted text is the validator the server gives with the bytes. Even a dry run, which writes
  // no list, keeps the downloaded copy, and the second command relies on that.
  server.answers = {Ok(kXml, "\"v1\"")};
  ASSERT_EQ(RunWeb({"update", list, "--from", kUrl, "--dry-run"}), 0) << err.str();
  // The day moves on before the second command, so the warning shows whether it names the day the
  // copy was downloaded or the current one.
  today = "2026-12-18";
  // An answer that is a plain string stands for a failed fetch, with the string as its message.
  server.answers = {kUrl + ": connection refused"};
  EXPECT_EQ(RunWeb({"update", list, "--from", kUrl, "-o", list}), 0) << err.str();
  EXPECT_NE(err.str().find(kUrl + ": warning: using the copy of 2026-12-10; the download failed: "
                                  "connection refused\n"),
            std::string::npos)
      << err.str();
  EXPECT_NE(orbilog::testing::ReadFile(list), kList) << "the update went on";
  // The kept validator went out with the request that failed, so an unchanged file could have been
  // confirmed without sending it again.
  EXPECT_EQ(server.asked.back().IfNoneMatch, "\"v1\"");
}

TEST_F(DownloadCliTest, ADownloadThatFailsWithoutACopyOrIsNoScanTableChangesNothing) {
  // The first case fails in the fetch. In the second the fetch succeeds but brings a web page, as
  // a sign-in portal would, and the reader turns it down.
  const struct {
    FakeFetch::Answer answer;
    std::string says;
  } cases[] = {
      {kUrl + ": connection refused", kUrl + ": connection refused\n"},
      {Ok("<html>Sign in</html>"), kUrl + ": not a DVB-S scan table or satellites.xml\n"},
  };
  for (const auto& c : cases) {
    server.answers = {c.answer};
    // Both commands name the existing list as their output, so a write made before the failure
    // would show as a change to it.
    for (Args args : {Args{"update", list, "--from", kUrl, "-o", list},
                      Args{"import", "--model", "RX2135S", kUrl, "-o", list}}) {
      EXPECT_EQ(RunWeb(args), 1) << c.says;
      EXPECT_EQ(err.str(), c.says);
      EXPECT_EQ(out.str(), "");
      EXPECT_EQ(orbilog::testing::ReadFile(list), kList);
      // The page that arrived must not be stored either, or a later failed download would fall
      // back on it.
      EXPECT_FALSE(std::filesystem::exists(dir.file("cache"))) << "nothing kept";
    }
  }
}

TEST_F(DownloadCliTest, TimeoutIsHowLongADownloadMayStall) {
  server.answers = {Ok(kXml)};
  // Without the option a download may stall for 30 seconds. The value given reaches the request
  // unchanged, for update and import alike.
  const struct {
    Args options;
    int stall;
  } cases[] = {{{}, 30}, {{"--timeout", "5"}, 5}};
  for (const auto& c : cases) {
    for (Args args : {Args{"update", list, "--from", kUrl, "--dry-run"},
                      Args{"import", "--model", "RX2135S", kUrl, "-o", dir.file("new.obw")}}) {
      args.insert(args.end(), c.options.begin(), c.options.end());
      ASSERT_EQ(RunWeb(args), 0) << err.str();
      EXPECT_EQ(server.asked.back().StallSeconds, c.stall);
      EXPECT_EQ(server.asked.back().MaxBytes, kMaxSourceBytes) << "as a file is held to";
    }
  }
  // Zero is refused as a usage error, with exit code 2 rather than the 1 of a failed download.
  EXPECT_EQ(RunWeb({"update", list, "--from", kUrl, "--dry-run", "--timeout", "0"}), 2);
}

// The program's own fetch, through the seam the command line uses, to an
// address where nothing listens.
TEST_F(DownloadCliTest, TheProgramsOwnFetchTellsOfTheAddressItCouldNotReach) {
  const std::string refused = "http://127.0.0.1:1/satellites.xml";
  // Built here rather than taken from the fixture, whose web member would answer from the script.
  // RunCli is called directly for the same reason.
  const WebAccess own{WebFetch(), dir.file("cache"), dir.file("sources.txt")};
  EXPECT_EQ(RunCli({"update", list, "--from", refused, "-o", list}, own, out, err), 1);
  EXPECT_NE(err.str().find(refused), std::string::npos) << err.str();
  EXPECT_EQ(err.str().find("Cannot open file"), std::string::npos) << "taken for a file";
  EXPECT_EQ(orbilog::testing::ReadFile(list), kList);
  EXPECT_FALSE(std::filesystem::exists(dir.file("cache")));
}

// The program's own client, from a server on 127.0.0.1: the same list as
// a file of the same bytes gives, the server asked again with its
// validator, and the kept copy used once the server is gone.
constexpr const char kETag[] = "\"x1\"";

// The server is held by pointer so that a test can shut it down halfway. The address is copied
// into a string while the server runs and stays usable after that.
class LoopbackDownloadTest : public CliTest {
 protected:
  std::unique_ptr<orbilog::test::LoopbackServer> server =
      std::make_unique<orbilog::test::LoopbackServer>(
          std::map<std::string, orbilog::test::LoopbackServer::Route>{
              {"/satellites.xml", [](const std::string& asked) {
                 // A request carrying the validator gets a 304 without a body, so the program must
                 // take the bytes from its cache. Any other request gets the full file.
                 if (asked.find(std::string("If-None-Match: ") + kETag) != std::string::npos)
                   return orbilog::test::Answer("304 Not Modified",
                                                std::string("ETag: ") + kETag + "\r\n", "", false);
                 return orbilog::test::Answer("200 OK", std::string("ETag: ") + kETag + "\r\n",
                                              kXml);
               }}});
  std::string url = server->url("/satellites.xml");
  WebAccess web{WebFetch(), dir.file("cache"), dir.file("sources.txt")};

  // The list an update of kList from source writes, and what it said.
  std::string update(const std::string& source, const std::string& name) {
    // Each update starts from a fresh kList under a name of its own, so no result feeds into the
    // next.
    const std::string list = Put(name, kList);
    out.str("");
    err.str("");
    EXPECT_EQ(RunCli({"update", list, "--from", source, "-o", list}, web, out, err), 0)
        << err.str();
    return orbilog::testing::ReadFile(list);
  }
};

TEST_F(LoopbackDownloadTest, AnAddressUpdatesAsAFileOfItsBytesDoesAndIsAskedAgainWithItsETag) {
  const std::string fromFile = update(Put("satellites.xml", kXml), "file.obw");
  const std::string fileReport = out.str();
  // If the update changed nothing, the comparisons below would hold even for a download that was
  // ignored.
  ASSERT_NE(fromFile, kList) << "the update changes the list";

  EXPECT_EQ(update(url, "web.obw"), fromFile);
  EXPECT_EQ(out.str(), fileReport);
  EXPECT_EQ(update(url, "again.obw"), fromFile) << "304: the kept copy";
  const std::vector<std::string> requests = server->requests();
  // The two updates from the address made one request each, and the one from the file made none.
  // The second must carry the validator from the first answer.
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_NE(requests[1].find(std::string("If-None-Match: ") + kETag), std::string::npos)
      << requests[1];

  // Destroying the server makes the next download fail, which leaves the kept copy as the source.
  // The list comes out the same, with a warning that a copy was used.
  server.reset();
  EXPECT_EQ(update(url, "offline.obw"), fromFile);
  EXPECT_NE(err.str().find(url + ": warning: using the copy of "), std::string::npos) << err.str();
}

}  // namespace
}  // namespace orbilog::cli
