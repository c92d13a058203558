#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "compare/list_compare.h"
#include "export/list_export.h"
#include "import/scan_import.h"
#include "list/channel_list.h"
#include "platform/error.h"
#include "test_support.h"

namespace orbilog {
namespace {

SatelliteTree Tree(const std::string& list) {
  const std::vector<std::string_view> split = SplitLines(list);
  return ParseChannelLines(std::span(split).subspan(1), 2);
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
  const std::string head = "\xEF\xBB\xBF" + std::string(kListCsvHeader) + "\r\n";
  const struct {
    std::string text;
    int line;
  } cases[] = {
      {"Name,Position\r\nA,19.2E\r\n", 1},
      {head + "1,A,19.2E,9750,10600,1,0,1,0,0,0,11362,22000\r\n", 2},
      {head + "1,A,19.2E,9750,10600,1,0,1,0,0,0,11362,22000,H\r\n1,\"A,19.2E\r\n", 3},
      {head + "1,A,19.2E,x,10600,1,0,1,0,0,0,11362,22000,H\r\n", 2},
      {head + "1,A,,9750,10600,1,0,1,0,0,0,,,\r\n", 2},
      {head + "1,A,19.2E,9750,10600,1,0,1,0,0,0,11362,,H\r\n", 2},
      // A name no list line could hold again; one satellite with two sets
      // of values, where one row alone was edited.
      {head + "1,O'Neil,19.2E,9750,10600,1,0,1,0,0,0,,,\r\n", 2},
      {head + "1,,19.2E,9750,10600,1,0,1,0,0,0,,,\r\n", 2},
      {head + "1,A,19.2E,9750,10600,1,0,1,0,0,0,11362,22000,H\r\n"
              "1,A,19.2E,9750,10750,1,0,1,0,0,0,11778,27500,V\r\n",
       3},
  };
  for (const auto& c : cases) {
    try {
      ReadListCsv(c.text);
      ADD_FAILURE() << "read: " << c.text;
    } catch (const Error& e) {
      EXPECT_EQ(e.line(), c.line) << e.what() << " in " << c.text;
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
