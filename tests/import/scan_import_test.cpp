/*
 * Exercises the import from file names and file contents up to the satellite tree, using real
 * files in scratch folders. Control runs in two stages: ReadScanFile or ReadScanPaths turns files
 * into satellites with signed positions, then AddToTree maps these into the editor's records for
 * one receiver model. Both stages append to the same warnings list, so a test sees the messages of
 * the whole path and has to clear the list before it counts again. ImportText runs both stages on
 * one text, while the folder tests call them one by one to look at the satellites in between.
 */
#include "import/scan_import.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "image/image_builder.h"
#include "image/image_layout.h"
#include "list/channel_list.h"
#include "platform/error.h"
#include "rules/position_text.h"
#include "scan_fixtures.h"
#include "test_support.h"

namespace orbilog {
namespace {

using testing::Block;
using testing::Imported;
using testing::ImportText;

// Positions are counted in tenths of a degree, with west negative: "19.2E" gives 192 and "103w"
// gives -1030, so the decimal may be left out and the letter may be small. The name ends at the
// separator before the position, either '-' or '_'. Earlier ones stay in the name, as in
// "Anik-F1R_C-107.3W".
TEST(ScanFileName, GivesTheNameAndThePosition) {
  struct {
    const char* file;
    const char* name;
    std::int32_t position;
  } cases[] = {{"Astra-19.2E", "Astra", 192},
               {"AMC1-103w", "AMC1", -1030},
               {"Anik-F1R_C-107.3W", "Anik-F1R_C", -1073},
               {"Eutelsat5_5.0W", "Eutelsat5", -50},
               {"Thor-5-0.8W", "Thor-5", -8},
               {"ABS-6-159.0E", "ABS-6", 1590}};
  for (const auto& c : cases) {
    auto sat = SatelliteFromFileName(c.file);
    ASSERT_TRUE(sat.has_value()) << c.file;
    EXPECT_EQ(sat->Name, c.name);
    EXPECT_EQ(sat->Position, c.position) << c.file;
  }
  // In turn these have no position, two decimals, no digits, no name before the separator, and a
  // letter that is neither east nor west.
  for (const char* bad : {"Astra", "Astra-19.25E", "Astra-E", "-19.2E", "Astra-19.2X"}) {
    EXPECT_FALSE(SatelliteFromFileName(bad).has_value()) << bad;
  }
}

// The second section has another heading, its keys in another order, blanks around the equals sign
// and a comment after a value. None of this may change what is read or cause a warning.
TEST(ScanImport, ReadsTheCurrentFormWithStrayBlanksAndComments) {
  Imported r =
      ImportText("Astra-19.2E", "# a comment\n" + Block("11362000", "HORIZONTAL", "22000000") +
                                    "[x]\n  FREQUENCY\t=  11778000 # tail\n"
                                    "\tPOLARIZATION = VERTICAL\n\tSYMBOL_RATE = 27500000\n"
                                    "\tDELIVERY_SYSTEM = DVBS\n");
  ASSERT_EQ(r.tree.satelliteCount(), 1u) << r.warningText();
  const SatNode& sat = r.tree.satellite(0);
  EXPECT_EQ(sat.Record.Name, "Astra");
  EXPECT_EQ(sat.Record.Longitude, 192);
  EXPECT_EQ(sat.Record.West, 0);
  EXPECT_EQ(sat.Record.LnbLow, 9750);
  EXPECT_EQ(sat.Record.LnbHigh, 10600);
  ASSERT_EQ(sat.Children.size(), 2u);
  // The file counts in Hz-based thousands and the record in whole MHz and kS/s: 11362000 becomes
  // 11362 and 22000000 becomes 22000. The last field is 1 for horizontal and 0 for vertical, and
  // the caption is built from the same three values.
  EXPECT_EQ(sat.Children[0].Record, (TTpRecord{1, "11362 H 22000", 11362, 22000, 1}));
  EXPECT_EQ(sat.Children[1].Record, (TTpRecord{1, "11778 V 27500", 11778, 27500, 0}));
  EXPECT_TRUE(r.warnings.empty()) << r.warningText();
}

// Here a transponder is one line of frequency, polarisation, symbol rate and FEC. The S2 line
// carries further fields after the FEC, which must not stop it from being read.
TEST(ScanImport, ReadsTheLegacyForm) {
  Imported r = ImportText("Hotbird-13.0E",
                          "# legacy\nS 10971000 H 29700000 2/3\n"
                          "S2 11034000 V 27500000 3/4 0.35 8PSK\n");
  ASSERT_EQ(r.tree.satelliteCount(), 1u);
  ASSERT_EQ(r.tree.satellite(0).Children.size(), 2u);
  EXPECT_EQ(r.tree.satellite(0).Children[1].Record,
            (TTpRecord{1, "11034 V 27500", 11034, 27500, 0}));
  EXPECT_TRUE(r.warnings.empty()) << r.warningText();
}

TEST(ScanImport, ReadsSatellitesXmlThroughARealParser) {
  // The byte \xFC is one character in the declared ISO-8859-1 and would be malformed as UTF-8, so
  // the parser has to honour the declaration. The entity must also become a plain "&" before the
  // name is measured.
  Imported r = ImportText(
      "satellites.xml",
      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
      "<!-- a comment -->\n<satellites>\n"
      "<sat name=\"T\xFCrksat &amp; Co 42E\" flags=\"0\" position=\"420\">\n"
      "  <transponder frequency=\"11096000\" symbol_rate=\"30000000\" "
      "polarization=\"1\" fec_inner=\"3\"/>\n"
      "</sat>\n<sat name=\"West\" position=\"-300\">\n"
      "  <transponder frequency=\"3845000\" symbol_rate=\"5000000\" polarization=\"0\"/>\n"
      "</sat>\n</satellites>\n");
  ASSERT_EQ(r.tree.satelliteCount(), 2u) << r.warningText();
  // Decoded, the name has 16 characters, one more than the 15 that fit, so the final "E" is lost
  // and the one warning below is given.
  EXPECT_EQ(r.tree.satellite(0).Record.Name, "T\xFCrksat & Co 42");
  EXPECT_EQ(r.tree.satellite(0).Record.Longitude, 420);
  // The XML codes polarisation the opposite way from the record: 1 in the file is stored as 0.
  EXPECT_EQ(r.tree.satellite(0).Children[0].Record.Polarity, 0) << "1 is vertical";
  // A western position is split into a positive longitude and a flag: -300 becomes 300 with West
  // set to 1.
  EXPECT_EQ(r.tree.satellite(1).Record.Longitude, 300);
  EXPECT_EQ(r.tree.satellite(1).Record.West, 1);
  EXPECT_EQ(r.tree.satellite(1).Record.LnbLow, 5150) << "C band";
  EXPECT_EQ(r.tree.satellite(1).Record.LnbHigh, 5150);
  ASSERT_EQ(r.warnings.size(), 1u) << r.warningText();
  EXPECT_NE(r.warnings[0].message.find("cut to 15"), std::string::npos);
  // The place ends in a line number, and the sat element with the long name opens on the fourth
  // line of the text.
  EXPECT_EQ(r.warnings[0].where.substr(r.warnings[0].where.rfind(':')), ":4");
}

// Three kinds of failure: plain text that is no table, XML that breaks off, and well-formed XML
// with another root element. For broken XML just the file and line are compared, since the rest is
// the parser's own wording.
TEST(ScanImport, AFileThatIsNoScanTableIsAnErrorNamingIt) {
  testing::ScratchDir dir;
  struct {
    const char* name;
    const char* text;
    const char* message;
  } cases[] = {
      {"notes.txt", "hello\nworld\n", "notes.txt: not a DVB-S scan table or satellites.xml"},
      {"bad.xml", "<satellites><sat>", "bad.xml:1: "},
      {"other.xml", "<html/>", "other.xml: not a DVB-S scan table or satellites.xml"}};
  for (const auto& c : cases) {
    const std::string path = dir.file(c.name);
    testing::WriteFile(path, c.text);
    ImportWarnings warnings;
    try {
      ReadScanFile(path, warnings);
      ADD_FAILURE() << c.name;
    } catch (const Error& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST(ScanImport, OnlyKeepsTheNamedPositions) {
  testing::ScratchDir dir;
  testing::WriteFile(dir.file("A-19.2E"), Block("11362000", "H", "22000000"));
  testing::WriteFile(dir.file("B-13.0E"), Block("11362000", "H", "22000000"));
  testing::WriteFile(dir.file("C-30.0W"), Block("11362000", "H", "22000000"));
  ImportWarnings warnings;
  auto sats = ReadScanPaths({dir.path().string()}, warnings);
  ASSERT_EQ(sats.size(), 3u);
  EXPECT_EQ(sats[0].Name, "A") << "files of a folder in name order";
  EXPECT_EQ(sats[2].Name, "C");
  SatelliteTree tree;
  // The positions are listed west first, yet the tree below holds A before C: the filter picks
  // satellites and leaves their order alone.
  std::vector<std::int32_t> only = {*ParsePosition("30.0W"), *ParsePosition("19.2E")};
  AddToTree(sats, tree, warnings, DeviceModel::RX2135S, &only);
  ASSERT_EQ(tree.satelliteCount(), 2u);
  EXPECT_EQ(tree.satellite(0).Record.Name, "A");
  EXPECT_EQ(tree.satellite(1).Record.Name, "C");
}

TEST(ScanImport, FoldersAreReadRecursivelyAndFilesWithoutADvbSTransponderSkipped) {
  testing::ScratchDir dir;
  std::filesystem::create_directories(dir.file("b-sub/deeper"));
  const std::string dvbt = Block("530000000", "H", "1000000", "DVBT");
  testing::WriteFile(dir.file("A-19.2E"), Block("11362000", "H", "22000000"));
  testing::WriteFile(dir.file("b-sub/deeper/C-13.0E"), Block("11362000", "H", "22000000"));
  testing::WriteFile(dir.file("b-sub/T-Andorra"), dvbt);
  testing::WriteFile(dir.file("legacy-t"), "T 530000000 8MHz 2/3 NONE QAM64 8k 1/8 NONE\n");
  testing::WriteFile(dir.file("notes"), "just words\n");
  testing::WriteFile(dir.file("empty.xml"),
                     "<satellites><sat name=\"E\" position=\"1\"/></satellites>");
  testing::WriteFile(dir.file("z-D-30.0W"), "S 11362000 H 22000000 5/6\n");
  ImportWarnings warnings;
  auto sats = ReadScanPaths({dir.path().string()}, warnings);
  // Entries are sorted by name and a subfolder is read at its place among them, so C from b-sub
  // comes before z-D. The skipped files are reported in the same order.
  ASSERT_EQ(sats.size(), 3u);
  EXPECT_EQ(sats[0].Name, "A");
  EXPECT_EQ(sats[1].Name, "C") << "a folder's files before the next name";
  EXPECT_EQ(sats[2].Name, "z-D");
  std::string text;
  for (const auto& w : warnings)
    text += w.where + ": " + w.message + "\n";
  const std::string skipped = ": no DVB-S transponder, file skipped\n";
  EXPECT_EQ(text, dir.file("b-sub/T-Andorra") + skipped + dir.file("empty.xml") + skipped +
                      dir.file("legacy-t") + skipped + dir.file("notes") + skipped);

  // Six more files join the four skipped above, making ten. Four were told of one by one, but ten
  // give a single warning placed at the first of them, T-0, with "9 more".
  for (int i = 0; i < 6; ++i)
    testing::WriteFile(dir.file("b-sub/T-" + std::to_string(i)), dvbt);
  warnings.clear();
  EXPECT_EQ(ReadScanPaths({dir.path().string()}, warnings).size(), 3u);
  ASSERT_EQ(warnings.size(), 1u) << "many skipped files are told of in one line";
  EXPECT_EQ(warnings[0].where, dir.file("b-sub/T-0"));
  EXPECT_EQ(warnings[0].message, "no DVB-S transponder in this and 9 more files, all skipped");

  warnings.clear();
  EXPECT_TRUE(ReadScanPaths({dir.file("b-sub/T-Andorra")}, warnings).empty())
      << "a named file without a DVB-S transponder is skipped too";
  EXPECT_EQ(warnings.size(), 1u);
  // The same file was merely skipped when found in a folder. T-Andorra is a scan table of another
  // system and so gets a warning even when named, but plain words raise an Error.
  EXPECT_THROW(ReadScanPaths({dir.file("notes")}, warnings), Error)
      << "a named file that is no scan table is an error";
}

// Every DVB-S table of Debian's dtv-scan-tables, in both forms, where the
// package is installed (the test script installs it).
TEST(ScanImport, EveryDebianScanTableImportsAndConverts) {
  const std::string current = "/usr/share/dvb/dvb-s";
  const std::string legacy = "/usr/share/dvb/dvb-legacy/dvb-s";
  if (!std::filesystem::is_directory(current))
    GTEST_SKIP() << "dtv-scan-tables is not installed";
  ImportWarnings warnings;
  auto sats = ReadScanPaths({current, legacy}, warnings);
  SatelliteTree tree;
  AddToTree(sats, tree, warnings, DeviceModel::RX5173K);
  std::size_t files = 0;
  for (const auto& dir : {current, legacy}) {
    for (const auto& e : std::filesystem::directory_iterator(dir))
      files += e.is_regular_file();
  }
  // Both folders feed one tree, so an Astra in each must stay two satellites; merging them would
  // make the count fall short.
  EXPECT_EQ(tree.satelliteCount(), files) << "one satellite a file";
  EXPECT_GT(tree.transponderCount(), 10000u);
  for (const auto& w : warnings) {
    const std::string& m = w.message;
    // Any message not listed here fails the test, so a new kind of import warning that these
    // tables trigger has to be added.
    bool justified = m.find("circular polarization") == 0 || m.find("duplicate transponder") == 0 ||
                     m.find("outside one band") != std::string::npos ||
                     m.find("cut to 15") != std::string::npos ||
                     m.find("rounded to") != std::string::npos ||
                     m.find("taken as MHz") != std::string::npos ||
                     m.find("the receiver image takes 192") != std::string::npos;
    EXPECT_TRUE(justified) << w.where << ": " << m;
  }
  // Astra 19.2E's first transponder, as its table gives it.
  const SatNode* astra = nullptr;
  for (const auto& sat : tree) {
    if (sat->Record.Name == "Astra" && sat->Record.Longitude == 192 && !astra)
      astra = sat.get();
  }
  ASSERT_NE(astra, nullptr);
  EXPECT_EQ(astra->Children[0].Record, (TTpRecord{1, "11362 H 22000", 11362, 22000, 1}));
  ImageBytes image = BuildReceiverImage(tree, DeviceModel::RX2135S, kUsbDisk);
  // The image takes 1024 bytes for each satellite and 1024 more: three satellites would give 4096.
  EXPECT_EQ(image.size(), (tree.satelliteCount() + 1) * 1024);

  // The whole package: the DVB-S tables, and the others skipped in one line.
  ImportWarnings all;
  EXPECT_EQ(ReadScanPaths({"/usr/share/dvb"}, all).size(), sats.size());
  EXPECT_EQ(std::count_if(all.begin(), all.end(),
                          [](const ImportWarning& w) {
                            return w.message.find("more files, all skipped") != std::string::npos;
                          }),
            1);
}

}  // namespace
}  // namespace orbilog
