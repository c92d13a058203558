/*
 * Checks how a satellite comes to its band. A frequency falls into C, Ku or Ka at fixed limits,
 * the LNB's oscillators decide when either is set, and only an LNB of 0/0 leaves the choice to the
 * transponders. The limits are tested first, and the satellite cases meet them again at 5999,
 * 6000, 16999 and 17000.
 */
#include "rules/band.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace orbilog {
namespace {

// Sets only the LNB and the frequencies; the other fields stay as NewSatRecord and NewTpRecord
// give them. An empty mhz makes a satellite without transponders.
SatNode Satellite(std::int32_t lnbLow, std::int32_t lnbHigh, std::initializer_list<int> mhz) {
  SatNode sat;
  sat.Record = NewSatRecord();
  sat.Record.LnbLow = lnbLow;
  sat.Record.LnbHigh = lnbHigh;
  for (int freq : mhz) {
    TTpRecord tp = NewTpRecord();
    tp.Freq = freq;
    sat.Children.push_back(TpNode{tp});
  }
  return sat;
}

TEST(Band, OfAFrequencyChangesAtEachLimit) {
  const struct {
    std::int32_t mhz;
    Band band;
  } cases[] = {{3400, Band::C},   {5999, Band::C},       {6000, Band::Ku},    {12750, Band::Ku},
               {16999, Band::Ku}, {17000, Band::Ka},     {22200, Band::Ka},   {0, Band::C},
               {-5, Band::C},     {INT32_MAX, Band::Ka}, {INT32_MIN, Band::C}};
  for (const auto& c : cases)
    EXPECT_EQ(BandOfFrequency(c.mhz), c.band) << c.mhz;
}

// Among transponders, C or Ka must beat each other band outright: 3700, 3800, 11000 and 20000 give
// C two against one and one, enough without a majority. 3700 and 20000 tie at one each, so the
// answer is Ku though neither lies in it.
TEST(Band, OfASatelliteByItsLnbOrElseByItsTransponders) {
  const struct {
    const char* what;
    SatNode sat;
    Band band;
  } cases[] = {
      {"universal LNB, whatever its transponders", Satellite(9750, 10600, {3700, 3800}), Band::Ku},
      {"C LNB of two oscillators", Satellite(5150, 5750, {}), Band::C},
      {"one oscillator, LnbHigh 0", Satellite(5150, 0, {11000}), Band::C},
      {"one oscillator given twice", Satellite(21200, 21200, {}), Band::Ka},
      {"oscillators at the limits: 5999 is C", Satellite(5999, 5999, {}), Band::C},
      {"6000 is no longer C", Satellite(6000, 6000, {}), Band::Ku},
      {"16999 is Ku", Satellite(16999, 0, {}), Band::Ku},
      {"17000 is Ka", Satellite(17000, 0, {}), Band::Ka},
      {"a C and a Ku oscillator: Ku", Satellite(5150, 10600, {}), Band::Ku},
      {"a Ku and a Ka oscillator: Ku", Satellite(10600, 21200, {}), Band::Ku},
      {"an LnbLow of 0 beside a set LnbHigh is an oscillator at 0: C", Satellite(0, 5150, {}),
       Band::C},
      {"LNB 0/0, most in C", Satellite(0, 0, {3700, 3800, 11000}), Band::C},
      {"LNB 0/0, more in C than in each other band", Satellite(0, 0, {3700, 3800, 11000, 20000}),
       Band::C},
      {"LNB 0/0, most in Ka", Satellite(0, 0, {19700, 11000, 20000}), Band::Ka},
      {"LNB 0/0, C and Ku tied: Ku", Satellite(0, 0, {3700, 11000}), Band::Ku},
      {"LNB 0/0, Ka and Ku tied: Ku", Satellite(0, 0, {20000, 11000}), Band::Ku},
      {"LNB 0/0, C and Ka tied: Ku", Satellite(0, 0, {3700, 20000}), Band::Ku},
      {"LNB 0/0, no transponders: Ku", Satellite(0, 0, {}), Band::Ku},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BandOf(c.sat), c.band) << c.what;
    // One oscillator other than 0 is enough for the LNB to have a band; having none is what sends
    // BandOf on to the transponders.
    EXPECT_EQ(BandOfLnb(c.sat.Record).has_value(),
              c.sat.Record.LnbLow != 0 || c.sat.Record.LnbHigh != 0)
        << c.what;
  }
}

TEST(Band, TranspondersAsRecordsAndAsNodesTellTheSame) {
  const SatNode sat = Satellite(0, 0, {3700, 11000, 11100, 3800, 3900});
  std::vector<TTpRecord> records;
  for (const TpNode& tp : sat.Children)
    records.push_back(tp.Record);
  EXPECT_EQ(BandOfTransponders(records), Band::C);
  EXPECT_EQ(BandOfTransponders(sat.Children), Band::C);
}

TEST(Band, NamesAndDownlinkRanges) {
  EXPECT_STREQ(BandName(Band::C), "C");
  EXPECT_STREQ(BandName(Band::Ku), "Ku");
  EXPECT_STREQ(BandName(Band::Ka), "Ka");
  // Both ends must lie inside the band, so High is inclusive: for C it can be at most 5999, as
  // 6000 is already Ku.
  for (Band band : {Band::C, Band::Ku, Band::Ka}) {
    const BandRange range = DownlinkRange(band);
    EXPECT_EQ(BandOfFrequency(range.Low), band) << BandName(band);
    EXPECT_EQ(BandOfFrequency(range.High), band) << BandName(band);
  }
}

}  // namespace
}  // namespace orbilog
