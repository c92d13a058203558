/*
 * Checks how channel list text becomes a satellite tree, one layer at a time: splitting into
 * lines, splitting lines into fields, parsing lines into nodes, and loading whole files. Most
 * tests run a table of inputs against exact results, including the wording and line number of
 * errors. Lines handed to the parser are those after the model line, so their numbering starts at
 * 2. The loading tests write their bytes to a scratch folder first, since limits, NUL bytes and
 * system errors only show there.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "list/channel_list.h"
#include "platform/error.h"
#include "platform/file_system.h"
#include "platform/line_reader.h"
#include "platform/system_errors.h"
#include "test_support.h"

namespace orbilog {
namespace {

using Strings = std::vector<std::string>;

// Copies the views into owned strings, so that results compare directly with the expected lists
// and print readably on failure.
Strings ToStrings(const std::vector<std::string_view>& views) {
  return Strings(views.begin(), views.end());
}

// CR LF counts as one line end but LF CR as two, hence the empty line in "a\n\rb". A line end that
// closes the text adds no empty line after it. Text before a NUL on the same line is kept, as "b"
// shows, and everything after it is dropped. Those cases pass an explicit length, or the string
// would stop at the NUL.
TEST(SplitLines, EndsLinesAtEachLineEndAndStopsAtNul) {
  struct {
    std::string text;
    Strings lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb", {"a", "b"}},
      {"a\r\n", {"a"}},
      {"a\r\n\r\n", {"a", ""}},
      {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
      {"a\n\rb", {"a", "", "b"}},
      {"a\r\rb", {"a", "", "b"}},
      {"\r\n", {""}},
      {std::string("a\r\nb\0c\r\nd", 10), {"a", "b"}},
      {std::string("\0RX2135S", 8), {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToStrings(SplitLines(c.text)), c.lines) << ::testing::PrintToString(c.text);
  }
}

// A quote opens anywhere in a field and hides TABs until the same kind of quote closes it; the
// other kind inside is plain text. Quotes stay in the field. One that never closes runs to the
// end, so "it's\t1\t2" is a single field. Runs of TABs and those at either end make no empty
// fields, while blanks are kept.
TEST(SplitFields, FollowsTabsQuotesAndDropsEmptyFields) {
  struct {
    std::string line;
    Strings fields;
  } cases[] = {
      {"", {}},
      {"a\tb\tc", {"a", "b", "c"}},
      {"\ta\tb", {"a", "b"}},
      {"a\t\t\tb\t", {"a", "b"}},
      {"\t\t", {}},
      {"a b\tc", {"a b", "c"}},
      {" a \t b ", {" a ", " b "}},
      {"\"x\ty\"\tz", {"\"x\ty\"", "z"}},
      {"'x\ty'\tz", {"'x\ty'", "z"}},
      {"ab'c\td'e\tf", {"ab'c\td'e", "f"}},
      {"a\"b'c\"\td", {"a\"b'c\"", "d"}},
      {"it's\t1\t2", {"it's\t1\t2"}},
      {"\"open\t1", {"\"open\t1"}},
      {"a\rb\nc", {"a", "b", "c"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToStrings(SplitFields(c.line)), c.fields) << ::testing::PrintToString(c.line);
  }
}

// The views own nothing: the strings passed in must outlive the result.
std::vector<std::string_view> Views(const Strings& lines) {
  return std::vector<std::string_view>(lines.begin(), lines.end());
}

TEST(ParseChannelLines, ReadsSatelliteFieldsInOrder) {
  // A satellite line has ten fields. The position 19.2E is stored as 192 tenths of a degree, and
  // "$A" is read as hexadecimal 10.
  Strings lines = {"Astra\t9750\t10600\t19.2E\t1\t2\t3\t16\t$A\t1210", "\t11362\t22000\tH",
                   "11778\t27500\tV", "\t12000\t1000\tHx", "\t12100\t1000\th"};
  SatelliteTree tree = ParseChannelLines(Views(lines));
  ASSERT_EQ(tree.satelliteCount(), 1u);
  const SatNode& sat = tree.satellite(0);
  EXPECT_EQ(sat.text(), "Astra");
  TSatRecord want{0, "Astra", 9750, 10600, 192, 0, 1, 2, 3, 16, 10, 1210};
  EXPECT_EQ(sat.Record, want);
  ASSERT_EQ(sat.Children.size(), 4u);
  // The file order is frequency, symbol rate, polarity, but the caption puts the polarity in the
  // middle. Polarity is 1 for H and 0 for V.
  EXPECT_EQ(sat.Children[0].Record, (TTpRecord{1, "11362 H 22000", 11362, 22000, 1}));
  EXPECT_EQ(sat.Children[0].text(), "11362 H 22000");
  EXPECT_EQ(sat.Children[1].Record.Polarity, 0) << "no leading TAB is still a transponder";
  EXPECT_EQ(sat.Children[2].Record.Polarity, 1) << "only the first letter counts";
  EXPECT_EQ(sat.Children[2].Record.Caption, "12000 Hx 1000") << "caption from the raw texts";
  EXPECT_EQ(sat.Children[3].Record.Polarity, 0) << "lower-case h is not H";
}

// The last character is taken off whatever it is, and only a capital W gives west. So "130" loses
// its 0 and is read as 13, which makes 130 tenths, the same as "13E". A minus sign survives as a
// negative longitude with West at 0, and "12.34E" comes to 123 tenths.
TEST(ParseChannelLines, TakesTheLastCharacterOfThePositionAsTheHemisphere) {
  struct {
    const char* position;
    std::int32_t longitude;
    std::int32_t west;
  } cases[] = {{"13.0E", 130, 0}, {"13E", 130, 0},   {"130", 130, 0}, {"13.0w", 130, 0},
               {"70.5W", 705, 1}, {"-1.5E", -15, 0}, {"0.8W", 8, 1},  {"12.34E", 123, 0}};
  for (const auto& c : cases) {
    // The other nine fields only fill the line up to ten, without which it would be skipped as no
    // satellite.
    Strings lines = {std::string("S\t1\t2\t") + c.position + "\t0\t0\t0\t0\t0\t0"};
    SatelliteTree tree = ParseChannelLines(Views(lines));
    ASSERT_EQ(tree.satelliteCount(), 1u) << c.position;
    EXPECT_EQ(tree.satellite(0).Record.Longitude, c.longitude) << c.position;
    EXPECT_EQ(tree.satellite(0).Record.West, c.west) << c.position;
  }
}

TEST(ParseChannelLines, SkipsOtherFieldCountsAndOrphanTransponders) {
  Strings lines = {
      "\t3000\t1000\tV",                          // no satellite yet: dropped
      "A\t1\t2\t3.0E\t0\t0\t0\t0\t0\t0\textra",   // 11 fields: skipped
      "A\t1\t2\t3.0E",                            // 4 fields: skipped
      "\tSat One\t1\t2\t3.0E\t0\t0\t0\t0\t0\t0",  // leading TAB: still a satellite
      "\t3000\t1000",                             // 2 fields: skipped
      "it's\t1\t2\t3.0E\t0\t0\t0\t0\t0\t0",       // one field: skipped
      "\t4000\t2000\tH",                          // goes to Sat One
      "\"Q\"\t1\t2\t3.0E\t0\t0\t0\t0\t0\t0",      // paired quotes read back
      "",
  };
  std::vector<SkippedLine> skipped;
  SatelliteTree tree = ParseChannelLines(Views(lines), 2, &skipped);
  // Every skipped line that held a field is reported; the orphan and the
  // empty line are not skipped lines.
  std::vector<std::pair<int, std::size_t>> reported;
  for (const SkippedLine& line : skipped)
    reported.emplace_back(line.Line, line.Fields);
  EXPECT_EQ(reported, (std::vector<std::pair<int, std::size_t>>{{3, 11}, {4, 4}, {6, 2}, {7, 1}}));
  ASSERT_EQ(tree.satelliteCount(), 2u);
  EXPECT_EQ(tree.satellite(0).text(), "Sat One");
  ASSERT_EQ(tree.satellite(0).Children.size(), 1u);
  // The 4000 line comes after two skipped lines and still joins the last satellite that was read,
  // since a skipped line does not end it.
  EXPECT_EQ(tree.satellite(0).Children[0].Record.Freq, 4000);
  EXPECT_EQ(tree.satellite(1).Record.Name, "\"Q\"");
}

TEST(ParseChannelLines, RecordsTheFileLineOfEveryNode) {
  Strings lines = {
      "\t3000\t1000\tV",                  // 2: no satellite yet: dropped, no line
      "A\t1\t2\t3.0E\t0\t0\t0\t0\t0\t0",  // 3
      "",                                 // 4
      "\t3000\t1000\tV",                  // 5
      "\t3000\t1000",                     // 6: skipped
      "\t3100\t1000\tH",                  // 7
      "B\t1\t2\t3.0E\t0\t0\t0\t0\t0\t0",  // 8: no transponders
      "C\t1\t2\t3.0E\t0\t0\t0\t0\t0\t0",  // 9
      "\t4000\t1000\tV",                  // 10
  };
  NodeLines nodeLines;
  SatelliteTree tree = ParseChannelLines(Views(lines), 2, nullptr, &nodeLines);
  struct {
    std::size_t sat;
    int tp;
    int line;
  } cases[] = {{0, -1, 3}, {0, 0, 5}, {0, 1, 7}, {1, -1, 8}, {2, -1, 9}, {2, 0, 10}};
  // A transponder index of -1 asks for the line of the satellite itself.
  for (const auto& c : cases)
    EXPECT_EQ(nodeLines.lineOf(c.sat, c.tp), c.line) << c.sat << "/" << c.tp;
  EXPECT_EQ(nodeLines.Transponder.size(), 2u)
      << "only the lines of transponders that do not follow their satellite are kept";
  // Writing both trees out as text compares every written field at once.
  EXPECT_EQ(FormatChannelList(tree, DeviceModel::RX2135S),
            FormatChannelList(ParseChannelLines(Views(lines)), DeviceModel::RX2135S))
      << "recording lines changes nothing in the tree";
}

// One bad number throws away the whole list, unlike a wrong field count, which only skips its
// line. The position "W" loses its last character and leaves empty text to convert. The "1,5E"
// line also holds "bad" in the next field; the position is the one reported, so it is converted
// first.
TEST(ParseChannelLines, ConversionErrorFailsWholeParseWithItsLine) {
  struct {
    Strings lines;
    std::string message;
    int line;
  } cases[] = {
      {{"A\t1\t2\t3.0E\t0\t0\t0\t0\t0\t0", "\t3000\t1000\tV", "B\tx\t2\t3.0E\t0\t0\t0\t0\t0\t0"},
       "'x' is not a valid integer value",
       4},
      {{"A\t1\t2\tW\t0\t0\t0\t0\t0\t0"}, "'' is not a valid floating point value", 2},
      {{"A\t1\t2\t1,5E\tbad\t0\t0\t0\t0\t0"}, "'1,5' is not a valid floating point value", 2},
      {{"A\t1\t2\t3.0E\t0\t0\t0\t0\t0\t0", "\t3000\t10.5\tV"},
       "'10.5' is not a valid integer value",
       3},
  };
  for (const auto& c : cases) {
    try {
      ParseChannelLines(Views(c.lines));
      ADD_FAILURE() << "parsed " << c.message;
    } catch (const Error& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
      EXPECT_EQ(e.line(), c.line) << c.message;
    }
  }
}

class LoadChannelListTest : public ::testing::Test {
 protected:
  // GoogleTest builds the fixture anew for each test, so no test sees another's files.
  testing::ScratchDir dir;

  // Hands the error back by value, so that a caller can check its text and its line. ADD_FAILURE
  // is used because the fatal checks return without a value and do not compile in a function that
  // returns one.
  Error LoadError(const std::string& path) {
    try {
      LoadChannelList(path);
    } catch (const Error& e) {
      return e;
    }
    ADD_FAILURE() << "loaded " << path;
    return Error("");
  }
};

TEST_F(LoadChannelListTest, LoadsModelAndTree) {
  const std::string path = dir.file("a.obw");
  // The lines end in a bare LF here, which loads just as CR LF does.
  testing::WriteFile(path, "RX5173K\nA\t1\t2\t3.0E\t0\t1\t0\t0\t0\t0\n\t3000\t1000\tV\n");
  ChannelList list = LoadChannelList(path);
  EXPECT_EQ(list.Model, DeviceModel::RX5173K);
  ASSERT_EQ(list.Tree.satelliteCount(), 1u);
  EXPECT_EQ(list.Tree.satellite(0).Record.ModeOrBand, 1);
  EXPECT_EQ(list.Tree.transponderCount(), 1u);
}

TEST_F(LoadChannelListTest, RefusesWithTheUsersMessages) {
  struct {
    const char* name;
    std::string bytes;
    std::string message;
    int line;
  } cases[] = {
      {"empty.obw", "", "List index out of bounds (0)", 0},
      {"nul.obw", std::string("\0RX2135S\r\n", 10), "List index out of bounds (0)", 0},
      {"blank.obw", "RX2135S \r\n",
       "Unkown Device Type!: the first line is \"RX2135S \", which has blanks after the model", 1},
      {"lower.obw", "rx2135s\r\n",
       "Unkown Device Type!: the first line is \"rx2135s\", which names a model in the wrong case",
       1},
      {"bom.obw", "\xEF\xBB\xBFRX2135S\r\nA\t1\t2\t3.0E\t0\t0\t0\t0\t0\t0\r\n",
       "Unkown Device Type!: the first line is \"\\xEF\\xBB\\xBFRX2135S\", which starts with a "
       "byte-order mark",
       1},
      {"indented.obw", "\tRX4357S\r\n",
       "Unkown Device Type!: the first line is \"\\x09RX4357S\", which has blanks before the model",
       1},
      {"blankline.obw", "\r\nRX2135S\r\n",
       "Unkown Device Type!: the first line is \"\", which is empty", 1},
      {"other.obw", "RX9999\r\n",
       "Unkown Device Type!: the first line is \"RX9999\", which names none of the models "
       "RX2135S, RX4357S and RX5173K",
       1},
      {"longline.obw",
       "RX2135S\r\nA\t1\t2\t3.0E\t0\t0\t0\t0\t0\t0\r\n" +
           std::string(LineReader::kMaxLineBytes + 1, '7'),
       "line longer than 16777216 bytes", 3},
      {"longfirst.obw", std::string(LineReader::kMaxLineBytes + 1, 'R') + "\r\n",
       "line longer than 16777216 bytes", 1},
      {"bad5.obw",
       "RX2135S\r\nA\t1\t2\t3E\t0\t0\t0\t0\t0\t0\r\n\t1\t2\tV\r\n\t1\t2\tV\r\n\t1\t?\tV\r\n",
       "'?' is not a valid integer value", 5},
  };
  for (const auto& c : cases) {
    testing::WriteFile(dir.file(c.name), c.bytes);
    Error e = LoadError(dir.file(c.name));
    EXPECT_EQ(std::string(e.what()), c.message) << c.name;
    EXPECT_EQ(e.line(), c.line) << c.name;
  }
}

// A satellite line that lost a field is skipped, and the transponder lines
// after it go under the satellite above, or nowhere; the warning names
// them. Read from a file, plain transponder lines take the fast way.
TEST_F(LoadChannelListTest, SkippedLinesTellWhereTheTranspondersAfterThemWent) {
  const std::string bytes =
      "RX2135S\r\n"
      "Lost\t1\t2\t3.0E\t0\t0\t0\t0\t0\r\n"  // 2: 9 fields, above every satellite
      "\t3000\t1000\tV\r\n"
      "\t 3001\t1000\tV\r\n"                 // the general way
      "A\t1\t2\t3.0E\t0\t0\t0\t0\t0\t0\r\n"  // 5
      "\t4000\t1000\tV\r\n"
      "B\t1\t2\t3.0E\t0\t0\t0\t0\t0\r\n"  // 7: 9 fields, under A
      "\t4001\t1000\tV\r\n"
      "\t4002\t1000\tV\r\n"
      "\t4003\t1000\tV\r\n"
      "x\r\n"  // 11: one field, still under A
      "\t4004\t1000\tV\r\n"
      "C\t1\t2\t3.0E\t0\t0\t0\t0\t0\t0\r\n"  // 13
      "D\t1\t2\t3.0E\r\n"                    // 14: 4 fields, nothing after it
      "\r\n";
  using Fate = std::tuple<int, std::size_t, std::size_t>;  // line, transponders, under
  // Under is an index into the tree's satellites, and this value says that none had been read yet.
  constexpr std::size_t kNone = SkippedLine::kNoSatellite;
  const std::vector<Fate> expected = {{2, 2, kNone}, {7, 3, 0}, {11, 1, 0}, {14, 0, 1}};
  const auto fates = [](const std::vector<SkippedLine>& skipped) {
    std::vector<Fate> found;
    for (const SkippedLine& line : skipped)
      found.emplace_back(line.Line, line.Transponders, line.Under);
    return found;
  };
  const std::string path = dir.file("lost.obw");
  testing::WriteFile(path, bytes);
  ChannelList list = LoadChannelList(path);
  EXPECT_EQ(fates(list.Skipped), expected);
  EXPECT_EQ(list.Tree.satellite(0).Children.size(), 5u);

  Strings lines;
  for (std::string_view line : SplitLines(bytes))
    lines.emplace_back(line);
  // The parser expects no model line. Removing it and starting at 2 keeps the numbers equal to
  // those in the file.
  lines.erase(lines.begin());
  // New entries are appended after what the list already holds, and transponders must not be
  // counted towards an entry from an earlier parse.
  std::vector<SkippedLine> skipped = {{99, 1, 0, kNone}};  // an earlier file's, kept as it was
  ParseChannelLines(Views(lines), 2, &skipped);
  ASSERT_FALSE(skipped.empty());
  EXPECT_EQ(fates(skipped).front(), Fate(99, 0, kNone));
  skipped.erase(skipped.begin());
  EXPECT_EQ(fates(skipped), expected);
}

// A NUL ends the list, as stored lists rely on; where it stands and what
// it leaves unread is told, so that a save does not lose it unknowingly.
TEST_F(LoadChannelListTest, TellsWhereANulEndedTheList) {
  // This line is 24 bytes long, which the counts below build on.
  const std::string sat = "A\t1\t2\t3.0E\t0\t0\t0\t0\t0\t0\r\n";
  struct {
    const char* name;
    std::string bytes;
    std::size_t satellites;
    std::optional<int> line;
    std::uint64_t after;
  } cases[] = {
      {"none.obw", "RX2135S\r\n" + sat + sat, 2, std::nullopt, 0},
      {"mid.obw", "RX2135S\r\n" + sat + "B\t1" + std::string(1, '\0') + "2\r\n" + sat, 1, 3,
       3 + sat.size()},
      {"start.obw", "RX2135S\r\n" + sat + std::string(1, '\0') + sat + sat, 1, 3, 2 * sat.size()},
      {"last.obw", "RX2135S\r\n" + sat + std::string(1, '\0'), 1, 3, 0},
      {"head.obw", std::string("RX2135S\0", 8) + "\r\n" + sat, 0, 1, 2 + sat.size()},
  };
  for (const auto& c : cases) {
    testing::WriteFile(dir.file(c.name), c.bytes);
    ChannelList list = LoadChannelList(dir.file(c.name));
    EXPECT_EQ(list.Tree.satelliteCount(), c.satellites) << c.name;
    // This must stop the test on a mismatch, since the lines below read through list.Nul.
    ASSERT_EQ(list.Nul.has_value(), c.line.has_value()) << c.name;
    if (!c.line)
      continue;
    EXPECT_EQ(list.Nul->Line, *c.line) << c.name;
    EXPECT_EQ(list.Nul->BytesAfter, std::optional<std::uint64_t>(c.after)) << c.name;
  }
  // The wording follows the count: plural, singular for exactly 1, and no number when the count is
  // unknown. The line number is not part of the text.
  EXPECT_EQ(NulStopWarning({3, 12}, "list"),
            "the list ends at a NUL byte; 12 bytes after it are not read");
  EXPECT_EQ(NulStopWarning({3, 1}, "table"),
            "the table ends at a NUL byte; 1 byte after it is not read");
  EXPECT_EQ(NulStopWarning({3, std::nullopt}, "list"),
            "the list ends at a NUL byte; what follows it is not read");
}

#ifndef _WIN32
// Devices that never end: the read stops at what the first line tells.
TEST_F(LoadChannelListTest, EndlessDevicesEndAtTheirFirstLine) {
  // The first byte is already NUL, so the list has no lines, as with an empty file.
  EXPECT_STREQ(LoadError("/dev/zero").what(), "List index out of bounds (0)");
  // A random first byte is NUL one time in 256, and a list that starts
  // with NUL is refused as /dev/zero is.
  const std::string random = LoadError("/dev/urandom").what();
  // Searching backwards from position 0 can only match at the very start, which makes this a
  // prefix test.
  EXPECT_TRUE(random.rfind("Unkown Device Type!: the first line is \"", 0) == 0 ||
              random == "List index out of bounds (0)")
      << random;
}
#endif

TEST_F(LoadChannelListTest, MissingFileNamesItsFullPathAndTheSystemText) {
  const std::string path = dir.file("none.obw");
  Error e = LoadError(path);
  // The system's part of the message is looked up, not spelled out, because its wording differs
  // between platforms.
  EXPECT_EQ(std::string(e.what()),
            "Cannot open file \"" + path + "\". " + SystemErrorText(testing::kNotFound));
}

TEST_F(LoadChannelListTest, FolderGivesAReadError) {
  Error e = LoadError(PathText(dir.path()));
#ifdef _WIN32
  // Windows will not open a folder as a file at all.
  EXPECT_NE(std::string(e.what()).find("Cannot open file \""), std::string::npos) << e.what();
#else
  // Elsewhere a folder can be opened for reading, and only the read itself fails.
  EXPECT_NE(std::string(e.what()).find("Cannot read file \""), std::string::npos) << e.what();
#endif
}

}  // namespace
}  // namespace orbilog
