#include "sky/dish_sheet.h"

#include <gtest/gtest.h>

#include "data/test_trees.h"
#include "sky/magnetic_model.h"

namespace orbilog {
namespace {

using testing::Tree;

TEST(SheetIf, TakesTheOscillatorTheReceiverWouldSwitchTo) {
  struct {
    std::int32_t low, high, freq;
    std::int64_t intermediate;
  } cases[] = {
      {9750, 10600, 11362, 1612},   // universal, low band
      {9750, 10600, 11699, 1949},   // just below the switch
      {9750, 10600, 11700, 1100},   // the switch is the high band's
      {10600, 9750, 12188, 1588},   // either order
      {5150, 5150, 3800, 1350},     // a C-band LNB of one oscillator
      {5150, 0, 4000, 1150},        // LnbHigh of 0 is no oscillator
      {10750, 10750, 11900, 1150},  // a single Ku oscillator
  };
  for (const auto& c : cases) {
    TSatRecord sat = NewSatRecord();
    sat.LnbLow = c.low;
    sat.LnbHigh = c.high;
    EXPECT_EQ(SheetIf(sat, c.freq), c.intermediate) << c.low << "/" << c.high << " " << c.freq;
  }
}

TEST(DishSheet, PointsTheCompassByTheDeclinationAndLeavesOutWhatIsBelowTheHorizon) {
  // Seen from Berlin, 19.2E is nearly due south and 105.5E below the horizon.
  const SatelliteTree tree = Tree(
      "RX2135S\r\n"
      "Astra\t9750\t10600\t19.2E\t1\t0\t1\t0\t0\t0\r\n"
      "Asia\t5150\t5150\t105.5E\t0\t0\t2\t0\t0\t0\r\n"
      "Uni\t9750\t10600\t30.0W\t1\t1\t0\t0\t1\t1210\r\n");
  const Place berlin{52.52, 13.40};
  const DishSheet sheet = MakeDishSheet(tree, DeviceModel::RX2135S, berlin, 5.0);
  ASSERT_EQ(sheet.Satellites.size(), 3u);
  const SheetSatellite& astra = sheet.Satellites[0];
  ASSERT_TRUE(astra.MagneticAzimuth);
  EXPECT_NEAR(*astra.MagneticAzimuth, astra.Angles.Azimuth - 5.0, 1e-9);
  EXPECT_FALSE(sheet.Satellites[1].Angles.AboveHorizon);
  EXPECT_FALSE(sheet.Satellites[1].MagneticAzimuth);
  EXPECT_EQ(sheet.Satellites[1].TransponderBand, Band::C);
  EXPECT_FALSE(astra.Unicable);
  EXPECT_TRUE(sheet.Satellites[2].Unicable);
  EXPECT_EQ(sheet.Ports.size(), 2u);
  // On RX5173K the same field is a band type, never Unicable.
  EXPECT_FALSE(MakeDishSheet(tree, DeviceModel::RX5173K, berlin, 5.0).Satellites[2].Unicable);
  // Without a declination there is no magnetic azimuth at all.
  EXPECT_FALSE(MakeDishSheet(tree, DeviceModel::RX2135S, berlin, std::nullopt)
                   .Satellites[0]
                   .MagneticAzimuth);
}

TEST(DishSheet, TheMagneticAzimuthStaysOnTheCompass) {
  // A dish just west of a satellite's meridian in the south: azimuth near
  // 0 (north), so a declination to the east takes it past 360.
  const SatelliteTree tree = Tree("RX2135S\r\nS\t9750\t10600\t150.0E\t0\t0\t0\t0\t0\t0\r\n");
  const DishSheet sheet = MakeDishSheet(tree, DeviceModel::RX2135S, {-33.9, 149.9}, 12.5);
  const SheetSatellite& s = sheet.Satellites[0];
  ASSERT_TRUE(s.MagneticAzimuth);
  EXPECT_LT(s.Angles.Azimuth, 12.5);
  EXPECT_GE(*s.MagneticAzimuth, 0.0);
  EXPECT_LT(*s.MagneticAzimuth, 360.0);
  EXPECT_NEAR(*s.MagneticAzimuth, s.Angles.Azimuth - 12.5 + 360.0, 1e-9);
}

TEST(DishSheet, TheDeclinationIsTheModelsOnThatDayAndNoneOutsideItsYears) {
  const Place berlin{52.52, 13.40};
  const auto on = DeclinationOn(berlin, 2026, 12, 18);
  ASSERT_TRUE(on);
  EXPECT_EQ(*on, *MagneticDeclination(WorldMagneticModel2025(), 52.52, 13.40, 0.0,
                                      DecimalYear(2026, 12, 18)));
  EXPECT_NE(*on, *DeclinationOn(berlin, 2029, 12, 18));  // it moves year by year
  EXPECT_FALSE(DeclinationOn(berlin, 2024, 12, 31));
  EXPECT_FALSE(DeclinationOn(berlin, 2030, 1, 1));
}

}  // namespace
}  // namespace orbilog
