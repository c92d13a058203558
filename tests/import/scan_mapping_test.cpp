// How import maps a scan table's values into the editor's records: units,
// polarisations, bands and LNB values, duplicates and names.
#include <gtest/gtest.h>

#include "scan_fixtures.h"

namespace orbilog {
namespace {

using testing::Block;
using testing::Imported;
using testing::ImportText;

// Each case changes at most one value, so one warning at most may appear. Frequencies round to the
// nearest MHz with a half going up: 11361500 is 11361.5 and becomes 11362. Symbol rates round
// likewise, 21999.4 to 21999. A frequency as small as 11362 is already in MHz and is not divided
// again.
TEST(ScanImport, EachMappingRuleWarnsWhereItChangesSomething) {
  struct {
    const char* what;
    std::string text;
    TTpRecord first;
    const char* warning;  // part of the one warning, or "" for none
  } cases[] = {
      {"exact units",
       Block("12000000", "H", "27500000"),
       {1, "12000 H 27500", 12000, 27500, 1},
       ""},
      {"frequency rounded",
       Block("11361500", "H", "22000000"),
       {1, "11362 H 22000", 11362, 22000, 1},
       "frequency 11361.5 MHz rounded to 11362"},
      {"symbol rate rounded",
       Block("11362000", "H", "21999400"),
       {1, "11362 H 21999", 11362, 21999, 1},
       "symbol rate 21999.4 kS/s rounded to 21999"},
      {"frequency in MHz",
       Block("11362", "V", "22000000"),
       {1, "11362 V 22000", 11362, 22000, 0},
       "frequency 11362 taken as MHz already"},
      {"left",
       Block("11362000", "LEFT", "22000000"),
       {1, "11362 H 22000", 11362, 22000, 1},
       "circular polarization L taken as H"},
      {"right",
       Block("11362000", "RIGHT", "22000000"),
       {1, "11362 V 22000", 11362, 22000, 0},
       "circular polarization R taken as V"},
  };
  for (const auto& c : cases) {
    Imported r = ImportText("Sat-1.0E", c.text);
    ASSERT_EQ(r.tree.transponderCount(), 1u) << c.what;
    EXPECT_EQ(r.tree.satellite(0).Children[0].Record, c.first) << c.what;
    // An empty text demands that no warning at all is given, which guards against messages about
    // values that were kept exactly.
    if (*c.warning == '\0') {
      EXPECT_TRUE(r.warnings.empty()) << c.what << ": " << r.warningText();
    } else {
      ASSERT_EQ(r.warnings.size(), 1u) << c.what << ": " << r.warningText();
      EXPECT_NE(r.warnings[0].message.find(c.warning), std::string::npos) << r.warningText();
      // The line is that of the section heading, not of the key: FREQUENCY stands on the third
      // line of a Block, but the warning says 1.
      EXPECT_EQ(r.warnings[0].where.substr(r.warnings[0].where.rfind(':')), ":1") << c.what;
    }
  }
}

// Values at the end of the number type, as a hostile table may hold, are
// skipped like any other out of range, beside the good transponder.
TEST(ScanImport, ValuesAtTheTypesEndAreSkippedAsOutOfRange) {
  // The first is the largest signed 64-bit value, and the others lie 308 and 4 below it. Adding
  // 500 to round before dividing by 1000 would overflow for all three, so the range has to be
  // checked before such a sum.
  const char* huge[] = {"9223372036854775807", "9223372036854775499", "9223372036854775803"};
  for (const char* value : huge) {
    // Each value is tried once as the frequency and once as the symbol rate, with the other field
    // kept ordinary, so that both checks are reached.
    for (bool inFrequency : {true, false}) {
      const std::string bad =
          inFrequency ? Block(value, "H", "27500000") : Block("12000000", "H", value);
      Imported r = ImportText("Sat-1.0E", Block("11362000", "V", "22000000") + bad);
      ASSERT_EQ(r.tree.transponderCount(), 1u) << value << " " << r.warningText();
      // The good transponder comes first in the file and must survive, which shows that a bad
      // value costs its own entry and not the whole table.
      EXPECT_EQ(r.tree.satellite(0).Children[0].Record.Freq, 11362);
      EXPECT_NE(r.warningText().find("frequency or symbol rate out of range, skipped"),
                std::string::npos)
          << value << ": " << r.warningText();
    }
  }
}

// The first two cases sit on the edges of the bands, which belong to them: 10700 to 12750 MHz
// gives 9750 and 10600, and 3400 to 4200 MHz gives 5150 twice. A mix of both bands, or a frequency
// just 1 MHz above the upper edge, falls back to the Ku pair with a warning.
TEST(ScanImport, LnbValuesFollowTheBand) {
  struct {
    std::string text;
    std::int32_t low, high;
    bool warns;
  } cases[] = {
      {Block("10700000", "H", "1000000") + Block("12750000", "V", "1000000"), 9750, 10600, false},
      {Block("3400000", "H", "1000000") + Block("4200000", "V", "1000000"), 5150, 5150, false},
      {Block("3400000", "H", "1000000") + Block("11000000", "V", "1000000"), 9750, 10600, true},
      {Block("12751000", "H", "1000000"), 9750, 10600, true},
  };
  for (const auto& c : cases) {
    Imported r = ImportText("Mixed-9.0E", c.text);
    EXPECT_EQ(r.tree.satellite(0).Record.LnbLow, c.low);
    EXPECT_EQ(r.tree.satellite(0).Record.LnbHigh, c.high);
    // Comparing the search result with the flag checks both ways: the warning must be there when
    // expected and absent otherwise.
    EXPECT_EQ(
        r.warningText().find("\"Mixed\" has transponders outside one band") != std::string::npos,
        c.warns)
        << r.warningText();
  }
}

// On this model ModeOrBand holds the band type, 1 for Ku and 0 for C, chosen by count: C, Ku, C is
// two against one and gives 0. A tie goes to Ku. A table of a single band is mapped without a
// warning.
TEST(ScanImport, TheRX5173KBandTypeIsTheBandOfMostTransponders) {
  const std::string ku = Block("11362000", "H", "1000000"), ku2 = Block("12051000", "V", "1000000");
  const std::string c = Block("3845000", "H", "1000000"), c2 = Block("4012000", "V", "1000000");
  struct {
    const char* what;
    std::string text;
    std::int32_t band;
    const char* warning;  // "" for none
  } cases[] = {
      {"Ku only", ku + ku2, 1, ""},
      {"C only", c + c2, 0, ""},
      {"mostly C", c + ku + c2, 0, "band type C, as most of its transponders"},
      {"mostly Ku", ku + c + ku2, 1, "band type Ku, as most of its transponders"},
      {"a tie", c + ku, 1, "band type Ku"},
  };
  for (const auto& t : cases) {
    Imported r = ImportText("Sat-1.0E", t.text, DeviceModel::RX5173K);
    EXPECT_EQ(r.tree.satellite(0).Record.ModeOrBand, t.band) << t.what;
    if (*t.warning == '\0') {
      EXPECT_TRUE(r.warnings.empty()) << t.what << ": " << r.warningText();
    } else {
      // Mixed bands give one warning, not one about the LNB values and another about the band
      // type.
      ASSERT_EQ(r.warnings.size(), 1u) << t.what << ": " << r.warningText();
      EXPECT_NE(r.warnings[0].message.find(t.warning), std::string::npos) << r.warningText();
    }
    // The same field means something else on the other model, so the same table must leave it at 0
    // there and say nothing of a band type.
    Imported other = ImportText("Sat-1.0E", t.text, DeviceModel::RX4357S);
    EXPECT_EQ(other.tree.satellite(0).Record.ModeOrBand, 0) << t.what << ": the DiSEqC mode";
    EXPECT_EQ(other.warningText().find("band type"), std::string::npos);
  }
}

TEST(ScanImport, DuplicatesAreDroppedAndMoreThanTheImageHoldsAreKept) {
  Imported dup =
      ImportText("D-1.0E", Block("11362000", "H", "22000000") + Block("11362400", "H", "22000000") +
                               Block("11362000", "V", "22000000"));
  EXPECT_EQ(dup.tree.transponderCount(), 2u);
  EXPECT_NE(dup.warningText().find("duplicate transponder 11362 H 22000 dropped"),
            std::string::npos);

  std::string many;
  // Steps of 1000 kHz are whole MHz, from 10700 to 10899, so no two entries become equal after
  // rounding and none is dropped as a duplicate.
  for (int i = 0; i < 200; ++i)
    many += Block(std::to_string(10700000 + 1000 * i).c_str(), "H", "1000000");
  Imported big = ImportText("Big-2.0E", many);
  // All 200 stay in the tree although the image takes 192: import just warns, and the eight extra
  // ones are not lost to the editor.
  EXPECT_EQ(big.tree.transponderCount(), 200u);
  EXPECT_NE(big.warningText().find("has 200 transponders; the receiver image takes 192"),
            std::string::npos);
}

// satellites.xml files carry a frequency and polarisation twice, at two
// symbol rates, for co-located satellites and beams: both are kept, and
// only a repeat of all three values is dropped.
TEST(ScanImport, OnlyARepeatOfFrequencyPolarisationAndSymbolRateIsDropped) {
  // In the XML 0 is horizontal and 1 vertical, so the rows built with this below describe the same
  // five transponders as the scan table and must give the same captions and messages.
  auto xmlTp = [](const char* freq, const char* pol, const char* rate) {
    return std::string("<transponder frequency=\"") + freq + "\" symbol_rate=\"" + rate +
           "\" polarization=\"" + pol + "\"/>\n";
  };
  const struct {
    const char* what;
    const char* file;
    std::string text;
  } cases[] = {
      {"scan table", "D-1.0E",
       Block("11362000", "H", "22000000") + Block("11362000", "H", "27500000") +
           Block("11362000", "V", "27500000") + Block("11362000", "H", "27500000") +
           Block("11362400", "H", "22000000")},
      {"satellites.xml", "s.xml",
       "<satellites><sat name=\"D\" position=\"10\">\n" + xmlTp("11362000", "0", "22000000") +
           xmlTp("11362000", "0", "27500000") + xmlTp("11362000", "1", "27500000") +
           xmlTp("11362000", "0", "27500000") + xmlTp("11362400", "0", "22000000") +
           "</sat></satellites>\n"},
  };
  for (const auto& c : cases) {
    Imported r = ImportText(c.file, c.text);
    ASSERT_EQ(r.tree.satelliteCount(), 1u) << c.what;
    std::vector<std::string> captions;
    for (const TpNode& tp : r.tree.satellite(0).Children)
      captions.push_back(tp.Record.Caption.str());
    // Of five rows three remain, in file order. The fourth repeats the second exactly, and the
    // fifth repeats the first once 11362.4 is rounded.
    EXPECT_EQ(captions,
              (std::vector<std::string>{"11362 H 22000", "11362 H 27500", "11362 V 27500"}))
        << c.what;
    std::vector<std::string> messages;
    for (const ImportWarning& w : r.warnings)
      messages.push_back(w.message);
    // The order matters: the rounding is reported before the duplicate it causes, because repeats
    // are looked for among mapped values and not among those in the file.
    EXPECT_EQ(messages, (std::vector<std::string>{"duplicate transponder 11362 H 27500 dropped",
                                                  "frequency 11362.4 MHz rounded to 11362",
                                                  "duplicate transponder 11362 H 22000 dropped"}))
        << c.what << ": a repeat once mapped is one";
  }
}

// With no encoding declared the XML is UTF-8, while a stored name has one byte per character. The
// euro sign becomes the byte \x80, and the snowman, which has no such byte, becomes "?". A lone
// apostrophe turns into a backquote, and CR and LF into one blank each, so "Line" and "Break" end
// up two blanks apart.
TEST(ScanImport, NamesAreCutAndMadeSafeForTheListFile) {
  struct {
    const char* xmlName;
    const char* stored;
    const char* warning;
  } cases[] = {
      {"A very long satellite name", "A very long sat", "cut to 15 characters"},
      {"Int&apos;l", "Int`l", "quote without its partner"},
      {"\xE2\x98\x83 Snow", "? Snow", "cannot hold"},
      {"\xE2\x82\xAC Euro", "\x80 Euro", ""},
      {"", "No Name", "without a name"},
      {"Line&#13;&#10;Break", "Line  Break", "has a TAB, CR or LF"},
  };
  for (const auto& c : cases) {
    // The satellite has no transponders and still reaches the tree, since ReadScanFile is used
    // here; ReadScanPaths would skip such a file.
    Imported r = ImportText("s.xml", std::string("<satellites><sat name=\"") + c.xmlName +
                                         "\" position=\"10\"/></satellites>");
    ASSERT_EQ(r.tree.satelliteCount(), 1u);
    EXPECT_EQ(r.tree.satellite(0).Record.Name, c.stored) << c.xmlName;
    if (*c.warning != '\0') {
      EXPECT_NE(r.warningText().find(c.warning), std::string::npos)
          << c.xmlName << ": " << r.warningText();
    }
  }
}

}  // namespace
}  // namespace orbilog
