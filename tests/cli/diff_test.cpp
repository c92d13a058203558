// orbilog-cli diff: one line a difference, and diff's exit codes.
#include <gtest/gtest.h>

#include "cli_fixture.h"

namespace orbilog::cli {
namespace {

// The base list of the comparisons: two satellites with one transponder each. The blank line at
// the end closes the list.
const std::string kOld =
    "RX2135S\r\n"
    "Astra\t9750\t10600\t19.2E\t1\t0\t1\t0\t0\t0\r\n"
    "\t11362\t22000\tH\r\n"
    "Hotbird\t9750\t10600\t13.0E\t1\t0\t2\t0\t0\t0\r\n"
    "\t10719\t27500\tV\r\n"
    "\r\n";
// Against kOld, Astra's second LNB value goes from 10600 to 10750 and it gains transponder 12188.
// Hotbird is gone with its one transponder, and Thor is new with none.
const std::string kNew =
    "RX2135S\r\n"
    "Astra\t9750\t10750\t19.2E\t1\t0\t1\t0\t0\t0\r\n"
    "\t11362\t22000\tH\r\n"
    "\t12188\t27500\tH\r\n"
    "Thor\t9750\t10600\t0.8W\t1\t0\t3\t0\t0\t0\r\n"
    "\r\n";

TEST_F(CliTest, DiffPrintsEachDifferenceThenTheCountsAndExitsOneWhenTheListsDiffer) {
  const std::string a = Put("old.obw", kOld);
  const std::string b = Put("new.obw", kNew);
  EXPECT_EQ(Run({"diff", a, b}), 1) << err.str();
  // The satellite that is gone comes last, after the changed and the new one. Its transponder
  // shows in its own line but not in the totals: Hotbird had one, yet the count says 0 removed.
  EXPECT_EQ(out.str(),
            "~ 19.2E Astra: LNB High 10600 -> 10750\n"
            "+ 19.2E Astra: 12188 H 27500\n"
            "+ 0.8W Thor (0 transponders)\n"
            "- 13.0E Hotbird (1 transponder)\n"
            "satellites: 1 added, 1 removed, 1 changed; transponders: 1 added, 0 removed, 0 "
            "changed\n");
  EXPECT_EQ(err.str(), "");
  // The brief form drops the lines of the single differences but keeps the counts and the exit
  // code of 1.
  EXPECT_EQ(Run({"diff", a, b, "--brief"}), 1);
  EXPECT_EQ(out.str(),
            "satellites: 1 added, 1 removed, 1 changed; transponders: 1 added, 0 removed, 0 "
            "changed\n");
  EXPECT_EQ(Run({"diff", a, a}), 0);
  EXPECT_EQ(out.str(), "the lists are the same\n");
}

// An image reads as dump reads it; against the list it was made from, it
// is the same, and against another model's list the model differs.
TEST_F(CliTest, DiffTakesImagesAndListsInAnyMix) {
  const std::string list = Put("old.obw", kOld);
  const std::string image = dir.file("RX2135S.BIN");
  ASSERT_EQ(Run({"convert", list, "-o", image}), 0) << err.str();
  EXPECT_EQ(Run({"diff", image, list, "--model", "RX2135S"}), 0) << err.str();
  EXPECT_EQ(out.str(), "the lists are the same\n");
  // The first 7 characters of kOld are the model name, so this list differs from it in the model
  // alone. That is enough for exit code 1.
  const std::string other = Put("other.obw", "RX4357S" + kOld.substr(7));
  EXPECT_EQ(Run({"diff", image, other, "--model", "RX2135S"}), 1);
  EXPECT_EQ(out.str(), "~ model RX2135S -> RX4357S\nthe lists are the same; another model\n");
}

TEST_F(CliTest, DiffExitsTwoWhenAnInputCannotBeRead) {
  const std::string list = Put("old.obw", kOld);
  const std::string image = dir.file("RX2135S.BIN");
  ASSERT_EQ(Run({"convert", list, "-o", image}), 0);
  // Exit code 2 sets a failed comparison apart from the 1 of lists that differ. The cases are a
  // missing file, an image without a model, a malformed number and a missing argument.
  const struct {
    Args args;
    std::string says;
  } cases[] = {
      {{"diff", list, dir.file("gone.obw")}, "gone.obw"},
      {{"diff", image, list}, "diff needs --model to read the image"},
      {{"diff", Put("bad.obw", "RX2135S\r\nA\tx\t2\t3.0E\t0\t0\t0\t0\t0\t0\r\n"), list},
       "bad.obw:2: 'x' is not a valid integer value"},
      {{"diff", list}, "diff needs OLD and NEW"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.args), 2) << c.says;
    EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
    // A failure leaves standard output empty, so a caller reading it never takes part of a report
    // for a result.
    EXPECT_EQ(out.str(), "") << c.says;
  }
}

}  // namespace
}  // namespace orbilog::cli
