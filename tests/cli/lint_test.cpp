// lint and convert's warnings, end to end: the file lines they name, their
// order, exit status, --ignore and --strict.
#include <gtest/gtest.h>

#include <string>

#include "cli_fixture.h"
#include "test_support.h"

namespace orbilog::cli {
namespace {

// An orphan transponder, a skipped line and an empty one, so that file
// lines differ from node order.
const std::string kFaultyList =
    "RX2135S\r\n"
    "\t3000\t1000\tV\r\n"                                                        // 2: orphan
    "Astra\t9750\t10600\t19.2E\t1\t0\t1\t0\t0\t0\r\n"                            // 3
    "\t11362\t22000\tH\r\n"                                                      // 4
    "\t3000\t27500\tV\r\n"                                                       // 5
    "\t11362\t22000\r\n"                                                         // 6: skipped
    "\t11362\t500\tH\r\n"                                                        // 7
    "\t11362\t22000\tH\r\n"                                                      // 8
    "\r\n"                                                                       // 9
    "\x1B[31mHot Bird 13.0E East\t99999\t10600\t13.0E\t1\t0\t2\t0\t0\t1210\r\n"  // 10
    "\t11727\t27500\tV\r\n"                                                      // 11
    "\t10700\t1000\tV\r\n";                                                      // 12

const char* const kLintWarnings[] = {
    ":5: warning: Frequency 3000 MHz with LO 9750/10600 gives no IF in the tuner's 950-2150 MHz "
    "(nearest 6750 MHz) [if-range]\n",
    ":7: warning: Symbol rate 500 kS/s is outside the tuner's 1000-45000 kS/s [symbol-rate]\n",
    ":7: warning: Frequency 11362 MHz H is already on this satellite with symbol rate 22000 kS/s; "
    "only one of them will lock [same-frequency]\n",
    ":8: warning: Frequency 11362 MHz H with symbol rate 22000 kS/s is already on this satellite "
    "[duplicate]\n",
    ":10: warning: LNB Low 99999 is stored as 34463 [image-value]\n",
    ":10: warning: Name '\\x1B[31mHot Bird 13.0E East' is longer than the image's 17 bytes and is "
    "cut to '\\x1B[31mHot Bird 13.' [image-name]\n",
    ":12: warning: Frequency 10700 MHz with LO 99999/10600 gives no IF in the tuner's 950-2150 "
    "MHz (nearest 100 MHz) [if-range]\n",
};

// The warnings of kFaultyList whose text holds none of the codes left out.
std::string Warnings(const std::string& path, std::initializer_list<const char*> leftOut = {}) {
  std::string text;
  // The brackets make a code match only as the tag that ends a warning. A code that no entry
  // carries leaves nothing out, and the order of the table is kept.
  for (const char* warning : kLintWarnings) {
    bool kept = true;
    for (const char* code : leftOut)
      kept = kept && std::string(warning).find(std::string("[") + code + "]") == std::string::npos;
    // Each entry starts with its ":line:", so the path goes straight in front.
    if (kept)
      text += path + warning;
  }
  return text;
}

// Adds nothing to CliTest but a suite name for these tests.
class LintTest : public CliTest {};

TEST_F(LintTest, WarnsAtEachNodesFileLineInFileOrder) {
  std::string faulty = Put("faulty.obw", kFaultyList);
  std::string good = Put("good.obw", kGoodList);
  // The faulty list is given twice around a good one, to show that lists are reported in argument
  // order, that a good one adds nothing, and that one list's findings do not silence the same
  // findings in the next.
  EXPECT_EQ(Run({"lint", faulty, good, faulty}), 1);
  EXPECT_EQ(out.str(), Warnings(faulty) + Warnings(faulty));
  const std::string skipped = faulty + ":6: warning: line skipped: 2 fields\n";
  EXPECT_EQ(err.str(), skipped + skipped);
}

TEST_F(LintTest, ExitsZeroOnlyWhenEveryListLoadsClean) {
  std::string good = Put("good.obw", kGoodList);
  // The satellite line is well formed; the frequency "x" below it is what stops the list from
  // loading.
  std::string bad = Put("bad.obw", "RX2135S\r\nA\t1\t2\t3E\t0\t0\t0\t0\t0\t0\r\n\tx\t1\tV\r\n");
  EXPECT_EQ(Run({"lint", good}), 0);
  // Joined, the two are empty only if both are.
  EXPECT_EQ(out.str() + err.str(), "");
  EXPECT_EQ(Run({"check", bad}), 1);
  // Saved now, because the next Run replaces what err holds.
  const std::string checkSays = err.str();
  EXPECT_EQ(Run({"lint", good, bad}), 1);
  EXPECT_EQ(err.str(), checkSays) << "a list that does not load fails as check says";
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(Run({"lint", dir.file("none.obw"), good}), 1);
  // rfind from position 0 is a test for a prefix, so the rest of the message is left open.
  EXPECT_EQ(err.str().rfind(dir.file("none.obw") + ": Cannot open file", 0), 0u) << err.str();
}

TEST_F(LintTest, IgnoreLeavesCodesOut) {
  std::string faulty = Put("faulty.obw", kFaultyList);
  // Still 1, because findings under other codes remain.
  EXPECT_EQ(Run({"lint", faulty, "--ignore", "duplicate,image-name"}), 1);
  EXPECT_EQ(out.str(), Warnings(faulty, {"duplicate", "image-name"}));
  EXPECT_EQ(Run({"lint", faulty, "--ignore", "same-frequency"}), 1);
  EXPECT_EQ(out.str(), Warnings(faulty, {"same-frequency"}));
  EXPECT_EQ(Run({"lint", "--ignore",
                 "if-range,symbol-rate,duplicate,same-frequency,image-value,image-name", faulty}),
            0);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), faulty + ":6: warning: line skipped: 2 fields\n")
      << "the reader's own warnings stay";
}

TEST_F(LintTest, ConvertWarnsOfWhatTheImageLosesAndStrictRefuses) {
  std::string faulty = Put("faulty.obw", kFaultyList);
  const std::string lossWarnings = Warnings(
      faulty,
      {"if-range", "symbol-rate", "duplicate", "same-frequency", "index", "position", "unicable"});
  std::string image = dir.file("out.bin");
  EXPECT_EQ(Run({"convert", faulty, "-o", image, "--strict"}), 1);
  EXPECT_EQ(err.str(), lossWarnings);
  // The one entry is faulty.obw. This has to be counted before the next convert writes out.bin and
  // before good.obw is put there.
  EXPECT_EQ(orbilog::testing::EntryCount(dir.path()), 1u) << "strict writes nothing";
  EXPECT_EQ(Run({"convert", faulty, "-o", image}), 0);
  // Without --strict the warnings are the same, but the image is written and the status is 0.
  EXPECT_EQ(err.str(), lossWarnings);
  EXPECT_EQ(orbilog::testing::ReadFile(image).size(), 3u * 1024);

  std::string good = Put("good.obw", kGoodList);
  // With nothing lost, --strict lets the image through. It goes over the 3-block image from above,
  // so a size of 2 blocks also shows that nothing of the longer file is left at its end.
  EXPECT_EQ(Run({"convert", good, "-o", image, "--strict"}), 0);
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(orbilog::testing::ReadFile(image).size(), 2u * 1024);
}

}  // namespace
}  // namespace orbilog::cli
