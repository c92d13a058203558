#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "compare/list_compare.h"
#include "data/test_trees.h"
#include "export/list_export.h"
#include "import/scan_import.h"
#include "list/channel_list.h"
#include "platform/error.h"
#include "platform/line_reader.h"
#include "test_support.h"

namespace orbilog {
namespace {

using namespace std::string_literals;
using testing::Tree;

// The list as the list reader reads a file, line limit and all.
SatelliteTree ReadList(const std::string& list) {
  const orbilog::testing::ScratchDir dir;
  orbilog::testing::WriteFile(dir.file("list.obw"), list);
  ChannelList read = LoadChannelList(dir.file("list.obw"));
  EXPECT_TRUE(read.Skipped.empty() && !read.Nul);
  return std::move(read.Tree);
}

// The rest of a satellite line after its name.
const std::string kRest = "\t9750\t10600\t19.2E\t1\t0\t1\t0\t0\t0";

// A name, front and back around fill, that makes its satellite's line
// exactly as long as the list reader takes, and more by extra bytes.
std::string LongName(std::string_view front, char fill, std::string_view back,
                     std::size_t extra = 0) {
  std::string name(front);
  name.append(LineReader::kMaxLineBytes + extra - kRest.size() - front.size() - back.size(), fill);
  return name.append(back);
}

std::string Csv(const std::string& rows) {
  return "\xEF\xBB\xBF" + std::string(kListCsvHeader) + "\r\n" + rows;
}

// A row of the satellite Astra but for the named fields.
std::string Row(std::string_view number, std::string_view name, std::string_view position,
                std::string_view transponder) {
  return std::string(number) + "," + std::string(name) + "," + std::string(position) +
         ",9750,10600,1,0,1,0,0,0," + std::string(transponder) + "\r\n";
}

// Names a spreadsheet must get whole: a comma, quotes, blanks at the ends,
// the 8-bit mapping's own characters; odd values; a satellite with no
// transponder; two satellites alike side by side.
const std::string kHard =
    "RX2135S\r\n"
    "Astra, 19.2E\t9750\t10600\t19.2E\t1\t0\t1\t0\t0\t0\r\n"
    "\t11362\t22000\tH\r\n"
    "\t11778\t27500\tV\r\n"
    "`Sat` \"Q\"\t9750\t10600\t0.8W\t-1\t2\t16\t4\t7\t1420\r\n"
    "T\xE9l\xE9\x81\t5150\t5150\t180.0W\t0\t0\t0\t0\t0\t0\r\n"
    "Twin\t1\t2\t3.0E\t0\t0\t0\t0\t0\t0\r\n"
    "Twin\t1\t2\t3.0E\t0\t0\t0\t0\t0\t0\r\n"
    "\t3000\t1000\tV\r\n"
    "\r\n";

TEST(ListCsv, ReadsBackAsTheSameListFieldByField) {
  for (const std::string& list :
       {kHard, orbilog::testing::ReadFile(ORBILOG_SOURCE_DIR "/examples/channels.obw")}) {
    const SatelliteTree tree = Tree(list);
    const SatelliteTree back = ReadListCsv(FormatListCsv(tree));
    EXPECT_EQ(FormatChannelList(back, DeviceModel::RX2135S),
              FormatChannelList(tree, DeviceModel::RX2135S));
    ASSERT_EQ(back.satelliteCount(), tree.satelliteCount());
    for (std::size_t row = 0; row < tree.satelliteCount(); ++row)
      EXPECT_EQ(back.satellite(row).Record, tree.satellite(row).Record) << row;
  }
}

// Lists the list reader takes whole: names quoted as it allows (a TAB
// within quotes), a spreadsheet's formula characters and apostrophes in
// front, and lines at the very length it takes, of the bytes that grow
// most in a CSV (three in UTF-8, a quote two).
TEST(ListCsv, EveryListTheListReaderTakesComesBackTheSame) {
  const std::string sat = "\t9750\t10600\t19.2E\t1\t0\t1\t0\t0\t0\r\n\t11362\t22000\tH\r\n";
  std::string names;
  for (const char* name : {"\"tab\tin\"", "'a\tb'", "x\"y\tz\"w", "\"Q\"", "a\"\"b", "O'Neil's",
                           "''", "=SUM(A1)", "+1", "-5 dish", "@cmd", "=", "'=x'", "''=x''", "'S'",
                           "'-'", "'+\t1'", " =lead", "\x01\x7F"})
    names += name + sat;
  const std::string lists[] = {
      "RX2135S\r\n" + names + "\r\n",
      // Quotes that pair, an apostrophe and a formula in front.
      "RX2135S\r\n" + LongName("'='\"", '\x80', "\"").replace(1 << 20, 2, "\"\"") + kRest +
          "\r\n\t3000\t1000\tV\r\n" + names,
  };
  for (const std::string& list : lists) {
    const SatelliteTree tree = ReadList(list);
    ASSERT_GT(tree.satelliteCount(), 0u);
    const SatelliteTree back = ReadListCsv(FormatListCsv(tree));
    ASSERT_EQ(back.satelliteCount(), tree.satelliteCount());
    for (std::size_t row = 0; row < tree.satelliteCount(); ++row) {
      EXPECT_EQ(back.satellite(row).Record, tree.satellite(row).Record)
          << QuoteForMessage(tree.satellite(row).Record.Name, 40, true);
    }
    EXPECT_TRUE(FormatChannelList(back, DeviceModel::RX2135S) ==
                FormatChannelList(tree, DeviceModel::RX2135S));
  }
}

// What a spreadsheet would run goes after an apostrophe, within quotes; a
// name's own apostrophe in front is left alone unless a formula follows.
TEST(ListCsv, NamesASpreadsheetWouldRunAreWrittenAsText) {
  const struct {
    const char* name;
    const char* field;
  } cases[] = {
      {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
      {"+1", "\"'+1\""},
      {"-5", "\"'-5\""},
      {"@cmd", "\"'@cmd\""},
      {"'=x'", "\"''=x'\""},
      {"''-''", "\"'''-''\""},
      {"'S'", "'S'"},
      {"A=B", "A=B"},
      {" =x", "\" =x\""},
  };
  for (const auto& c : cases) {
    const std::string csv = FormatListCsv(
        Tree("RX2135S\r\n" + std::string(c.name) + "\t9750\t10600\t19.2E\t1\t0\t1\t0\t0\t0\r\n"));
    EXPECT_NE(csv.find("\r\n1," + std::string(c.field) + ",19.2E,"), std::string::npos)
        << c.name << " in " << csv;
  }
}

// What a spreadsheet or an editor may bring: the letters in either case,
// the satellite's number with zeros in front, numbers spelled otherwise.
TEST(ListCsv, TakesTheLettersInEitherCaseAndTheNumbersAsValues) {
  const SatelliteTree tree = ReadListCsv(
      Csv(Row("1", "A", "19.2w", "11362,22000,h") + Row("01", "A", "19.2w", " 011778,27500,v")));
  ASSERT_EQ(tree.satelliteCount(), 1u);
  const SatNode& sat = tree.satellite(0);
  EXPECT_EQ(sat.Record.West, 1);
  ASSERT_EQ(sat.Children.size(), 2u);
  EXPECT_EQ(sat.Children[0].Record.Polarity, 1);
  EXPECT_EQ(sat.Children[1].Record.Polarity, 0);
  EXPECT_EQ(sat.Children[1].Record.Freq, 11778);
  EXPECT_EQ(std::string_view(sat.Children[1].Record.Caption), "11778 V 27500");
}

TEST(ListCsv, QuotesWhatASpreadsheetWouldSplitAndStartsWithAMark) {
  const std::string csv = FormatListCsv(Tree(kHard));
  EXPECT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
  const std::size_t first = csv.find("\r\n") + 2;
  EXPECT_EQ(csv.substr(first, csv.find("\r\n", first) - first),
            "1,\"Astra, 19.2E\",19.2E,9750,10600,1,0,1,0,0,0,11362,22000,H");
  EXPECT_NE(csv.find("\r\n2,\"`Sat` \"\"Q\"\"\",0.8W,9750,10600,-1,2,16,4,7,1420,,,\r\n"),
            std::string::npos)
      << "quotes doubled, the field quoted: " << csv;
  EXPECT_NE(csv.find("3,T\xC3\xA9l\xC3\xA9\xC2\x81,180.0W"), std::string::npos) << "UTF-8";
  EXPECT_NE(csv.find("\r\n5,Twin,3.0E,1,2,0,0,0,0,0,0,3000,1000,V\r\n"), std::string::npos);
}

TEST(ListCsv, RefusesWhatIsNoneOfItsRowsWithTheLine) {
  const std::string good = Row("1", "A", "19.2E", "11362,22000,H");
  const struct {
    std::string text;
    int line;
    std::string message;
  } cases[] = {
      {"Name,Position\r\nA,19.2E\r\n", 1, "not a list CSV"},
      {Csv("1,A,19.2E,9750,10600,1,0,1,0,0,0,11362,22000\r\n"), 2, "a row of 13 fields, not 14"},
      {Csv(good + std::string(100000, ',') + "\r\n"), 3, "a row of 100001 fields, not 14"},
      {Csv(good + "1,\"A,19.2E\r\n"), 3, "a quoted field has no closing quote"},
      {Csv(Row("1", "A", "19.2E", "11362,22000,H").replace(10, 4, "x")), 2,
       "column LNB Low: 'x' is not a valid integer value"},
      {Csv("1,A,,9750,10600,1,0,1,0,0,0,,,\r\n"), 2,
       "column Position: empty, which a satellite's row may not be"},
      {Csv("1,A,19.2E,,10600,1,0,1,0,0,0,,,\r\n"), 2, "column LNB Low: empty"},
      {Csv(Row("1", "A", "19.2E", "11362,,H")), 2, "a transponder needs its frequency"},
      // A name no list line could hold again; one satellite with two sets
      // of values, where one row alone was edited.
      {Csv(Row("1", "O'Neil", "19.2E", ",,")), 2, "would not read back from a list"},
      {Csv(Row("1", "", "19.2E", ",,")), 2, "would not read back from a list"},
      {Csv(Row("1", "\"a\tb\"", "19.2E", ",,")), 2, "would not read back from a list"},
      // A line end within the list's own quotes still ends the list's line.
      {Csv(Row("1", "\"\"\"a\r\nb\"\"\"", "19.2E", ",,")), 2, "would not read back from a list"},
      {Csv(Row("1", "\"'a\nb'\"", "19.2E", ",,")), 2, "would not read back from a list"},
      {Csv(good + "1,A,19.2E,9750,10750,1,0,1,0,0,0,11778,27500,V\r\n"), 3,
       "the satellite 1 has other values here than on its first row"},
      // A NUL, raw or spelled as UTF-8 that is too long, would end the
      // list there; a name too long for a list line would fail its check.
      {Csv(good + Row("2", "\"A\0B\""s, "19.2E", ",,") + good), 3,
       "a NUL byte, which a list cannot hold"},
      {Csv(good + "\0"s), 3, "a NUL byte, which a list cannot hold"},
      {Csv(Row("1", "A\xE0\x80\x80", "19.2E", ",,")), 2, "holds a NUL byte"},
      {Csv(Row("1", LongName("", 'A', "", 1), "19.2E", ",,")), 2,
       "the satellite's line in a list would be longer than 16777216 bytes"},
      // Values that are none of their column's.
      {Csv(Row("x", "A", "19.2E", ",,")), 2, "column Satellite: 'x' is not a satellite's number"},
      {Csv(Row("-1", "A", "19.2E", ",,")), 2, "column Satellite: '-1' is not"},
      {Csv(Row("0", "A", "19.2E", ",,")), 2, "column Satellite: '0' is not"},
      {Csv(Row("1", "A", "19.2E", "11362,22000,Q")), 2,
       "column Polarization: 'Q' is neither H nor V"},
      {Csv(Row("1", "A", "19.2E", "11362,22000,HV")), 2, "column Polarization: 'HV' is neither"},
      {Csv(Row("1", "A", "19.2E", "11362,2x,H")), 2, "column Symbol Rate: '2x' is not a valid"},
      {Csv(Row("1", "A", "19.2Q", ",,")), 2, "column Position: '19.2Q' ends in neither E nor W"},
      {Csv(Row("1", "\"Astra\"x", "19.2E", ",,")), 2, "column Name: text after the closing quote"},
      {Csv(Row("1", "As\"tra\"", "19.2E", ",,")), 2,
       "column Name: a quote inside a field that is not"},
      {Csv(good + "1,\"A\r\nB\",19.2E,9750,10600,\"1\"x,0,1,0,0,0,,,\r\n"), 4,
       "column 22K: text after the closing quote"},
  };
  for (const auto& c : cases) {
    try {
      ReadListCsv(c.text);
      ADD_FAILURE() << "read: " << QuoteForMessage(c.text, 300, true);
    } catch (const Error& e) {
      EXPECT_EQ(e.line(), c.line) << e.what() << " in " << QuoteForMessage(c.text, 300, true);
      EXPECT_NE(e.shown(80, true).find(c.message), std::string::npos)
          << e.shown(80, true) << " in " << QuoteForMessage(c.text, 300, true);
    }
  }
}

// A spreadsheet may save the CSV in its own 8-bit code page: bytes that are
// no UTF-8 become "?", never control characters that would break the list.
TEST(ListCsv, BytesThatAreNoUtf8BecomeQuestionMarks) {
  const std::string csv = "\xEF\xBB\xBF" + std::string(kListCsvHeader) +
                          "\r\n1,T\xE9l\xE9 \x8A\x80,19.2E,9750,10600,1,0,1,0,0,0,,,\r\n";
  const SatelliteTree tree = ReadListCsv(csv);
  ASSERT_EQ(tree.satelliteCount(), 1u);
  EXPECT_EQ(tree.satellite(0).Record.Name, "T?l? ??");
}

// Read back through the importer, satellites.xml gives the list's names,
// positions and transponders; the satellites' other values it cannot hold.
void ExpectSatellitesXmlRoundTrip(const SatelliteTree& tree) {
  ImportWarnings warnings;
  const std::vector<ScanSatellite> read =
      ReadSatellitesXml(FormatSatellitesXml(tree), "out.xml", warnings);
  SatelliteTree back;
  AddToTree(read, back, warnings, DeviceModel::RX2135S);
  ASSERT_EQ(back.satelliteCount(), tree.satelliteCount());
  for (std::size_t row = 0; row < tree.satelliteCount(); ++row) {
    const SatNode& a = tree.satellite(row);
    const SatNode& b = back.satellite(row);
    EXPECT_EQ(b.Record.Name, a.Record.Name.substr(0, 15)) << row;
    EXPECT_EQ(b.Record.Longitude, a.Record.Longitude) << a.Record.Name;
    EXPECT_EQ(b.Record.West != 0, a.Record.West != 0) << a.Record.Name;
    ASSERT_EQ(b.Children.size(), a.Children.size()) << a.Record.Name;
    for (std::size_t i = 0; i < a.Children.size(); ++i) {
      EXPECT_EQ(b.Children[i].Record.Freq, a.Children[i].Record.Freq);
      EXPECT_EQ(b.Children[i].Record.SymbolRate, a.Children[i].Record.SymbolRate);
      EXPECT_EQ(b.Children[i].Record.Polarity, a.Children[i].Record.Polarity);
    }
  }
}

// A West or a polarity beyond the window's 0-1 goes out as the list
// writes it: any West but 0 is W, any polarity but 0 is H.
TEST(ListExport, SaysTheSideAndThePolarityTheListSays) {
  SatelliteTree tree;
  for (std::int32_t value : {0, 1, 2}) {
    TSatRecord sat = NewSatRecord();
    sat.Name = "S" + std::to_string(value);
    sat.Longitude = 192;
    sat.West = value;
    TTpRecord tp = NewTpRecord();
    tp.Freq = 11000 + value;
    tp.Polarity = value;
    tree.appendTransponder(tree.appendSatellite(sat), tp);
  }
  const std::string list = FormatChannelList(tree, DeviceModel::RX2135S);
  const std::string csv = FormatListCsv(tree);
  const std::string xml = FormatSatellitesXml(tree);
  for (std::int32_t value : {0, 1, 2}) {
    const std::string n = std::to_string(value);
    const char* side = value == 0 ? "19.2E" : "19.2W";
    const char* letter = value == 0 ? "V" : "H";
    EXPECT_NE(list.find("S" + n + "\t5150\t5150\t" + side), std::string::npos) << list;
    EXPECT_NE(list.find("\t1100" + n + "\t1000\t" + letter), std::string::npos) << list;
    EXPECT_NE(csv.find(",S" + n + "," + side + ","), std::string::npos) << csv;
    EXPECT_NE(csv.find(",1100" + n + ",1000," + letter + "\r\n"), std::string::npos) << csv;
    EXPECT_NE(xml.find(side + std::string(" S") + n), std::string::npos) << xml;
    EXPECT_NE(xml.find("frequency=\"1100" + n + "000\" symbol_rate=\"1000000\" polarization=\"" +
                       (value == 0 ? "1" : "0")),
              std::string::npos)
        << xml;
  }
}

TEST(SatellitesXml, ReadsBackThroughTheImporterWithEveryValueItHolds) {
  ExpectSatellitesXmlRoundTrip(
      Tree(orbilog::testing::ReadFile(ORBILOG_SOURCE_DIR "/examples/channels.obw")));
  ExpectSatellitesXmlRoundTrip(
      Tree("RX2135S\r\nA <&> 'b'\t9750\t10600\t45.0W\t0\t0\t0\t0\t0\t0\r\n\t3700\t27500\tH\r\n"));
  // XML holds no control character but TAB and the line ends, not even as
  // a reference: one in a name would make the whole file unreadable.
  const std::string xml =
      FormatSatellitesXml(Tree("RX2135S\r\nEsc\x1B\x01\t9750\t10600\t45.0W\t0\t0\t0\t0\t0\t0\r\n"));
  EXPECT_NE(xml.find("name=\"45.0W Esc??\""), std::string::npos) << xml;
  ImportWarnings warnings;
  EXPECT_EQ(ReadSatellitesXml(xml, "out.xml", warnings).size(), 1u);
}

// Debian's scan tables, imported, leave through both formats and come back
// as they were: every satellite in CSV, the values satellites.xml holds.
TEST(ListExport, DebiansScanTablesImportedGoOutAndComeBack) {
  const std::string folder = "/usr/share/dvb/dvb-s";
  if (!std::filesystem::is_directory(folder))
    GTEST_SKIP() << folder << " is missing (package dtv-scan-tables)";
  ImportWarnings warnings;
  SatelliteTree tree;
  AddToTree(ReadScanPaths({folder}, warnings), tree, warnings, DeviceModel::RX2135S);
  ASSERT_GT(tree.transponderCount(), 1000u);
  EXPECT_TRUE(CompareLists(tree, ReadListCsv(FormatListCsv(tree))).same());
  ExpectSatellitesXmlRoundTrip(tree);
}

}  // namespace
}  // namespace orbilog
