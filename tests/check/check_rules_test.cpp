// Every rule at its limits: each case edits a clean satellite and lists
// every finding it must give, so a value just inside a limit must give none.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>

#include "check/check.h"
#include "check_support.h"

namespace orbilog::check {
namespace {

using testing::AddCleanSatellite;
using testing::Described;
using Lines = std::vector<std::string>;

// One row of the table. The edit is a captureless lambda, which converts to a plain function
// pointer; it gets the tree as well, since appending transponders goes through it. The findings
// are the complete expected output in order, so an empty list means that the edited satellite must
// still pass.
struct RuleCase {
  const char* name;
  DeviceModel model;
  void (*edit)(SatelliteTree& tree, SatNode& sat);
  Lines findings;
};

// Works on row 0, the transponder that AddCleanSatellite appended, so the satellite must still
// have it. Its other values stay 22000 kS/s and H.
void SetFreq(SatNode& sat, std::int32_t freq) {
  sat.Children[0].Record.Freq = freq;
}

// Brings the satellite to count transponders in total; the loop starts at 1 because the clean one
// is already there. For 193 it adds 10701 to 10892 MHz, all V, so none repeats another or the
// clean 11362 H, and with the LO of 9750 the IFs run from 951 to 1142 MHz. No other rule therefore
// speaks up beside the count.
void AddTransponders(SatelliteTree& tree, SatNode& sat, int count) {
  for (int i = 1; i < count; ++i)
    tree.appendTransponder(sat, {kTransponderKind, "", 10700 + i, 22000, 0});
}

// The model decides how ModeOrBand is read: R2 and R4 take it as the DisEqC mode, where 1 and 2
// are Unicable A and B, while R5 takes it as the band, 0 for C and 1 for Ku. The name limit
// differs too, 17 bytes against 16 on R5.
constexpr auto R2 = DeviceModel::RX2135S;
constexpr auto R4 = DeviceModel::RX4357S;
constexpr auto R5 = DeviceModel::RX5173K;

// A case that edits nothing else starts from LOs 9750/10600, 19.2E and one transponder 11362 H
// 22000. The limits come in pairs: with the low LO, 10700 - 9750 = 950 passes and 10699 gives 949,
// which fails; with the high LO, 12750 - 10600 = 2150 passes and 12751 gives 2151, which fails.
const RuleCase kCases[] = {
    // if-range: IF = |Freq - LO| within 950-2150 for some LO.
    {"IF 950 from the low LO", R2, [](SatelliteTree&, SatNode& s) { SetFreq(s, 10700); }, {}},
    {"IF 2150 from the high LO", R2, [](SatelliteTree&, SatNode& s) { SetFreq(s, 12750); }, {}},
    {"IF 949",
     R2,
     [](SatelliteTree&, SatNode& s) { SetFreq(s, 10699); },
     {"0/0 if-range: Frequency 10699 MHz with LO 9750/10600 gives no IF in the tuner's "
      "950-2150 MHz (nearest 949 MHz)"}},
    {"IF 2151",
     R2,
     [](SatelliteTree&, SatNode& s) { SetFreq(s, 12751); },
     {"0/0 if-range: Frequency 12751 MHz with LO 9750/10600 gives no IF in the tuner's "
      "950-2150 MHz (nearest 2151 MHz)"}},
    {"C band LO above the frequency, IF 950",
     R2,
     [](SatelliteTree&, SatNode& s) {
       // Here the LO lies above the frequency: 5150 - 4200 = 950, so the difference must be taken
       // without its sign. Both LOs are set, as a leftover 10600 would be a second LO to try.
       s.Record.LnbLow = 5150;
       s.Record.LnbHigh = 5150;
       SetFreq(s, 4200);
     },
     {}},
    {"C band, LnbHigh equal to LnbLow is one LO",
     R2,
     [](SatelliteTree&, SatNode& s) {
       // One MHz nearer to the LO than the case before: 5150 - 4201 = 949. The message must name
       // 5150 once, not as 5150/5150.
       s.Record.LnbLow = 5150;
       s.Record.LnbHigh = 5150;
       SetFreq(s, 4201);
     },
     {"0/0 if-range: Frequency 4201 MHz with LO 5150 gives no IF in the tuner's 950-2150 MHz "
      "(nearest 949 MHz)"}},
    // lnb-unset: both 0, and then no if-range.
    {"LNB unset",
     R2,
     [](SatelliteTree&, SatNode& s) {
       // With no LO at all an IF would be the frequency itself, 11362 MHz, and out of range; the
       // single expected line shows that this is not reported on top.
       s.Record.LnbLow = 0;
       s.Record.LnbHigh = 0;
     },
     {"0/-1 lnb-unset: LNB Low and LNB High are both 0: no transponder's IF can be checked"}},
    {"LNB Low 0 alone is an LO of 0",
     R2,
     [](SatelliteTree&, SatNode& s) {
       // An LNB Low of 0 beside a set LNB High does not count as unset. The LO of 0 gives an IF of
       // 11550 MHz, out of range, but the high one gives 11550 - 10600 = 950, and one fitting LO
       // is enough.
       s.Record.LnbLow = 0;
       SetFreq(s, 11550);
     },
     {}},
    // symbol-rate: 1000-45000 kS/s.
    {"symbol rate 1000",
     R2,
     [](SatelliteTree&, SatNode& s) { s.Children[0].Record.SymbolRate = 1000; },
     {}},
    {"symbol rate 45000",
     R2,
     [](SatelliteTree&, SatNode& s) { s.Children[0].Record.SymbolRate = 45000; },
     {}},
    {"symbol rate 999",
     R2,
     [](SatelliteTree&, SatNode& s) { s.Children[0].Record.SymbolRate = 999; },
     {"0/0 symbol-rate: Symbol rate 999 kS/s is outside the tuner's 1000-45000 kS/s"}},
    {"symbol rate 45001",
     R2,
     [](SatelliteTree&, SatNode& s) { s.Children[0].Record.SymbolRate = 45001; },
     {"0/0 symbol-rate: Symbol rate 45001 kS/s is outside the tuner's 1000-45000 kS/s"}},
    // position: 0-1800 tenths.
    {"longitude 0", R2, [](SatelliteTree&, SatNode& s) { s.Record.Longitude = 0; }, {}},
    {"longitude 1800", R2, [](SatelliteTree&, SatNode& s) { s.Record.Longitude = 1800; }, {}},
    {"longitude 1801",
     R2,
     [](SatelliteTree&, SatNode& s) { s.Record.Longitude = 1801; },
     {"0/-1 position: Longitude 180.1 is outside 0.0-180.0 degrees"}},
    {"longitude -1 also turns into the west bit",
     R2,
     [](SatelliteTree&, SatNode& s) { s.Record.Longitude = -1; },
     {"0/-1 position: Longitude -0.1 is outside 0.0-180.0 degrees",
      "0/-1 image-value: Longitude -0.1E is stored as 3276.7W"}},
    // index: each list field's last entry is fine, one more is blank.
    {"index fields at their last entry",
     R2,
     [](SatelliteTree&, SatNode& s) {
       // ModeOrBand is left alone here, since its last entry on this model, 2, also turns on the
       // user band check. The Unicable B case at 2150 covers it and expects no index finding.
       s.Record.West = 1;
       s.Record.Tone22k = 1;
       s.Record.Diseqc10Port = 4;
       s.Record.Diseqc11Port = 16;
       s.Children[0].Record.Polarity = 1;
     },
     {}},
    {"index fields one beyond",
     R2,
     [](SatelliteTree&, SatNode& s) {
       // All six fields are wrong at once, so this also fixes the order of the findings: the
       // satellite's fields first, then the transponder's. The values still fit into a byte, which
       // is why no image-value finding joins them.
       s.Record.West = 2;
       s.Record.Tone22k = 2;
       s.Record.ModeOrBand = 3;
       s.Record.Diseqc10Port = 5;
       s.Record.Diseqc11Port = 17;
       s.Children[0].Record.Polarity = 2;
     },
     {"0/-1 index: West 2 is not one of 0-1: the window shows it blank",
      "0/-1 index: 22K 2 is not one of 0-1: the window shows it blank",
      "0/-1 index: DisEqC Mode 3 is not one of 0-2: the window shows it blank",
      "0/-1 index: DisEqC 1.0 Port 5 is not one of 0-4: the window shows it blank",
      "0/-1 index: DisEqC 1.1 Port 17 is not one of 0-16: the window shows it blank",
      "0/0 index: Polarity 2 is not one of 0-1: the window shows it blank"}},
    {"index -1 is blank and stored as 255",
     R2,
     [](SatelliteTree&, SatNode& s) { s.Record.Tone22k = -1; },
     {"0/-1 index: 22K -1 is not one of 0-1: the window shows it blank",
      "0/-1 image-value: 22K -1 is stored as 255"}},
    {"band type 1 on RX5173K", R5, [](SatelliteTree&, SatNode& s) { s.Record.ModeOrBand = 1; }, {}},
    {"band type 2 on RX5173K",
     R5,
     [](SatelliteTree&, SatNode& s) { s.Record.ModeOrBand = 2; },
     {"0/-1 index: Band Type 2 is not one of 0-1: the window shows it blank"}},
    // image-value: words keep 16 bits, bytes 8, longitude 15.
    {"words at 65535, bytes at 255",
     R2,
     [](SatelliteTree&, SatNode& s) {
       // The largest values that fit. LNB High at 65535 is useless as an LO, but 11362 - 9750 =
       // 1612 still gives a good IF, and CenterFreq is not held to 950-2150 because the mode is
       // not Unicable.
       s.Record.LnbHigh = 65535;
       s.Record.CenterFreq = 65535;
       s.Record.IfChannel = 255;
     },
     {}},
    {"words at 65536, bytes at 256",
     R2,
     [](SatelliteTree&, SatNode& s) {
       // One more than fits: 65536 keeps its low 16 bits and 256 its low 8, and both come to 0.
       // The findings follow the checker's own field order, with IF Channel before Center Freq,
       // not the order of these assignments.
       s.Record.LnbHigh = 65536;
       s.Record.CenterFreq = 65536;
       s.Record.IfChannel = 256;
     },
     {"0/-1 image-value: LNB High 65536 is stored as 0",
      "0/-1 image-value: IF Channel 256 is stored as 0",
      "0/-1 image-value: Center Freq 65536 is stored as 0"}},
    {"LNB Low 99999",
     R2,
     [](SatelliteTree&, SatNode& s) { s.Record.LnbLow = 99999; },
     {"0/-1 image-value: LNB Low 99999 is stored as 34463",
      "0/0 if-range: Frequency 11362 MHz with LO 99999/10600 gives no IF in the tuner's "
      "950-2150 MHz (nearest 762 MHz)"}},
    {"transponder words",
     R2,
     [](SatelliteTree&, SatNode& s) {
       // The numbers are chosen so that the IF stays good: 70000 - 68786 = 1214. What is stored is
       // the value less 65536, so 68786 becomes 3250 and 70000 becomes 4464. The symbol rate of
       // 65535 is too high for the tuner but still fits its word, so it gives symbol-rate and no
       // image-value.
       s.Record.LnbLow = 68786;
       s.Record.LnbHigh = 0;
       SetFreq(s, 70000);
       s.Children[0].Record.SymbolRate = 65535;
     },
     {"0/-1 image-value: LNB Low 68786 is stored as 3250",
      "0/0 symbol-rate: Symbol rate 65535 kS/s is outside the tuner's 1000-45000 kS/s",
      "0/0 image-value: Frequency 70000 is stored as 4464"}},
    {"longitude 32768 lands on the west bit",
     R2,
     [](SatelliteTree&, SatNode& s) { s.Record.Longitude = 32768; },
     {"0/-1 position: Longitude 3276.8 is outside 0.0-180.0 degrees",
      "0/-1 image-value: Longitude 3276.8E is stored as 0.0W"}},
    {"a West of 2 is the list's west, and the image's east",
     R2,
     [](SatelliteTree&, SatNode& s) {
       // The 32768 is the bit the image uses for west and the 192 below it is what remains of the
       // longitude, so the image reads back as 19.2W. The list shows W as well, because a West of
       // 2 is not 0.
       s.Record.Longitude = 32768 + 192;
       s.Record.West = 2;
     },
     {"0/-1 position: Longitude 3296.0 is outside 0.0-180.0 degrees",
      "0/-1 index: West 2 is not one of 0-1: the window shows it blank",
      "0/-1 image-value: Longitude 3296.0W is stored as 19.2W"}},
    {"longitude 32767 is held",
     R2,
     [](SatelliteTree&, SatNode& s) { s.Record.Longitude = 32767; },
     {"0/-1 position: Longitude 3276.7 is outside 0.0-180.0 degrees"}},
    // image-transponders: 192 at most.
    {"192 transponders", R2, [](SatelliteTree& t, SatNode& s) { AddTransponders(t, s, 192); }, {}},
    {"193 transponders",
     R2,
     [](SatelliteTree& t, SatNode& s) { AddTransponders(t, s, 193); },
     {"0/-1 image-transponders: 193 transponders: the image holds 192 and leaves out the last 1"}},
    // image-name: 17 bytes on layout A, 16 on layout B.
    {"17-byte name on RX4357S",
     R4,
     [](SatelliteTree&, SatNode& s) { s.Record.Name = "ABCDEFGHIJKLMNOPQ"; },
     {}},
    {"18-byte name on RX2135S",
     R2,
     [](SatelliteTree&, SatNode& s) { s.Record.Name = "ABCDEFGHIJKLMNOPQR"; },
     {"0/-1 image-name: Name 'ABCDEFGHIJKLMNOPQR' is longer than the image's 17 bytes and is "
      "cut to 'ABCDEFGHIJKLMNOPQ'"}},
    {"16-byte name on RX5173K",
     R5,
     [](SatelliteTree&, SatNode& s) {
       // Exactly 16 bytes. The band has to be Ku, as the clean satellite's 0 means band C on this
       // model and would disagree with the LOs 9750/10600.
       s.Record.Name = "ABCDEFGHIJKLMNOP";
       s.Record.ModeOrBand = 1;
     },
     {}},
    {"17-byte name on RX5173K",
     R5,
     [](SatelliteTree&, SatNode& s) {
       // The same name length that RX4357S takes whole is one byte too long here. The band is set
       // to Ku again so that only the name is reported.
       s.Record.Name = "ABCDEFGHIJKLMNOPQ";
       s.Record.ModeOrBand = 1;
     },
     {"0/-1 image-name: Name 'ABCDEFGHIJKLMNOPQ' is longer than the image's 16 bytes and is cut "
      "to 'ABCDEFGHIJKLMNOP'"}},
    {"a long name with control bytes is escaped and cut",
     R2,
     [](SatelliteTree&, SatNode& s) { s.Record.Name = "\x1B" + std::string(99, 'x'); },
     {"0/-1 image-name: Name '\\x1B" + std::string(79, 'x') +
      "...' is longer than the image's 17 bytes and is cut to '\\x1B" + std::string(16, 'x') +
      "'"}},
    // duplicate: the same frequency, polarity and symbol rate as an earlier
    // transponder of the satellite; same-frequency: the same frequency and
    // polarity as an earlier one, another symbol rate.
    {"same frequency and symbol rate, other polarity",
     R2,
     [](SatelliteTree& t, SatNode& s) {
       // Differs from the clean 11362 H 22000 in polarity alone, which is enough to be neither a
       // duplicate nor the same frequency.
       t.appendTransponder(s, {kTransponderKind, "", 11362, 22000, 0});
     },
     {}},
    {"same frequency, polarity and symbol rate",
     R2,
     [](SatelliteTree& t, SatNode& s) {
       // Row 1 is V and so new beside the clean H of row 0. Row 2 is H 22000 and repeats row 0,
       // and row 3 repeats row 1. Each polarity is thus matched on its own, even with the other
       // one in between.
       t.appendTransponder(s, {kTransponderKind, "", 11362, 27500, 0});
       t.appendTransponder(s, {kTransponderKind, "", 11362, 22000, 1});
       t.appendTransponder(s, {kTransponderKind, "", 11362, 27500, 0});
     },
     {"0/2 duplicate: Frequency 11362 MHz H with symbol rate 22000 kS/s is already on this "
      "satellite",
      "0/3 duplicate: Frequency 11362 MHz V with symbol rate 27500 kS/s is already on this "
      "satellite"}},
    {"another symbol rate at the same frequency and polarity",
     R2,
     [](SatelliteTree& t, SatNode& s) {
       // Two new rows at 11400 H. Row 1 is the first there and gives nothing; row 2 is reported
       // and names the 22000 of row 1.
       t.appendTransponder(s, {kTransponderKind, "", 11400, 22000, 1});
       t.appendTransponder(s, {kTransponderKind, "", 11400, 27500, 1});
     },
     {"0/2 same-frequency: Frequency 11400 MHz H is already on this satellite with symbol rate "
      "22000 kS/s; only one of them will lock"}},
    {"a repeat of the second symbol rate is its duplicate",
     R2,
     [](SatelliteTree& t, SatNode& s) {
       // Rows 1 and 2 bring new symbol rates at 11362 H, and both messages name the first one
       // there, 22000, not the latest. Rows 3 and 4 repeat rows 1 and 0 exactly: a full repeat
       // counts as duplicate and is not reported as same-frequency too.
       t.appendTransponder(s, {kTransponderKind, "", 11362, 27500, 1});
       t.appendTransponder(s, {kTransponderKind, "", 11362, 30000, 1});
       t.appendTransponder(s, {kTransponderKind, "", 11362, 27500, 1});
       t.appendTransponder(s, {kTransponderKind, "", 11362, 22000, 1});
     },
     {"0/1 same-frequency: Frequency 11362 MHz H is already on this satellite with symbol rate "
      "22000 kS/s; only one of them will lock",
      "0/2 same-frequency: Frequency 11362 MHz H is already on this satellite with symbol rate "
      "22000 kS/s; only one of them will lock",
      "0/3 duplicate: Frequency 11362 MHz H with symbol rate 27500 kS/s is already on this "
      "satellite",
      "0/4 duplicate: Frequency 11362 MHz H with symbol rate 22000 kS/s is already on this "
      "satellite"}},
    // band-type on RX5173K: LOs all below 6000 MHz are C band.
    {"band C on an LO of 5999",
     R5,
     [](SatelliteTree&, SatNode& s) {
       // Just below the 6000 MHz border. ModeOrBand keeps its 0, band C, and the IF is 5999 - 4000
       // = 1999, so nothing else is reported.
       s.Record.LnbLow = 5999;
       s.Record.LnbHigh = 0;
       SetFreq(s, 4000);
     },
     {}},
    {"band C on an LO of 6000",
     R5,
     [](SatelliteTree&, SatNode& s) {
       // At the border itself the LO counts as Ku. The IF is 6000 - 4000 = 2000 and stays in
       // range, and the LNB High of 0 is not named as an LO in the message.
       s.Record.LnbLow = 6000;
       s.Record.LnbHigh = 0;
       SetFreq(s, 4000);
     },
     {"0/-1 band-type: Band Type C disagrees with LO 6000, a Ku band LNB"}},
    {"band Ku on a C band LNB",
     R5,
     [](SatelliteTree&, SatNode& s) {
       // Both LOs are below 6000 and both give a good IF, 5150 - 3700 = 1450 and 5750 - 3700 =
       // 2050, which leaves the band as the only fault.
       s.Record.LnbLow = 5150;
       s.Record.LnbHigh = 5750;
       s.Record.ModeOrBand = 1;
       SetFreq(s, 3700);
     },
     {"0/-1 band-type: Band Type Ku disagrees with LO 5150/5750, a C band LNB"}},
    {"band C on a Ka band LNB, named by the shared band rule",
     R5,
     [](SatelliteTree&, SatNode& s) {
       // The LO is above the C band border, so band C is wrong, but the message has to say Ka and
       // not Ku. The IF is 21200 - 20000 = 1200.
       s.Record.LnbLow = 21200;
       s.Record.LnbHigh = 21200;
       s.Record.ModeOrBand = 0;
       SetFreq(s, 20000);
     },
     {"0/-1 band-type: Band Type C disagrees with LO 21200, a Ka band LNB"}},
    // unicable: the user band in 950-2150 MHz on RX2135S and RX4357S.
    {"Unicable A at 950",
     R2,
     [](SatelliteTree&, SatNode& s) {
       // The lower limit belongs to the range. For Unicable the value tested is CenterFreq, while
       // the transponder's IF is still checked against the LNB on its own.
       s.Record.ModeOrBand = 1;
       s.Record.CenterFreq = 950;
     },
     {}},
    {"Unicable B at 2150",
     R4,
     [](SatelliteTree&, SatNode& s) {
       // The upper limit belongs to the range too. The four Unicable cases swap the models between
       // passing and failing, so each model has one of both.
       s.Record.ModeOrBand = 2;
       s.Record.CenterFreq = 2150;
     },
     {}},
    {"Unicable A at 949",
     R4,
     [](SatelliteTree&, SatNode& s) {
       // One MHz below the range. The finding belongs to the satellite, hence row -1, as the user
       // band is a field of the satellite.
       s.Record.ModeOrBand = 1;
       s.Record.CenterFreq = 949;
     },
     {"0/-1 unicable: Unicable A user band 949 MHz is outside the tuner's 950-2150 MHz"}},
    {"Unicable B at 2151",
     R2,
     [](SatelliteTree&, SatNode& s) {
       // One MHz above the range; the message must name B here, so the letter follows ModeOrBand.
       s.Record.ModeOrBand = 2;
       s.Record.CenterFreq = 2151;
     },
     {"0/-1 unicable: Unicable B user band 2151 MHz is outside the tuner's 950-2150 MHz"}},
};

// GoogleTest finds this by the type's namespace and uses it to print a case in a failure; without
// it, it would fall back to dumping the bytes of the struct.
void PrintTo(const RuleCase& c, std::ostream* os) {
  *os << c.name;
}

// Holds no state: each case builds its own tree in the test body, so the cases can run in any
// order or alone.
class RuleTest : public ::testing::TestWithParam<RuleCase> {};

// GoogleTest accepts only letters, digits and underscores in such names, so anything else becomes
// an underscore: "IF 949" gives "IF_949". The results must also be unique, so two cases must
// differ in more than their punctuation.
std::string CaseName(const ::testing::TestParamInfo<RuleCase>& param) {
  std::string name;
  // The cast matters because isalnum is undefined for a negative char other than EOF.
  for (const char* p = param.param.name; *p != '\0'; ++p)
    name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return name;
}

// Puts the clean satellite into a new tree, lets the case edit it and checks it under the case's
// model.
TEST_P(RuleTest, GivesExactlyItsFindings) {
  const RuleCase& c = GetParam();
  SatelliteTree tree;
  SatNode& sat = AddCleanSatellite(tree);
  c.edit(tree, sat);
  // Compares the whole list, so a missing finding, an extra one and a changed order all fail.
  EXPECT_EQ(Described(CheckSatellite(sat, c.model)), c.findings);
}

// Runs the test once for each row of kCases and names each run by CaseName, so a new rule case
// needs only a new row.
INSTANTIATE_TEST_SUITE_P(AtTheLimits, RuleTest, ::testing::ValuesIn(kCases), CaseName);

// The ground the table above stands on: if the clean satellite itself gave a finding, it would
// turn up in cases that have nothing to do with it.
TEST(CleanSatellite, GivesNoFindingOnAnyModel) {
  // Each model gets a new tree, so the band set for R5 cannot reach another model's round.
  for (DeviceModel model : {R2, R4, R5}) {
    SatelliteTree tree;
    SatNode& sat = AddCleanSatellite(tree);
    // RX5173K reads ModeOrBand as the band: Ku for this LNB.
    sat.Record.ModeOrBand = model == R5 ? 1 : 0;
    // The model's name goes into the failure text, since all rounds share this one line.
    EXPECT_EQ(Described(CheckSatellite(sat, model)), Lines{}) << ModelId(model);
  }
}

}  // namespace
}  // namespace orbilog::check
