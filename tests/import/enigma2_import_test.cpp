// satellites.xml as Enigma2 receivers carry it, and several scan tables of
// one orbital place merged into one satellite.
#include <gtest/gtest.h>

#include <filesystem>

#include "import/scan_import.h"
#include "rules/position.h"
#include "test_support.h"
#include "update/transponder_update.h"

namespace orbilog {
namespace {

// Frequencies are in kHz, as the XML has them; the imported records hold MHz, so 11362000 becomes
// 11362. Each constant lies in a different band, and the expected LNB values depend on that.
constexpr const char* kKu = "11362000";
constexpr const char* kC = "3845000";
constexpr const char* kKa = "19700000";

// The name and position go in as they are, so a caller must escape entities itself and can also
// pass a position that is no number. Valid positions are tenths of a degree, negative for west:
// "-451" is 45.1W.
std::string Sat(const std::string& name, const std::string& position, const char* freq) {
  return "<sat name=\"" + name + "\" flags=\"0\" position=\"" + position +
         "\">\n  <transponder frequency=\"" + freq +
         "\" symbol_rate=\"27500000\" polarization=\"0\"/>\n</sat>\n";
}

// Keeps the tree together with the warnings of both reading and adding; text joins them so that a
// failed check can show them all.
struct Read {
  SatelliteTree tree;
  ImportWarnings warnings;
  std::string text() const {
    std::string all;
    for (const auto& w : warnings)
      all += w.message + "\n";
    return all;
  }
};

// Reads the entries and adds them to a new tree, both steps reporting into one warning list. A
// null only means no filter by position.
Read ImportXml(const std::string& sats, const std::vector<std::int32_t>* only = nullptr) {
  Read r;
  const std::string xml = "<?xml version=\"1.0\"?>\n<satellites>\n" + sats + "</satellites>\n";
  AddToTree(ReadSatellitesXml(xml, "satellites.xml", r.warnings), r.tree, r.warnings,
            DeviceModel::RX2135S, only);
  return r;
}

TEST(Enigma2Names, ThePositionComesFromTheNameAndTheBandBecomesASuffix) {
  // The name's position wins when it is near the key: -451 with 45.0W becomes -450, and 92 with
  // 9.0E becomes 90. At -300 against 45.0W the gap is 15 degrees, so the key stays and a warning
  // says so. The band word sets the suffix but the frequencies set the LNB values, as the last row
  // shows: suffix Ka with 9750 and 10600. A long name is cut to 13 letters before " C", 15 in all.
  struct {
    const char* what;
    std::string name, position;
    const char* freq;
    std::string shown;
    std::int32_t tenths;
    std::int32_t lnbLow, lnbHigh;
    std::string warning;  // a part of the one warning, or "" for none
  } cases[] = {
      {"C band, 0.1 west of its key", "45.0W C-band Intelsat 14", "-451", kC, "Intelsat 14 C", -450,
       5150, 5150, ""},
      {"Ku band on its key", "45.0W Ku-band Intelsat 14", "-450", kKu, "Intelsat 14 Ku", -450, 9750,
       10600, ""},
      {"Ka band, 0.2 east of its key", "9.0E Ka-band Eutelsat 9B", "92", kKa, "Eutelsat 9B Ka", 90,
       21200, 21200, ""},
      {"180.0E C band is keyed past 180", "180.0E C-band Intelsat 18", "1801", kC, "Intelsat 18 C",
       1800, 5150, 5150, ""},
      {"just east of 0", "0.1E C-band Near", "2", kC, "Near C", 1, 5150, 5150, ""},
      {"just west of 0", "0.1W C-band Near", "-2", kC, "Near C", -1, 5150, 5150, ""},
      {"no band word", "0.8W Thor 5/6/7", "-8", kKu, "Thor 5/6/7", -8, 9750, 10600, ""},
      {"band word in capitals, blanks run together", "7.0E  KU-BAND   Eutelsat   7B ", "70", kKu,
       "Eutelsat 7B Ku", 70, 9750, 10600, ""},
      {"entities", "28.2E Ku-band T12 &amp; SES 18", "282", kKu, "T12 & SES 18 Ku", 282, 9750,
       10600, ""},
      {"the cut keeps the suffix", "127.0W C-band Galaxy 37/Horizons 4", "-1271", kC,
       "Galaxy 37/Hor C", -1270, 5150, 5150,
       "name \"127.0W C-band Galaxy 37/Horizons 4\" cut to \"Galaxy 37/Hor C\""},
      {"a name's position too far from the key", "45.0W Hispasat", "-300", kKu, "Hispasat", -300,
       9750, 10600, "name says 45.0W but position says 30.0W; 30.0W kept"},
      {"no valid key: the name's position", "45.0W C-band Intelsat 14", "west", kC, "Intelsat 14 C",
       -450, 5150, 5150, "taken from its name as 45.0W"},
      {"no position text: as ever", "Astra 19.2E", "192", kKu, "Astra 19.2E", 192, 9750, 10600, ""},
      {"Ka in the name, Ku in the frequencies", "9.0E Ka-band Odd", "92", kKu, "Odd Ka", 90, 9750,
       10600, "has transponders outside one band"},
  };
  for (const auto& c : cases) {
    const Read r = ImportXml(Sat(c.name, c.position, c.freq));
    ASSERT_EQ(r.tree.satelliteCount(), 1u) << c.what;
    const TSatRecord& sat = r.tree.satellite(0).Record;
    EXPECT_EQ(sat.Name, c.shown) << c.what;
    EXPECT_EQ(SignedPosition(sat), c.tenths) << c.what;
    EXPECT_EQ(sat.LnbLow, c.lnbLow) << c.what;
    EXPECT_EQ(sat.LnbHigh, c.lnbHigh) << c.what;
    if (c.warning.empty()) {
      EXPECT_TRUE(r.warnings.empty()) << c.what << ": " << r.text();
    } else {
      // Exactly one warning, so a case cannot pass with a second, unexpected one beside the right
      // one.
      ASSERT_EQ(r.warnings.size(), 1u) << c.what << ": " << r.text();
      EXPECT_NE(r.warnings[0].message.find(c.warning), std::string::npos) << r.text();
    }
  }
}

TEST(Enigma2Names, OnlyTakesThePositionsTheNamesGive) {
  const std::string both =
      Sat("45.0W C-band Intelsat 14", "-451", kC) + Sat("45.0W Ku-band Intelsat 14", "-450", kKu);
  // The first entry's key is -451, yet it passes the filter for -450, so the filter must see the
  // position after the name has corrected it.
  const std::vector<std::int32_t> only{-450};
  const Read r = ImportXml(both, &only);
  ASSERT_EQ(r.tree.satelliteCount(), 2u) << r.text();
  EXPECT_EQ(r.tree.satellite(0).Record.Name, "Intelsat 14 C");
  EXPECT_EQ(r.tree.satellite(1).Record.Name, "Intelsat 14 Ku");
}

TEST(Enigma2Names, UpdateMatchesTheListsSatellitesAtTheNamesPositions) {
  ImportWarnings warnings;
  // Three entries with different keys, all 45.0W by their names, so only the band can tell them
  // apart.
  const std::string xml = "<satellites>" + Sat("45.0W C-band Intelsat 14", "-451", kC) +
                          Sat("45.0W Ku-band Intelsat 14", "-450", kKu) +
                          Sat("45.0W Ka-band Intelsat 14", "-452", kKa) + "</satellites>";
  const std::vector<ScanSatellite> sources = ReadSatellitesXml(xml, "satellites.xml", warnings);
  ChannelList list;
  TSatRecord c = NewSatRecord();  // 5150/5150
  c.Name = "Intelsat 14 C";
  c.Longitude = 450;
  c.West = 1;
  // The copy keeps 45.0W; the LNB values 9750 and 10600 then make it the Ku satellite of the pair.
  TSatRecord ku = c;
  ku.Name = "Intelsat 14";
  ku.LnbLow = 9750;
  ku.LnbHigh = 10600;
  list.Tree.appendSatellite(c);
  list.Tree.appendSatellite(ku);
  // The list is moved into the update, so the checks below read only the returned r.List.
  const UpdateResult r = UpdateTransponders(std::move(list), sources, UpdateOptions{});
  ASSERT_EQ(r.List.Tree.satelliteCount(), 2u);
  // Exactly one transponder each: the C entry reaches only the 5150 satellite, the Ku entry only
  // the other.
  ASSERT_EQ(r.List.Tree.satellite(0).Children.size(), 1u);
  EXPECT_EQ(r.List.Tree.satellite(0).Children[0].Record.Freq, 3845);
  ASSERT_EQ(r.List.Tree.satellite(1).Children.size(), 1u) << "the Ka entry stays out of Ku";
  EXPECT_EQ(r.List.Tree.satellite(1).Children[0].Record.Freq, 11362);
}

// Makes a scan table with one [T] section per frequency. Polarization and symbol rate are the same
// throughout, so a repeated frequency is a full duplicate.
std::string Table(std::initializer_list<const char*> frequencies) {
  std::string text;
  for (const char* freq : frequencies)
    text += std::string("[T]\n\tDELIVERY_SYSTEM = DVBS\n\tFREQUENCY = ") + freq +
            "\n\tPOLARIZATION = HORIZONTAL\n\tSYMBOL_RATE = 27500000\n";
  return text;
}

TEST(MergeByPlace, MakesOneSatelliteOfEachPlaceAndBand) {
  testing::ScratchDir dir;
  // Name and position come from the file name. Three files share 19.2E, two share 13.0E, and the
  // two at 45.0W differ in band.
  const struct {
    const char* file;
    std::string text;
  } files[] = {
      {"Astra-19.2E", Table({"11362000", "11494000"})},
      {"Astra-1KR-19.2E", Table({"11494000", "12188000"})},  // 11494 twice
      {"Astra-1L-19.2E", Table({"10714000"})},
      {"Eutelsat-Hotbird-13.0E", Table({"10971000"})},
      {"Hotbird-13.0E", Table({"11034000"})},
      {"Intelsat-45.0W", Table({"11000000"})},
      {"Intelsat-C-45.0W", Table({"3845000", "4080000"})},
  };
  std::filesystem::create_directories(dir.path() / "tables");
  for (const auto& f : files)
    testing::WriteFile(dir.file(std::string("tables/") + f.file), f.text);
  ImportWarnings warnings;
  std::vector<std::string> notes;
  const std::vector<ScanSatellite> merged =
      MergeByPlace(ReadScanPaths({dir.file("tables")}, warnings), notes);
  SatelliteTree tree;
  AddToTree(merged, tree, warnings, DeviceModel::RX2135S);

  struct Want {
    std::string name;
    std::int32_t tenths;
    std::vector<std::int32_t> freqs;
  };
  // The frequencies stand in the order of the file names: "19" sorts before "1KR", and that before
  // "1L". The second name is cut to 15 letters on import.
  const Want want[] = {
      {"Astra", 192, {11362, 11494, 12188, 10714}},
      {"Eutelsat-Hotbir", 130, {10971, 11034}},  // no shared stem: the first's name
      {"Intelsat", -450, {11000}},
      {"Intelsat-C", -450, {3845, 4080}},  // C band stays apart from Ku
  };
  ASSERT_EQ(tree.satelliteCount(), std::size(want));
  for (std::size_t i = 0; i < std::size(want); ++i) {
    const SatNode& sat = tree.satellite(i);
    EXPECT_EQ(sat.Record.Name, want[i].name);
    EXPECT_EQ(SignedPosition(sat.Record), want[i].tenths) << want[i].name;
    std::vector<std::int32_t> freqs;
    for (const TpNode& tp : sat.Children)
      freqs.push_back(tp.Record.Freq);
    EXPECT_EQ(freqs, want[i].freqs) << want[i].name;
  }
  // Only the places where several tables were joined get a note; the two tables at 45.0W each
  // stand alone and get none.
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[0].substr(0, notes[0].find(" (")),
            "merged into \"Astra\" at 19.2E Ku: \"Astra\"");
  EXPECT_NE(notes[0].find("\"Astra-1KR\""), std::string::npos);
  EXPECT_NE(notes[0].find("\"Astra-1L\""), std::string::npos);
  // The note has the full name, since merging comes before the import cuts it.
  EXPECT_NE(notes[1].find("into \"Eutelsat-Hotbird\" at 13.0E Ku"), std::string::npos);
  // The repeated 11494 is dropped as import drops duplicates, with its warning.
  bool told = false;
  // The two copies of 11494 come from different files and meet only in the merged satellite, so it
  // is AddToTree that drops one. The flag is needed because other warnings may share the list.
  for (const ImportWarning& w : warnings)
    told = told || w.message == "duplicate transponder 11494 H 27500 dropped";
  EXPECT_TRUE(told);
}

TEST(MergeByPlace, ATablesBandIsTheOneMostOfItsTranspondersAreIn) {
  // Two C, one Ku and one Ka: C, as the chart and the update tell it. A
  // rule of its own here once called it Ku, as C held no more than half.
  testing::ScratchDir dir;
  std::filesystem::create_directories(dir.path() / "tables");
  // 3700 and 3800 MHz are C, 11000 is Ku and 19700 is Ka. Two of four is just half, but still more
  // than any other band has.
  testing::WriteFile(dir.file("tables/Intelsat-45.0W"),
                     Table({"3700000", "3800000", "11000000", "19700000"}));
  testing::WriteFile(dir.file("tables/Intelsat-C-45.0W"), Table({"3845000"}));
  ImportWarnings warnings;
  std::vector<std::string> notes;
  const std::vector<ScanSatellite> merged =
      MergeByPlace(ReadScanPaths({dir.file("tables")}, warnings), notes);
  ASSERT_EQ(merged.size(), 1u);
  // Four transponders and one: the odd Ku and Ka ones stay with their table and are not split off.
  EXPECT_EQ(merged[0].Transponders.size(), 5u);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].substr(0, notes[0].find(':')), "merged into \"Intelsat\" at 45.0W C");
}

TEST(MergeByPlace, SatellitesXmlEntriesOfOnePlaceKeepTheirBandsApart) {
  ImportWarnings warnings;
  std::vector<std::string> notes;
  // The first entry's key is -451 but its name says 45.0W, so all three share one place and only
  // the band divides them.
  const std::string xml = "<satellites>" + Sat("45.0W C-band Intelsat 14", "-451", kC) +
                          Sat("45.0W Ku-band Intelsat 14", "-450", kKu) +
                          Sat("45.0W Ku-band Second", "-450", kKu) + "</satellites>";
  const std::vector<ScanSatellite> merged =
      MergeByPlace(ReadSatellitesXml(xml, "satellites.xml", warnings), notes);
  ASSERT_EQ(merged.size(), 2u);
  EXPECT_EQ(merged[0].Name, "Intelsat 14 C");
  // The two Ku names have no common stem, so the merged satellite takes the first one's.
  EXPECT_EQ(merged[1].Name, "Intelsat 14 Ku");
  // Both Ku entries hold the same transponder, and merging keeps both copies.
  EXPECT_EQ(merged[1].Transponders.size(), 2u);
  EXPECT_EQ(notes.size(), 1u);
}

}  // namespace
}  // namespace orbilog
