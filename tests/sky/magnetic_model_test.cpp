#include "sky/magnetic_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/error.h"

namespace orbilog {
namespace {

TEST(WorldMagneticModel2025, IsTheCarriedFile) {
  const MagneticModel& model = WorldMagneticModel2025();
  EXPECT_EQ(model.Epoch, 2025.0);
  EXPECT_EQ(model.Name, "WMM-2025");
  EXPECT_EQ(model.ReleaseDate, "11/13/2024");
  // The file's first and last lines of coefficients.
  EXPECT_EQ(model.G[1][0], -29351.8);
  EXPECT_EQ(model.GDot[1][0], 12.0);
  EXPECT_EQ(model.G[12][12], -0.7);
  EXPECT_EQ(model.H[12][12], 0.2);
  EXPECT_EQ(model.HDot[12][12], -0.1);
}

// The WMM2025 report's test values (NOAA NCEI, WMM2025_TEST_VALUES.txt),
// then two points of the 100 NCEI ships with the coefficients, one a
// degree from the north pole: X, Y, Z to 0.1 nT and D to 0.01° as
// published, so each must come within half of that.
struct TestValue {
  double Year, HeightKm, Latitude, Longitude;
  double X, Y, Z, D;
};
constexpr double kNoComponents = std::numeric_limits<double>::quiet_NaN();
const TestValue kTestValues[] = {
    {2025.0, 0, 80, 0, 6521.6, 145.9, 54791.5, 1.28},
    {2025.0, 0, 0, 120, 39677.8, -109.6, -10580.2, -0.16},
    {2025.0, 0, -80, 240, 6117.5, 15751.9, -52022.5, 68.78},
    {2025.0, 100, 80, 0, 6216.0, 92.4, 52598.8, 0.85},
    {2025.0, 100, 0, 120, 37688.6, -96.2, -10152.1, -0.15},
    {2025.0, 100, -80, 240, 5907.6, 14780.3, -49540.7, 68.21},
    {2027.5, 0, 80, 0, 6500.8, 294.5, 54869.4, 2.59},
    {2027.5, 0, 0, 120, 39701.6, -167.4, -10381.8, -0.24},
    {2027.5, 0, -80, 240, 6200.7, 15730.3, -51783.7, 68.49},
    {2027.5, 100, 80, 0, 6196.7, 233.8, 52670.5, 2.16},
    {2027.5, 100, 0, 120, 37711.5, -148.7, -9969.8, -0.23},
    {2027.5, 100, -80, 240, 5984.0, 14760.1, -49317.7, 67.93},
    {2025.0, 28, 89, -121, kNoComponents, kNoComponents, kNoComponents, -99.77},
    {2025.0, 51, -33, 109, kNoComponents, kNoComponents, kNoComponents, -5.49},
};

TEST(MagneticModel, GivesThePublishedTestValues) {
  for (const TestValue& c : kTestValues) {
    SCOPED_TRACE(testing::Message()
                 << c.Year << ", " << c.HeightKm << " km, " << c.Latitude << ", " << c.Longitude);
    const auto d =
        MagneticDeclination(WorldMagneticModel2025(), c.Latitude, c.Longitude, c.HeightKm, c.Year);
    ASSERT_TRUE(d.has_value());
    EXPECT_NEAR(*d, c.D, 0.0051);
    if (std::isnan(c.X))
      continue;
    const auto field =
        MagneticFieldAt(WorldMagneticModel2025(), c.Latitude, c.Longitude, c.HeightKm, c.Year);
    ASSERT_TRUE(field.has_value());
    EXPECT_NEAR(field->North, c.X, 0.051);
    EXPECT_NEAR(field->East, c.Y, 0.051);
    EXPECT_NEAR(field->Down, c.Z, 0.051);
  }
}

TEST(MagneticModel, GivesNothingOutsideItsYearsOrTheEarth) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    double Latitude, Longitude, HeightKm, Year;
    bool Given;
  } cases[] = {
      {50, 10, 0, 2025.0, true},      {50, 10, 0, 2029.999, true},     {50, 10, 0, 2024.999, false},
      {50, 10, 0, 2030.0, false},     {50, 10, 0, 2040.0, false},      {50, 10, 0, nan, false},
      {90.001, 10, 0, 2026.0, false}, {-90.001, 10, 0, 2026.0, false}, {nan, 10, 0, 2026.0, false},
      {50, nan, 0, 2026.0, false},    {50, 10, nan, 2026.0, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(
        MagneticDeclination(WorldMagneticModel2025(), c.Latitude, c.Longitude, c.HeightKm, c.Year)
            .has_value(),
        c.Given)
        << c.Latitude << ", " << c.Longitude << ", " << c.HeightKm << " km, " << c.Year;
  }
}

// At a geographic pole north is along the meridian asked for: the
// declination there is the one a step away down that meridian, and turns
// with the longitude.
TEST(MagneticModel, GivesTheDeclinationAtTheGeographicPoles) {
  for (const double pole : {90.0, -90.0}) {
    for (const double longitude : {-150.0, -60.0, 0.0, 45.0, 120.0}) {
      const auto at = MagneticDeclination(WorldMagneticModel2025(), pole, longitude, 0, 2026.0);
      const auto beside =
          MagneticDeclination(WorldMagneticModel2025(), pole * (1 - 1e-7), longitude, 0, 2026.0);
      ASSERT_TRUE(at && beside);
      EXPECT_TRUE(std::isfinite(*at)) << pole << ", " << longitude;
      EXPECT_NEAR(*at, *beside, 0.01) << pole << ", " << longitude;
    }
    const auto here = MagneticDeclination(WorldMagneticModel2025(), pole, 0.0, 0, 2026.0);
    const auto there = MagneticDeclination(WorldMagneticModel2025(), pole, 90.0, 0, 2026.0);
    ASSERT_TRUE(here && there);
    EXPECT_GT(std::abs(*here - *there), 45.0) << pole;
  }
}

// A model file of our own: every coefficient distinct, named by its slot.
std::string ModelFile(const std::string& heading = "2025.0 TEST-MODEL 01/02/2025") {
  std::string text = heading + "\n";
  for (int n = 1; n <= kMagneticModelDegree; ++n)
    for (int m = 0; m <= n; ++m)
      text += std::to_string(n) + " " + std::to_string(m) + " " + std::to_string(n * 100 + m) +
              " " + std::to_string(-n * 100 - m) + " " + std::to_string(n) + ".5 -" +
              std::to_string(m) + ".25\n";
  return text + "999999999999\n999999999999\n";
}

// The 1-based line of "n m " in a file.
int LineOf(const std::string& text, int n, int m) {
  const std::string start = "\n" + std::to_string(n) + " " + std::to_string(m) + " ";
  const std::size_t at = text.find(start);
  int line = 1;
  for (std::size_t i = 0; i <= at; ++i)
    line += text[i] == '\n';
  return line;
}

std::string Replaced(std::string text, int n, int m, const std::string& line) {
  const std::size_t start = text.find("\n" + std::to_string(n) + " " + std::to_string(m) + " ");
  const std::size_t end = text.find('\n', start + 1);
  return text.replace(start + 1, end - start - 1, line);
}

TEST(ParseMagneticModel, PutsEachLineInItsPlace) {
  std::string crlf;
  for (const char c : ModelFile())
    crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  for (const std::string& text : {ModelFile(), crlf, "\n  \n" + ModelFile()}) {
    const MagneticModel model = ParseMagneticModel(text);
    EXPECT_EQ(model.Epoch, 2025.0);
    EXPECT_EQ(model.Name, "TEST-MODEL");
    EXPECT_EQ(model.ReleaseDate, "01/02/2025");
    for (int n = 1; n <= kMagneticModelDegree; ++n) {
      for (int m = 0; m <= n; ++m) {
        const auto row = static_cast<std::size_t>(n), column = static_cast<std::size_t>(m);
        EXPECT_EQ(model.G[row][column], n * 100 + m);
        EXPECT_EQ(model.H[row][column], -n * 100 - m);
        EXPECT_EQ(model.GDot[row][column], n + 0.5);
        EXPECT_EQ(model.HDot[row][column], -m - 0.25);
      }
    }
  }
}

TEST(ParseMagneticModel, NamesTheLineOfAMalformedFile) {
  const std::string good = ModelFile();
  const int lines = LineOf(good, 12, 12) + 2;
  std::string duplicated = good;
  duplicated.insert(duplicated.find("\n3 1 ") + 1, "2 1 1 1 1 1\n");
  std::string missing = Replaced(good, 5, 3, "");
  missing.erase(missing.find("\n\n"), 1);
  const std::string unended = good.substr(0, good.find("9999"));
  const struct {
    const char* What;
    std::string Text;
    int Line;
  } cases[] = {
      {"heading without a date", ModelFile("2025.0 TEST-MODEL"), 1},
      {"heading without an epoch", ModelFile("WMM TEST-MODEL 01/02/2025"), 1},
      {"five numbers", Replaced(good, 4, 2, "4 2 1.0 2.0 3.0"), LineOf(good, 4, 2)},
      {"after blank lines", "\n \n" + Replaced(good, 4, 2, "4 2 1.0"), LineOf(good, 4, 2) + 2},
      {"a word for a number", Replaced(good, 7, 7, "7 7 1.0 2.0 3.0 x"), LineOf(good, 7, 7)},
      {"a number and more", Replaced(good, 1, 1, "1 1 1.0e 2.0 3.0 4.0"), LineOf(good, 1, 1)},
      {"a fractional degree", Replaced(good, 3, 0, "3.5 0 1 2 3 4"), LineOf(good, 3, 0)},
      {"degree 13", Replaced(good, 9, 9, "13 0 1 2 3 4"), LineOf(good, 9, 9)},
      {"degree 0", Replaced(good, 9, 9, "0 0 1 2 3 4"), LineOf(good, 9, 9)},
      {"order above the degree", Replaced(good, 2, 2, "2 3 1 2 3 4"), LineOf(good, 2, 2)},
      {"a negative order", Replaced(good, 2, 2, "2 -1 1 2 3 4"), LineOf(good, 2, 2)},
      {"a coefficient given twice", duplicated, LineOf(good, 3, 1)},
      {"a coefficient missing", missing, lines - 2},
      {"no line of 9s", unended, lines - 2},
      {"nothing", "", 1},
  };
  for (const auto& c : cases) {
    try {
      ParseMagneticModel(c.Text);
      ADD_FAILURE() << c.What << ": read without an error";
    } catch (const Error& error) {
      EXPECT_EQ(error.line(), c.Line) << c.What << ": " << error.what();
    }
  }
}

TEST(DecimalYear, CountsTheDaysOfTheYear) {
  const struct {
    int Year, Month, Day;
    double Want;
  } cases[] = {
      {2025, 1, 1, 2025.0},
      {2025, 1, 2, 2025 + 1 / 365.0},
      {2027, 3, 1, 2027 + 59 / 365.0},
      {2027, 12, 31, 2027 + 364 / 365.0},
      {2028, 2, 29, 2028 + 59 / 366.0},
      {2028, 3, 1, 2028 + 60 / 366.0},
      {2028, 12, 31, 2028 + 365 / 366.0},
      {2000, 3, 1, 2000 + 60 / 366.0},  // a fourth century: a leap year
      {2100, 3, 1, 2100 + 59 / 365.0},  // a century: none
  };
  for (const auto& c : cases)
    EXPECT_NEAR(DecimalYear(c.Year, c.Month, c.Day), c.Want, 1e-12)
        << c.Year << "-" << c.Month << "-" << c.Day;
}

}  // namespace
}  // namespace orbilog
