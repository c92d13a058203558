#include "sky/band_chart.h"

#include <gtest/gtest.h>

namespace orbilog {
namespace {

struct Tp {
  std::int32_t freq, rate;
  bool horizontal;
};

SatNode Satellite(std::int32_t lnbLow, std::int32_t lnbHigh, std::initializer_list<Tp> tps) {
  SatelliteTree tree;
  TSatRecord record = NewSatRecord();
  record.LnbLow = lnbLow;
  record.LnbHigh = lnbHigh;
  SatNode& sat = tree.appendSatellite(record);
  for (const Tp& tp : tps) {
    TTpRecord t = NewTpRecord();
    t.Freq = tp.freq;
    t.SymbolRate = tp.rate;
    t.Polarity = tp.horizontal ? 1 : 0;
    tree.appendTransponder(sat, t);
  }
  SatNode copy;
  copy.Record = sat.Record;
  copy.Children = sat.Children;
  return copy;
}

TEST(BandChart, LaysOutTheBandTheBarsAndWhatTheLnbReaches) {
  struct {
    const char* what;
    SatNode sat;
    FrequencyRange axis;
    std::vector<FrequencyRange> reachable;
    bool universal;
  } cases[] = {
      {"universal Ku LNB, a bar past the band's foot",
       Satellite(9750, 10600, {{11362, 22000, true}, {10714, 27500, false}}),
       {10714 - 27.5 * 1.35 / 2, 12750},
       {{10700, 12750}},
       true},
      {"one oscillator reaches the upper band only",
       Satellite(10750, 0, {{11720, 27500, true}}),
       {10700, 12750},
       {{11700, 12750}},
       false},
      {"C band LNB above its band",
       Satellite(5150, 5150, {{3845, 5000, true}}),
       {3400, 4200},
       {{3400, 4200}},
       false},
      {"no LNB: the band by the frequencies, nothing shaded",
       Satellite(0, 0, {{4000, 3000, false}, {3700, 3000, true}}),
       {3400, 4200},
       {},
       false},
      {"Ka band LNB: 21200 brings 19050 to 20250 in, and 22150 up",
       Satellite(21200, 21200, {{19700, 27500, true}}),
       {17300, 22200},
       {{19050, 20250}, {22150, 22200}},
       false},
      {"an empty satellite shows its band",
       Satellite(9750, 10600, {}),
       {10700, 12750},
       {{10700, 12750}},
       true},
  };
  for (const auto& c : cases) {
    const BandChart chart = LayOutChart(c.sat);
    EXPECT_DOUBLE_EQ(chart.Axis.Low, c.axis.Low) << c.what;
    EXPECT_DOUBLE_EQ(chart.Axis.High, c.axis.High) << c.what;
    ASSERT_EQ(chart.Reachable.size(), c.reachable.size()) << c.what;
    for (std::size_t i = 0; i < c.reachable.size(); ++i) {
      EXPECT_DOUBLE_EQ(chart.Reachable[i].Low, c.reachable[i].Low) << c.what;
      EXPECT_DOUBLE_EQ(chart.Reachable[i].High, c.reachable[i].High) << c.what;
    }
    EXPECT_EQ(chart.Switch.has_value(), c.universal) << c.what;
    ASSERT_EQ(chart.Bars.size(), c.sat.Children.size()) << c.what;
  }
}

TEST(BandChart, ShowsTheBandThatTheSharedRuleTells) {
  struct {
    const char* what;
    SatNode sat;
    Band band;
    FrequencyRange axis;
  } cases[] = {
      {"universal LNB", Satellite(9750, 10600, {{3700, 3000, true}}), Band::Ku, {3697.975, 12750}},
      {"Ka band LNB", Satellite(21200, 21200, {}), Band::Ka, {17300, 22200}},
      {"no LNB, most in C",
       Satellite(0, 0, {{3700, 1, true}, {3800, 1, true}, {11000, 1, true}}),
       Band::C,
       {3400, 11000.000675}},
      // Once C on the chart and Ku on import; Ku for both now.
      {"no LNB, C and Ku tied",
       Satellite(0, 0, {{3700, 1, true}, {11000, 1, true}}),
       Band::Ku,
       {3699.999325, 12750}},
  };
  for (const auto& c : cases) {
    const BandChart chart = LayOutChart(c.sat);
    EXPECT_EQ(chart.SatelliteBand, c.band) << c.what;
    EXPECT_EQ(chart.SatelliteBand, BandOf(c.sat)) << c.what;
    EXPECT_DOUBLE_EQ(chart.Axis.Low, c.axis.Low) << c.what;
    EXPECT_DOUBLE_EQ(chart.Axis.High, c.axis.High) << c.what;
  }
}

TEST(BandChart, ABarIsCentredOnItsFrequencyAndAsWideAsItsBand) {
  const BandChart chart = LayOutChart(Satellite(9750, 10600, {{11362, 22000, true}}));
  ASSERT_EQ(chart.Bars.size(), 1u);
  EXPECT_DOUBLE_EQ(chart.Bars[0].Span.Low, 11362 - 14.85);
  EXPECT_DOUBLE_EQ(chart.Bars[0].Span.High, 11362 + 14.85);
  EXPECT_TRUE(chart.Bars[0].Horizontal);
  EXPECT_DOUBLE_EQ(ChartX(chart, 10700, 820), 0);
  EXPECT_DOUBLE_EQ(ChartX(chart, 12750, 820), 820);
  EXPECT_DOUBLE_EQ(ChartX(chart, 11725, 820), 410);
  EXPECT_DOUBLE_EQ(ChartFrequency(chart, ChartX(chart, 11362, 820), 820), 11362);
}

TEST(BandChart, AnyPolarityButZeroIsAHorizontalBar) {
  SatNode sat = Satellite(9750, 10600, {{11362, 22000, true}, {11362, 22000, false}});
  sat.Children[0].Record.Polarity = 2;
  const BandChart chart = LayOutChart(sat);
  ASSERT_EQ(chart.Bars.size(), 2u);
  EXPECT_TRUE(chart.Bars[0].Horizontal);
  EXPECT_FALSE(chart.Bars[1].Horizontal);
}

TEST(BandChart, APointUnderABarGivesItsTransponder) {
  // Two horizontal bars that overlap, a vertical one under the first, and a
  // narrow one far narrower than a pixel.
  const BandChart chart = LayOutChart(Satellite(
      9750, 10600,
      {{11362, 22000, true}, {11375, 22000, true}, {11362, 27500, false}, {12000, 1000, true}}));
  const double width = 2050;  // a pixel a MHz
  auto at = [&](double frequency, bool horizontal) {
    return BarAt(chart, ChartX(chart, frequency, width), width, horizontal);
  };
  EXPECT_EQ(at(11362, true), 0u);
  EXPECT_EQ(at(11375, true), 1u) << "of overlapping bars, the nearest centre";
  EXPECT_EQ(at(11350, true), 0u);
  EXPECT_EQ(at(11362, false), 2u) << "the other polarisation's bar";
  EXPECT_EQ(at(11390, false), std::nullopt);
  EXPECT_EQ(at(12001, true), 3u) << "a narrow bar is found within the slack";
  EXPECT_EQ(at(12010, true), std::nullopt);
  EXPECT_EQ(at(10800, true), std::nullopt);
}

}  // namespace
}  // namespace orbilog
