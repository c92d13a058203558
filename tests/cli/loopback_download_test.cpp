// update from an address with the program's own client, against a server
// the test starts on 127.0.0.1: the same list as from a file of the same
// bytes, the server asked again with its validator, and the kept copy
// used once the server is gone.
#include <memory>

#include "cli/downloads.h"
#include "cli_fixture.h"
#include "platform/loopback_server.h"

namespace orbilog::cli {
namespace {

using orbilog::test::Answer;
using orbilog::test::LoopbackServer;

const std::string kList =
    "RX2135S\r\n"
    "Astra\t9751\t10601\t19.2E\t1\t2\t3\t4\t5\t6\r\n"
    "\t11362\t22000\tH\r\n\t12000\t27500\tV\r\n\r\n";
const std::string kXml =
    "<satellites>\n<sat name=\"19.2E Astra\" flags=\"0\" position=\"192\">\n"
    "<transponder frequency=\"11362000\" symbol_rate=\"22000000\" polarization=\"0\"/>\n"
    "<transponder frequency=\"11778000\" symbol_rate=\"27500000\" polarization=\"1\"/>\n"
    "</sat>\n</satellites>\n";
constexpr const char kETag[] = "\"x1\"";

class LoopbackDownloadTest : public CliTest {
 protected:
  std::unique_ptr<LoopbackServer> server =
      std::make_unique<LoopbackServer>(std::map<std::string, LoopbackServer::Route>{
          {"/satellites.xml", [](const std::string& asked) {
             if (asked.find(std::string("If-None-Match: ") + kETag) != std::string::npos)
               return Answer("304 Not Modified", std::string("ETag: ") + kETag + "\r\n", "", false);
             return Answer("200 OK", std::string("ETag: ") + kETag + "\r\n", kXml);
           }}});
  std::string url = server->url("/satellites.xml");
  WebAccess web{WebFetch(), dir.file("cache"), dir.file("sources.txt")};

  // The list an update of kList from source writes, and what it said.
  std::string update(const std::string& source, const std::string& name) {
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
  ASSERT_NE(fromFile, kList) << "the update changes the list";

  EXPECT_EQ(update(url, "web.obw"), fromFile);
  EXPECT_EQ(out.str(), fileReport);
  EXPECT_EQ(update(url, "again.obw"), fromFile) << "304: the kept copy";
  const std::vector<std::string> requests = server->requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_NE(requests[1].find(std::string("If-None-Match: ") + kETag), std::string::npos)
      << requests[1];

  server.reset();
  EXPECT_EQ(update(url, "offline.obw"), fromFile);
  EXPECT_NE(err.str().find(url + ": warning: using the copy of "), std::string::npos) << err.str();
}

}  // namespace
}  // namespace orbilog::cli
