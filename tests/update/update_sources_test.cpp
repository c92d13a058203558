// Which sources a list satellite takes, how sources merge, what an updated
// satellite keeps of its own, and satellites that only the sources have.
#include <gtest/gtest.h>

#include <filesystem>

#include "update/transponder_update.h"
#include "update_fixtures.h"

namespace orbilog {
namespace {

using testing::AddSat;
using testing::Captions;
using testing::CSat;
using testing::KuSat;
using testing::Source;
using testing::Tp;
using testing::WarningText;

// One transponder a source, so the caption tells which source a satellite took.
const std::vector<ScanSatellite> kSources = {
    // Ka band first: were it taken as Ku, the Ku satellite would start with it.
    Source("Astra Ka", 192, {{19700, 'H', 27500}}),
    Source("Astra Ku", 192, {{11000, 'H', 27500}}),
    Source("Astra C", 192, {{3800, 'H', 27500}}),
    Source("Astra West", -192, {{12000, 'V', 27500}}),
    // Most of its transponders decide a source's band; Ku on a tie.
    Source("Mostly C", 100, {{3800, 'V', 1000}, {3900, 'V', 1000}, {11000, 'V', 1000}}),
    Source("Tie", 200, {{3800, 'V', 1000}, {11000, 'V', 1000}}),
    Source("Empty", 300, {}),
};

// All the cases go into one list and through one update, so satellite i and report entry i both
// belong to case i. Each satellite starts with a 1234 H 1000 that no source holds: it is still
// first afterwards only where no source was taken.
TEST(UpdateSources, ListSatelliteTakesTheSourceOfItsPositionAndBand) {
  struct {
    const char* what;
    // Longitude is in tenths of a degree and west gives the side, while a source has one signed
    // position. So 192 with west 1 is 19.2W and meets the source at -192.
    std::int32_t lnbLow, lnbHigh, longitude, west;
    const char* takes;  // the first transponder afterwards; nullptr: no source
  } cases[] = {
      {"Ku at 19.2E", 9750, 10600, 192, 0, "11000 H 27500"},
      {"C at 19.2E", 5150, 5150, 192, 0, "3800 H 27500"},
      {"Ka at 19.2E", 21200, 21200, 192, 0, "19700 H 27500"},
      {"an 18250/19250 Ka LNB", 18250, 19250, 192, 0, "19700 H 27500"},
      {"C, LnbHigh 0", 5150, 0, 192, 0, "3800 H 27500"},
      {"C with two LOs", 5150, 5750, 192, 0, "3800 H 27500"},
      {"one LO above 6000 is Ku", 5150, 10600, 192, 0, "11000 H 27500"},
      {"single Ku LO", 10750, 10750, 192, 0, "11000 H 27500"},
      {"west is another position", 9750, 10600, 192, 1, "12000 V 27500"},
      {"no C source at 19.2W", 5150, 5150, 192, 1, nullptr},
      {"no source at 13.0E", 9750, 10600, 130, 0, nullptr},
      {"source mostly C", 5150, 5150, 100, 0, "3800 V 1000"},
      {"no Ku source where it is mostly C", 9750, 10600, 100, 0, nullptr},
      {"a tie is Ku", 9750, 10600, 200, 0, "3800 V 1000"},
      {"no C source on a tie", 5150, 5150, 200, 0, nullptr},
      {"a source without transponders is none", 9750, 10600, 300, 0, nullptr},
  };
  ChannelList list;
  for (const auto& c : cases) {
    TSatRecord sat = KuSat(c.what, c.longitude, c.west);
    sat.LnbLow = c.lnbLow;
    sat.LnbHigh = c.lnbHigh;
    AddSat(list, sat, {{1234, 'H', 1000}});
  }
  UpdateResult r = UpdateTransponders(std::move(list), kSources, UpdateOptions{});
  // Stops the test on a wrong count, since the loop below uses the case number as an index into
  // the tree and the report.
  ASSERT_EQ(r.List.Tree.satelliteCount(), std::size(cases)) << "no source satellite is added";
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const SatNode& sat = r.List.Tree.satellite(i);
    ASSERT_FALSE(sat.Children.empty()) << cases[i].what;
    // A source is taken whole, whatever band each transponder is in. That is why the Ku satellite
    // at 20.0E starts with 3800 V 1000: the tied source counts as Ku, and its C band entry comes
    // first.
    EXPECT_EQ(sat.Children[0].Record.Caption, cases[i].takes ? cases[i].takes : "1234 H 1000")
        << cases[i].what;
    EXPECT_EQ(r.Report.Satellites[i].Outcome,
              cases[i].takes ? UpdateOutcome::Updated : UpdateOutcome::WithoutSource)
        << cases[i].what;
  }
}

// With no LNB to go by, the band comes from the transponders the satellite already has. A lone
// 3700 makes it C band, so it takes 3800 H 27500; one C and one Ku transponder are a tie, which
// goes to Ku as it does for a source.
TEST(UpdateSources, WithoutAnLnbItsTranspondersTellTheBand) {
  // An LNB of 0 and 0 was once taken for a C band one.
  struct {
    const char* what;
    std::vector<Tp> own;
    const char* takes;
  } cases[] = {
      {"Ku transponders", {{11100, 'V', 27500}, {12100, 'V', 27500}}, "11000 H 27500"},
      {"C transponders", {{3700, 'V', 27500}}, "3800 H 27500"},
      {"Ka transponders", {{20000, 'V', 27500}}, "19700 H 27500"},
      {"a C and a Ku one: Ku", {{3700, 'V', 27500}, {11100, 'V', 27500}}, "11000 H 27500"},
  };
  for (const auto& c : cases) {
    ChannelList list;
    TSatRecord sat = KuSat(c.what, 192);
    // KuSat fills in a Ku LNB, which would decide the band by itself, so both values are cleared.
    sat.LnbLow = sat.LnbHigh = 0;
    AddSat(list, sat, c.own);
    UpdateResult r = UpdateTransponders(std::move(list), kSources, UpdateOptions{});
    ASSERT_EQ(r.Report.Satellites.size(), 1u) << c.what;
    EXPECT_EQ(r.Report.Satellites[0].Outcome, UpdateOutcome::Updated) << c.what;
    EXPECT_EQ(r.List.Tree.satellite(0).Children[0].Record.Caption, c.takes) << c.what;
  }
}

TEST(UpdateSources, OnlyComparesPositionsWithoutOverflow) {
  // A Longitude of INT32_MIN negated in 32 bits overflowed.
  ChannelList list;
  AddSat(list, KuSat("Far", INT32_MIN, 1), {{11000, 'H', 27500}});
  AddSat(list, KuSat("Astra", 192), {{11000, 'H', 27500}});
  UpdateOptions options;
  // INT32_MIN is listed to catch a wrapped negation. The far satellite is west, so its position is
  // +2147483648, one more than 32 bits can hold; wrapped, it would become INT32_MIN again and
  // match this entry.
  options.Only = std::vector<std::int32_t>{192, INT32_MIN};
  UpdateResult r = UpdateTransponders(std::move(list), kSources, options);
  ASSERT_EQ(r.Report.Satellites.size(), 1u) << "the far one is at neither position";
  EXPECT_EQ(r.Report.Satellites[0].Name, "Astra");
}

// Two sources share the Ku position, and their transponders are joined in source order. The L of
// source a counts as H, so 11100 H 27500 from source b repeats it and is dropped, while 11100 H
// 22000 differs in symbol rate and stays.
TEST(UpdateSources, MergesSourcesAtOnePositionAndBandInOrderAndWarnsAsImport) {
  ChannelList list;
  AddSat(list, KuSat("Astra", 192), {{11000, 'H', 27500}});
  AddSat(list, CSat("Astra C", 192), {});
  // The last argument is the place named in warnings. Source numbers the transponders from 1 after
  // it, so a:2 is the 11100 L entry and b:1 the first of Astra 1L.
  const std::vector<ScanSatellite> sources = {
      Source("Astra 1KR", 192, {{11000, 'H', 27500}, {11100, 'L', 27500}}, "a"),
      Source("Astra C", 192, {{3700, 'V', 1000}}, "c"),
      Source("Astra 1L", 192, {{11100, 'H', 27500}, {11100, 'H', 22000}, {10900, 'V', 27500}}, "b"),
      Source("Unused", 130, {{11200, 'R', 27500}}, "u"),
  };
  UpdateResult r = UpdateTransponders(std::move(list), sources, UpdateOptions{});
  // 10900 comes last although it is the lowest frequency: the result follows the sources and is
  // not sorted.
  EXPECT_EQ(Captions(r.List.Tree.satellite(0)),
            (std::vector<std::string>{"11000 H 27500", "11100 H 27500", "11100 H 22000",
                                      "10900 V 27500"}))
      << "only the repeat of all three values goes";
  EXPECT_EQ(Captions(r.List.Tree.satellite(1)), std::vector<std::string>{"3700 V 1000"})
      << "the C source at the same position is not merged into the Ku one";
  EXPECT_EQ(WarningText(r.Warnings),
            "a:2: circular polarization L taken as H\n"
            "b:1: duplicate transponder 11100 H 27500 dropped\n")
      << "a source no satellite takes gives no warning";
}

// Compares field by field with EXPECT, so one run reports each field that differs. A field added
// to TSatRecord goes unchecked until it gets a line here.
void ExpectSameRecord(const TSatRecord& got, const TSatRecord& want) {
  EXPECT_EQ(got.Kind, want.Kind);
  EXPECT_EQ(got.Name, want.Name);
  EXPECT_EQ(got.LnbLow, want.LnbLow);
  EXPECT_EQ(got.LnbHigh, want.LnbHigh);
  EXPECT_EQ(got.Longitude, want.Longitude);
  EXPECT_EQ(got.West, want.West);
  EXPECT_EQ(got.Tone22k, want.Tone22k);
  EXPECT_EQ(got.ModeOrBand, want.ModeOrBand);
  EXPECT_EQ(got.Diseqc10Port, want.Diseqc10Port);
  EXPECT_EQ(got.Diseqc11Port, want.Diseqc11Port);
  EXPECT_EQ(got.IfChannel, want.IfChannel);
  EXPECT_EQ(got.CenterFreq, want.CenterFreq);
}

TEST(UpdateSources, UpdatedSatelliteKeepsEveryValueOfItsOwn) {
  // Values import would never give: a long odd name, LNB values of a dish,
  // a band type that disagrees with the transponders, ports, Unicable.
  TSatRecord own = KuSat("My \"Dish\" 19E", 192);
  // Each is 1 MHz off the values KuSat sets, yet the satellite must still count as Ku to take the
  // source below.
  own.LnbLow = 9751;
  own.LnbHigh = 10601;
  own.Tone22k = 1;
  own.ModeOrBand = 0;
  own.Diseqc10Port = 3;
  own.Diseqc11Port = 7;
  own.IfChannel = 2;
  own.CenterFreq = 1210;
  for (DeviceModel model : {DeviceModel::RX2135S, DeviceModel::RX5173K}) {
    ChannelList list;
    list.Model = model;
    AddSat(list, own, {{11000, 'H', 27500}});
    UpdateResult r = UpdateTransponders(
        std::move(list), {Source("Astra", 192, {{11001, 'H', 27500}, {12700, 'V', 27500}})},
        UpdateOptions{});
    // Without this the record check could pass for the wrong reason, as a satellite that found no
    // source would have nothing to change its values.
    ASSERT_EQ(r.Report.count(UpdateOutcome::Updated), 1u);
    ExpectSameRecord(r.List.Tree.satellite(0).Record, own);
    EXPECT_EQ(r.List.Model, model);
  }
}

// Astra is in the list already, so the new satellites are the two Hispasat tables as one and then
// Intelsat, in the order the sources first name them. The expected records come from running
// import itself on the same data, not from values written out here.
TEST(UpdateSources, AddNewAppendsWhatImportMakesInSourceOrder) {
  const std::vector<ScanSatellite> sources = {
      Source("Hispasat", -300, {{12000, 'H', 27500}}),
      Source("Astra", 192, {{11000, 'H', 27500}}),
      Source("Intelsat C Band 1", -180, {{3800, 'R', 27500}, {11000, 'V', 27500}, {3900, 'V', 1}}),
      Source("Hispasat 1E", -300, {{12000, 'H', 27500}, {12100, 'V', 27500}}),
  };
  for (DeviceModel model : {DeviceModel::RX2135S, DeviceModel::RX5173K}) {
    for (bool addNew : {false, true}) {
      ChannelList list;
      list.Model = model;
      AddSat(list, KuSat("Astra", 192), {});
      UpdateOptions options;
      options.AddNew = addNew;
      UpdateResult r = UpdateTransponders(std::move(list), sources, options);
      // With AddNew off the unmatched sources are passed over without a word, even though Intelsat
      // has an R transponder and Hispasat a repeated one.
      if (!addNew) {
        EXPECT_EQ(r.List.Tree.satelliteCount(), 1u);
        EXPECT_EQ(WarningText(r.Warnings), "");
        continue;
      }
      // What import gives, the two Hispasat tables as one satellite.
      SatelliteTree imported;
      ImportWarnings importWarnings;
      ScanSatellite hispasat = sources[0];
      // Only the second transponder of the later Hispasat table is joined on, because its first,
      // 12000 H 27500, repeats the one already there.
      hispasat.Transponders.push_back(sources[3].Transponders[1]);
      AddToTree({hispasat, sources[2]}, imported, importWarnings, model);
      ASSERT_EQ(r.List.Tree.satelliteCount(), 3u);
      for (std::size_t i = 0; i < 2; ++i) {
        // Astra keeps place 0, so new satellite i stands at i + 1 in the tree, and in the report
        // too.
        const SatNode& got = r.List.Tree.satellite(i + 1);
        ExpectSameRecord(got.Record, imported.satellite(i).Record);
        EXPECT_EQ(Captions(got), Captions(imported.satellite(i)));
        EXPECT_EQ(r.Report.Satellites[i + 1].Outcome, UpdateOutcome::New);
      }
      // All three Intelsat transponders are added, with the 11000 V that lies outside C band; it
      // brings a warning and is not dropped.
      EXPECT_EQ(r.Report.Satellites[2].Counts.Added, 3u);
      EXPECT_NE(WarningText(r.Warnings).find("has transponders outside one band"),
                std::string::npos)
          << WarningText(r.Warnings);
    }
  }
}

TEST(UpdateSources, OnlyLeavesOtherPositionsOutOfTheUpdateAndTheReport) {
  ChannelList list;
  AddSat(list, KuSat("Hotbird", 130), {{11000, 'H', 27500}});
  AddSat(list, KuSat("Astra", 192), {{11000, 'H', 27500}});
  AddSat(list, KuSat("Thor", 8, 1), {{11000, 'H', 27500}});
  UpdateOptions options;
  options.AddNew = true;
  // Positions are signed tenths of a degree with west negative, so -8 is Thor at 0.8W. Hotbird at
  // 130 and Hispasat at -300 are not listed, which must hold back both the update of the one and
  // the adding of the other.
  options.Only = std::vector<std::int32_t>{192, -8};
  UpdateResult r = UpdateTransponders(
      std::move(list),
      {Source("Hotbird", 130, {{12000, 'H', 27500}}), Source("Astra", 192, {{12000, 'H', 27500}}),
       Source("Hispasat", -300, {{12000, 'H', 27500}})},
      options);
  ASSERT_EQ(r.List.Tree.satelliteCount(), 3u) << "no satellite at another position is added";
  // Hotbird has a source with 12000 H, so its old 11000 H shows that it was skipped and not merely
  // without a match.
  EXPECT_EQ(Captions(r.List.Tree.satellite(0)), std::vector<std::string>{"11000 H 27500"});
  EXPECT_EQ(Captions(r.List.Tree.satellite(1)), std::vector<std::string>{"12000 H 27500"});
  // Satellites left out by Only have no report entry, so report and tree numbers part here: Astra
  // is 1 in the tree and 0 in the report.
  ASSERT_EQ(r.Report.Satellites.size(), 2u);
  EXPECT_EQ(r.Report.Satellites[0].Name, "Astra");
  EXPECT_EQ(r.Report.Satellites[1].Name, "Thor");
  // A listed satellite is reported even when no source is at its position.
  EXPECT_EQ(r.Report.Satellites[1].Outcome, UpdateOutcome::WithoutSource);
}

// A list imported from Debian's dtv-scan-tables, updated from the same
// tables with every transponder of one satellite moved up 1 MHz.
TEST(UpdateSources, WhatImportMadeFromSourcesTheUpdateFindsInThem) {
  // A satellite import makes is of the band its sources are grouped by, so
  // an update from the same sources finds each one and adds none anew,
  // whatever mix of bands its transponders hold.
  const std::vector<ScanSatellite> sources = {
      Source("Mostly C", -450,
             {{3700, 'H', 27500}, {3800, 'H', 27500}, {11000, 'H', 27500}, {19700, 'H', 27500}}),
      Source("Extended C", -300, {{4500, 'V', 27500}, {4600, 'V', 27500}}),
      Source("Ku and Ka tied", 100, {{11000, 'V', 27500}, {19700, 'V', 27500}}),
      Source("Mostly Ka", 200, {{19700, 'V', 27500}, {20000, 'V', 27500}, {11000, 'V', 27500}}),
  };
  // The test names no band. It asks only that import and update agree on one for each mix, such as
  // the first source with two C, one Ku and one Ka transponder.
  for (DeviceModel model : {DeviceModel::RX2135S, DeviceModel::RX5173K}) {
    ChannelList list;
    list.Model = model;
    ImportWarnings warnings;
    AddToTree(sources, list.Tree, warnings, model);
    // Each source has a position of its own, so none are merged and the counts must be equal.
    ASSERT_EQ(list.Tree.satelliteCount(), sources.size());
    UpdateOptions options;
    // Turned on so that a disagreement shows twice: the imported satellite would be without a
    // source, and its source would be added as a new one.
    options.AddNew = true;
    UpdateResult r = UpdateTransponders(std::move(list), sources, options);
    ASSERT_EQ(r.Report.Satellites.size(), sources.size());
    for (const SatelliteReport& sat : r.Report.Satellites)
      EXPECT_EQ(sat.Outcome, UpdateOutcome::Updated) << sat.Name;
    EXPECT_EQ(r.List.Tree.satelliteCount(), sources.size()) << "no satellite added a second time";
  }
}

// Runs on real tables where they are installed. The list is made first and the tables are shifted
// afterwards, so the list keeps the old frequencies and the update has to pair old with new.
TEST(UpdateSources, DebianTablesWithOneSatelliteShiftedChangeOnlyThat) {
  const std::string folder = "/usr/share/dvb/dvb-s/";
  const std::vector<std::string> files = {folder + "Astra-28.2E", folder + "Hotbird-13.0E",
                                          folder + "Thor-5-0.8W", folder + "AMC9_C-83.0W"};
  for (const std::string& file : files) {
    if (!std::filesystem::is_regular_file(file))
      GTEST_SKIP() << "dtv-scan-tables is not installed";
  }
  ImportWarnings warnings;
  std::vector<ScanSatellite> sources = ReadScanPaths(files, warnings);
  ChannelList list;
  AddToTree(sources, list.Tree, warnings, list.Model);
  // One satellite for each file, so the file number also serves as the satellite number from here
  // on.
  ASSERT_EQ(list.Tree.satelliteCount(), files.size());
  const std::size_t hotbird = list.Tree.satellite(1).Children.size();
  // Guards against a test that proves little: with a short or empty table the counts below would
  // match too easily.
  ASSERT_GT(hotbird, 50u);
  // 1000 kHz is the 1 MHz step of the list. The loop takes references, as the change must reach
  // the sources passed to the update.
  for (ScanTransponder& tp : sources[1].Transponders)
    tp.FrequencyKhz += 1000;

  UpdateResult r = UpdateTransponders(std::move(list), sources, UpdateOptions{});
  ASSERT_EQ(r.Report.Satellites.size(), files.size());
  for (std::size_t i = 0; i < files.size(); ++i) {
    const SatelliteReport& sat = r.Report.Satellites[i];
    EXPECT_EQ(sat.Outcome, UpdateOutcome::Updated) << sat.Name;
    // A shifted transponder must be recognised as the same one. Were it not, it would count once
    // as added and once as missing instead of once as changed.
    EXPECT_EQ(sat.Counts.Added, 0u) << sat.Name;
    EXPECT_EQ(sat.Counts.Missing, 0u) << sat.Name;
    EXPECT_EQ(sat.Counts.Changed, i == 1 ? hotbird : 0u) << sat.Name;
  }
  // None of the shifted satellite's transponders may count as kept, since each one moved.
  EXPECT_EQ(r.Report.Satellites[1].Counts.Kept, 0u);
  EXPECT_EQ(r.List.Tree.satellite(1).Children.size(), hotbird);
}

}  // namespace
}  // namespace orbilog
