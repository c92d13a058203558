// Import Satellites... and Update Transponders... from current data: the
// addresses of the user's list downloaded under a progress dialog, through
// a stand-in for the web and the scripted prompts.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressDialog>
#include <QTimer>
#include <chrono>
#include <thread>

#include "import/fake_fetch.h"
#include "ui/dialogs/update_review_window.h"
#include "ui/window_fixture.h"

namespace orbilog {
namespace {

using testing::FakeFetch;
using testing::Ok;
using testing::WindowTest;

// No name is looked up: the fetch handed to the window is FakeFetch's, and this address only has
// to match between the list, the request and the cache.
const std::string kAddress = "http://example.test/satellites.xml";

// The position is in tenths of a degree, 192 for 19.2E, and the frequency in kHz, so "11362000" is
// the list's 11362.
std::string Sat(const char* name, int position, const char* frequency) {
  return std::string("<sat name=\"") + name + "\" flags=\"0\" position=\"" +
         std::to_string(position) + "\">\n<transponder frequency=\"" + frequency +
         "\" symbol_rate=\"22000000\" polarization=\"0\"/>\n</sat>\n";
}

// The names carry their position as "19.2E Astra"; the import takes it off, and the chooser offers
// plain "Astra".
const std::string kXml = "<satellites>\n" + Sat("19.2E Astra", 192, "11362000") +
                         Sat("13.0E Hotbird", 130, "10971000") + "</satellites>\n";

class WebScanTest : public WindowTest {
 protected:
  FakeFetch server;
  void SetUp() override {
    // A line starting with # is a comment; the other is a name, a space and the address. The file
    // has to be there before a command reads it.
    put("sources.txt", "# the test's own\ntest " + kAddress + "\n");
    useFetch(server.fetch());
  }
  // Replaces the window's fetch while the cache folder and the list of addresses stay the same; a
  // test may call it again to put its own fetch in place of the fake server's.
  void useFetch(Fetch fetch) {
    window->setDownloads({std::move(fetch), dir.file("downloads"), dir.file("sources.txt")});
  }
  void trigger(const char* action) { window->findChild<QAction*>(action)->trigger(); }
  // Opens the cache folder afresh, so the answer comes from what is on disk and not from anything
  // the window holds.
  bool kept() const { return DownloadCache(dir.file("downloads")).kept(kAddress).has_value(); }
  // In the pair the first flag offers the shipped tables, the second the download. The records of
  // this question are cleared after the check, so later checks start from nothing.
  void expectAskedWithDownloadOnly() {
    ASSERT_EQ(prompts.sourceOffers.size(), 1u);
    EXPECT_EQ(prompts.sourceOffers[0], std::make_pair(false, true)) << "no tables shipped";
    prompts.sourceOffers.clear();
    prompts.sourceCaptions.clear();
    prompts.sourceAbouts.clear();
  }
};

TEST_F(WebScanTest, ImportOffersTheDownloadedSatellitesAndKeepsTheCopy) {
  openList("RX2135S\r\n");
  server.answers = {Ok(kXml)};
  prompts.scanSources = {ScanSource::Web};
  // One flag for each satellite offered, in the order of the file: both are taken.
  prompts.picks = {std::vector<bool>{true, true}};
  trigger("actionImport");
  expectAskedWithDownloadOnly();
  ASSERT_EQ(server.asked.size(), 1u);
  EXPECT_EQ(server.asked[0].Url, kAddress);
  EXPECT_EQ(prompts.offered, (std::vector<std::string>{"Astra", "Hotbird"}));
  EXPECT_EQ(window->tree().satelliteCount(), 2u);
  // Two satellites come in, yet the import is a single undo step.
  EXPECT_EQ(window->undoStack().count(), 1);
  EXPECT_TRUE(kept()) << "the command line's folder holds the copy";
  EXPECT_EQ(window->findChild<QProgressDialog*>(), nullptr);
  prompts.expectNone();
}

TEST_F(WebScanTest, UpdateOpensTheReviewOfTheDownload) {
  // Astra is in both, but with 10714 H here and 11362 H in the download. No transponder matches,
  // so the review counts 1 added, 1 removed and 0 kept; Hotbird, not in this list, adds nothing to
  // the counts.
  openList("RX2135S\r\nAstra\t9750\t10600\t19.2E\t1\t2\t3\t16\t7\t1210\r\n\t10714\t22000\tH\r\n");
  server.answers = {Ok(kXml)};
  prompts.scanSources = {ScanSource::Web};
  prompts.updateChoices = {UpdateChoice{false, false, false}};
  trigger("actionUpdate");
  expectAskedWithDownloadOnly();
  auto* review = window->findChild<UpdateReviewWindow*>("updateReviewWindow");
  ASSERT_NE(review, nullptr);
  EXPECT_TRUE(review->summary()->text().contains("0 kept, 0 changed, 1 added, 1 removed"))
      << review->summary()->text().toStdString();
  EXPECT_EQ(window->findChild<QProgressDialog*>(), nullptr);
  prompts.expectNone();
}

// Without an address in the list, Import goes to the file dialog at once,
// as where the window downloads nothing.
TEST_F(WebScanTest, AListWithoutAddressesAsksNothing) {
  // SetUp gave the window this file's path, so rewriting the file is enough to change what the
  // next command finds in it.
  put("sources.txt", "# none\n");
  openList("RX2135S\r\n");
  prompts.fileLists = {{}};
  trigger("actionImport");
  EXPECT_TRUE(prompts.sourceOffers.empty());
  EXPECT_EQ(prompts.openFolders.size(), 1u);
  EXPECT_TRUE(server.asked.empty());
}

// A download that fails: with a copy kept from an earlier one, the copy's
// warning is shown, once, before the satellites are offered; without one,
// the error is shown and nothing changes.
TEST_F(WebScanTest, AFailedDownloadUsesTheKeptCopyOrChangesNothing) {
  openList("RX2135S\r\n");
  // An answer that is a plain string, without Ok(), is a download failing with that message.
  server.answers = {"example.test: could not connect"};
  prompts.scanSources = {ScanSource::Web};
  trigger("actionImport");
  ASSERT_EQ(prompts.shown.size(), 1u);
  EXPECT_EQ(prompts.shown[0].icon, Icon::Error);
  EXPECT_TRUE(prompts.shown[0].text.contains("could not connect"))
      << prompts.shown[0].text.toStdString();
  prompts.shown.clear();
  EXPECT_TRUE(prompts.offered.empty());
  EXPECT_EQ(window->undoStack().count(), 0);
  EXPECT_FALSE(kept());
  EXPECT_EQ(window->findChild<QProgressDialog*>(), nullptr);

  // The answers are used up in order: the first fills the cache through ReadScanDownload, the
  // second fails the window's own download.
  server.answers = {Ok(kXml), "example.test: could not connect"};
  server.asked.clear();
  ImportWarnings ignored;
  // The same folder as the window's cache, with a clock that gives a fixed day, so that the
  // warning's text can be compared whole.
  DownloadCache cache(dir.file("downloads"), [] { return std::string("2026-12-10"); });
  HttpRequest earlier;
  earlier.Url = kAddress;
  ReadScanDownload(earlier, cache, server.fetch(), ignored);
  // 99 is a count the chooser cannot reach here; if no message is shown it stays and the check for
  // 0 fails.
  std::size_t offeredAtWarning = 99;
  prompts.onMessage = [&] { offeredAtWarning = prompts.offered.size(); };
  prompts.scanSources = {ScanSource::Web};
  // Hotbird alone is taken, so one satellite is added although two are offered.
  prompts.picks = {std::vector<bool>{false, true}};
  trigger("actionImport");
  ASSERT_EQ(prompts.shown.size(), 1u);
  EXPECT_EQ(prompts.shown[0].icon, Icon::Warning);
  EXPECT_EQ(prompts.shown[0].text, QString::fromStdString(kAddress) +
                                       ": using the copy of 2026-12-10; the download failed: "
                                       "example.test: could not connect");
  EXPECT_EQ(offeredAtWarning, 0u) << "the warning comes before the chooser";
  EXPECT_EQ(prompts.offered, (std::vector<std::string>{"Astra", "Hotbird"}));
  ASSERT_EQ(window->tree().satelliteCount(), 1u);
  EXPECT_EQ(window->undoStack().count(), 1);
  prompts.shown.clear();
}

// Cancel in the progress dialog stops the download that is under way: the
// fetch hears it from its Progress, and nothing changes.
TEST_F(WebScanTest, CancelInTheProgressDialogChangesNothing) {
  openList("RX2135S\r\n");
  bool sawDialog = false;
  useFetch([](const HttpRequest& request) {
    // As the client does: Progress now and then until it says stop.
    for (std::uint64_t received = 0; received < 1000; ++received) {
      if (!request.Progress(received, 0))
        throw DownloadCancelled();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return Ok(kXml);
  });
  // Set before the command starts, to run while the download is under way. The dialog is looked at
  // before it is cancelled, as it is gone once the command has returned.
  QTimer::singleShot(0, [&] {
    auto* progress = window->findChild<QProgressDialog*>();
    ASSERT_NE(progress, nullptr);
    sawDialog = progress->isVisible() && progress->windowModality() == Qt::WindowModal &&
                progress->labelText().contains(QString::fromStdString(kAddress));
    progress->cancel();
  });
  for (const char* action : {"actionImport", "actionUpdate"}) {
    prompts.scanSources = {ScanSource::Web};
    if (std::string(action) == "actionUpdate") {
      prompts.updateChoices = {UpdateChoice{false, false, false}};
      // The timer above fires once and was spent on the import, so the update needs its own.
      QTimer::singleShot(0, [&] { window->findChild<QProgressDialog*>()->cancel(); });
    }
    trigger(action);
    EXPECT_TRUE(prompts.offered.empty()) << action;
    EXPECT_EQ(window->findChild<UpdateReviewWindow*>(), nullptr) << action;
    EXPECT_EQ(window->undoStack().count(), 0) << action;
    EXPECT_FALSE(kept()) << action;
    EXPECT_EQ(window->findChild<QProgressDialog*>(), nullptr) << action;
    prompts.expectNone();
  }
  EXPECT_TRUE(sawDialog) << "a window-modal dialog naming the address";
}

}  // namespace
}  // namespace orbilog
