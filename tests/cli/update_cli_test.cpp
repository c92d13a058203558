// orbilog-cli update end to end, on lists and scan tables written here.
#include "cli_fixture.h"

namespace orbilog::cli {
namespace {

// Rows are tab-separated with CRLF ends: a satellite row has a name, two LNB values, a position
// and six more settings, and a transponder row starts with a tab. Astra's 9751, 10601 and 1 to 6
// are unlike Thor's plain values, so an update that rebuilt the row instead of keeping it would
// show.
const std::string kList =
    "RX2135S\r\n"
    "Astra\t9751\t10601\t19.2E\t1\t2\t3\t4\t5\t6\r\n"
    "\t11362\t22000\tH\r\n\t11464\t22000\tH\r\n\t12000\t27500\tV\r\n"
    "Thor\t9750\t10600\t0.8W\t0\t0\t0\t0\t0\t0\r\n\t10800\t25000\tH\r\n\r\n";

// A section is five lines long and gives frequency and rate a thousand times larger than the list
// does: 11362000 and 22000000 here match 11362 and 22000 there. The text names neither a satellite
// nor a position.
std::string Channel(const char* freq, const char* pol, const char* rate) {
  return std::string("[CHANNEL]\n\tDELIVERY_SYSTEM = DVBS2\n\tFREQUENCY = ") + freq +
         "\n\tPOLARIZATION = " + pol + "\n\tSYMBOL_RATE = " + rate + "\n";
}

// Astra: 11362 kept, 11464 moved to 11465, 11597 new (circular), 12000 gone.
const std::string kAstraTable = Channel("11362000", "HORIZONTAL", "22000000") +
                                Channel("11465000", "HORIZONTAL", "22000000") +
                                Channel("11597000", "LEFT", "22000000");
const std::string kHispasatTable = Channel("12000000", "VERTICAL", "27500000");

// GoogleTest builds a new fixture object for each test, so both files are written afresh and an
// update made by one test can't reach the next.
class UpdateCliTest : public CliTest {
 protected:
  std::string list = Put("dish.obw", kList);
  // The table is silent on satellite and position, so matching it to the list's 19.2E row rests on
  // this file name.
  std::string astra = Put("Astra-19.2E", kAstraTable);
};

TEST_F(UpdateCliTest, UpdatesTheListInPlaceKeepingItsSettings) {
  EXPECT_EQ(Run({"update", list, "--from", astra, "-o", list}), 0) << err.str();
  EXPECT_EQ(out.str(),
            "19.2E Astra: 1 kept, 1 changed, 1 added, 1 removed\n"
            "0.8W Thor: no source, left as it was\n"
            "Total: 1 updated, 0 new, 1 without a source; 1 kept, 1 changed, 1 added, 1 removed\n");
  EXPECT_EQ(err.str(), astra + ":11: warning: circular polarization L taken as H\n");
  // Astra's own row comes through unchanged, 11465 stands where 11464 stood, and 11597, circular
  // in the table, is written with H.
  EXPECT_EQ(orbilog::testing::ReadFile(list),
            "RX2135S\r\n"
            "Astra\t9751\t10601\t19.2E\t1\t2\t3\t4\t5\t6\r\n"
            "\t11362\t22000\tH\r\n\t11465\t22000\tH\r\n\t11597\t22000\tH\r\n"
            "Thor\t9750\t10600\t0.8W\t0\t0\t0\t0\t0\t0\r\n\t10800\t25000\tH\r\n\r\n");
  // The two are the list and the Astra table; a leftover temporary file would make three.
  EXPECT_EQ(orbilog::testing::EntryCount(dir.path()), 2u) << "nothing left beside the list";
}

TEST_F(UpdateCliTest, OptionsReachTheUpdate) {
  std::string folder = dir.file("tables");
  std::filesystem::create_directory(folder);
  Put("tables/Astra-19.2E", kAstraTable);
  Put("tables/Hispasat-30.0W", kHispasatTable);
  // In the last case --only leaves Astra out, hence 0 updated in the total, while Thor is named
  // and still counts as without a source.
  struct {
    Args options;
    const char* says;
  } cases[] = {
      {{"--keep-missing"}, "19.2E Astra: 1 kept, 1 changed, 1 added, 1 missing (kept)\n"},
      {{"--add-new"}, "30.0W Hispasat: new, 1 added\n"},
      {{"--only", "30.0W,0.8W", "--add-new"},
       "0.8W Thor: no source, left as it was\n30.0W Hispasat: new, 1 added\n"
       "Total: 0 updated, 1 new, 1 without a source"},
  };
  for (const auto& c : cases) {
    // The dry run keeps the list as it was for the next case, and it needs no -o.
    Args args = {"update", list, "--from", folder, "--dry-run"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    EXPECT_EQ(Run(args), 0) << err.str();
    EXPECT_NE(out.str().find(c.says), std::string::npos) << out.str();
  }
  // A position that neither the list nor, with --add-new, the sources hold.
  EXPECT_EQ(
      Run({"update", list, "--from", folder, "--dry-run", "--only", "99.0E,30.0W", "--add-new"}),
      0);
  // All of stderr is compared: 30.0W brings no warning because the sources hold it, and Astra's
  // circular channel brings none because --only leaves Astra out.
  EXPECT_EQ(err.str(), "orbilog-cli update: warning: --only: no satellite at 99.0E\n");
  EXPECT_EQ(Run({"update", list, "--from", folder, "--add-new", "-o", "-"}), 0);
  // The scan table has no LNB values, yet the new satellite's row must carry 9750 and 10600.
  EXPECT_NE(out.str().find("Hispasat\t9750\t10600\t30.0W"), std::string::npos) << out.str();
  EXPECT_NE(err.str().find("30.0W Hispasat: new, 1 added\n"), std::string::npos)
      << "the report goes to stderr when the list goes to stdout";
}

TEST_F(UpdateCliTest, DryRunWritesNothing) {
  const std::string out2 = dir.file("new.obw");
  // Without -o, with -o on the list itself and with -o on a new file, a dry run must neither
  // change a file nor create one.
  for (Args args : {Args{"update", list, "--from", astra, "--dry-run"},
                    Args{"update", list, "--from", astra, "--dry-run", "-o", list},
                    Args{"update", list, "--from", astra, "--dry-run", "-o", out2}}) {
    EXPECT_EQ(Run(args), 0) << err.str();
    EXPECT_NE(out.str().find("19.2E Astra: 1 kept, 1 changed, 1 added, 1 removed\n"),
              std::string::npos);
    EXPECT_EQ(orbilog::testing::ReadFile(list), kList);
    EXPECT_FALSE(std::filesystem::exists(out2));
  }
}

TEST_F(UpdateCliTest, FailsWritingNothing) {
  // One space after the model name is enough to make the first line unknown.
  const std::string bad = Put("bad.obw", "RX2135S \r\n");
  const std::string empty = dir.file("empty");
  std::filesystem::create_directory(empty);
  // The folder exists and holds a file, so this case fails for want of a satellite and not for a
  // path that can't be opened.
  Put("empty/notes", "no scan table\n");
  const std::string out2 = dir.file("new.obw");
  // The last two cases aim -o at a source: once at the file given to --from, once at a file inside
  // the folder given to it.
  struct {
    Args args;
    std::string says;
  } cases[] = {
      {{"update", bad, "--from", astra, "-o", out2},
       bad + ":1: Unkown Device Type!: the first line"},
      {{"update", dir.file("none.obw"), "--from", astra, "-o", out2}, "Cannot open file"},
      {{"update", list, "--from", dir.file("none"), "-o", out2}, "Cannot open file"},
      {{"update", list, "--from", empty, "-o", out2}, "no satellite in the sources"},
      {{"update", list, "--from", astra, "-o", astra}, "output would overwrite the input"},
      {{"update", list, "--from", dir.path().string(), "-o", astra},
       "output would overwrite the input"},
  };
  for (const auto& c : cases) {
    // Exit code 1 stands for a command that was understood but failed; UsageAndHelp expects 2 for
    // a wrong command line.
    EXPECT_EQ(Run(c.args), 1) << c.says;
    EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
    EXPECT_EQ(out.str(), "") << c.says;
    EXPECT_FALSE(std::filesystem::exists(out2)) << c.says;
    EXPECT_EQ(orbilog::testing::ReadFile(astra), kAstraTable) << c.says;
    EXPECT_EQ(orbilog::testing::ReadFile(list), kList) << c.says;
  }
}

// --only reads each position as Find and the chart's POS do.
TEST(OnlyPositions, AreTypedPositions) {
  // Positions are tenths of a degree with west negative: 19.20E is 192, -1.5E is -15 and 30w is
  // -300, so a trailing zero, a sign and a small letter are all accepted.
  EXPECT_EQ(ParseOnlyPositions("19.20E,-1.5E,30w"), (std::vector<std::int32_t>{192, -15, -300}));
  // 19.25 degrees would be 192.5 tenths, which the integer can't hold; it must be refused, not
  // rounded.
  EXPECT_ANY_THROW(ParseOnlyPositions("19.25E"));
}

TEST_F(UpdateCliTest, UsageAndHelp) {
  // The second case lacks both -o and --dry-run, and in the third the position 19.2 has no E or W.
  struct {
    Args args;
    const char* says;
  } cases[] = {
      {{"update", list, "-o", list}, "update needs LIST, --from SOURCE... and -o OUT"},
      {{"update", list, "--from", astra}, "update needs LIST, --from SOURCE... and -o OUT"},
      {{"update", list, "--from", astra, "-o", list, "--only", "19.2"}, "not '19.2'"},
      {{"update", list, "--from", astra, "--dry-run", "--frob"}, "unknown option --frob"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.args), 2) << c.says;
    EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
  }
  EXPECT_EQ(Run({"--help"}), 0);
  EXPECT_NE(out.str().find("update LIST --from SOURCE... -o OUT"), std::string::npos);
  EXPECT_EQ(Run({"update", "--help"}), 0);
  EXPECT_NE(out.str().find("--keep-missing"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace orbilog::cli
