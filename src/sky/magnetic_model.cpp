/*
 * Reads a file of spherical harmonic coefficients and computes the earth's magnetic field and
 * declination from them. ParseMagneticModel wants the heading first, then each degree and order
 * once, then a line of 9s, and throws an Error with a line number otherwise. MagneticFieldAt turns
 * the geodetic place into a geocentric one, sums the series there and tilts the result back to the
 * ellipsoid's vertical. MagneticDeclination takes its angle from that field, and DecimalYear puts
 * a date into the form both expect.
 */
#include "magnetic_model.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/error.h"

namespace orbilog {
namespace {

// ---- The coefficient file ----

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (true) {
    at = line.find_first_not_of(" \t", at);
    if (at == std::string_view::npos)
      return words;
    // A word that runs to the end of the line gives npos, which min turns into the line's length.
    const std::size_t end = std::min(line.find_first_of(" \t", at), line.size());
    words.push_back(line.substr(at, end - at));
    at = end;
  }
}

template <typename Number>
std::optional<Number> NumberFrom(std::string_view word) {
  Number value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word must be used up, so "12x" fails instead of reading as 12.
  if (error != std::errc() || end != word.data() + word.size())
    return std::nullopt;
  return value;
}

bool IsLineOfNines(std::string_view line) {
  const std::vector<std::string_view> words = Words(line);
  return words.size() == 1 && words[0].find_first_not_of('9') == std::string_view::npos;
}

void ReadHeading(std::string_view line, int lineNumber, MagneticModel& model) {
  const std::vector<std::string_view> words = Words(line);
  const std::optional<double> epoch =
      words.size() == 3 ? NumberFrom<double>(words[0]) : std::nullopt;
  // from_chars accepts "inf" and "nan" as doubles, so finiteness is checked separately.
  if (!epoch || !std::isfinite(*epoch))
    throw Error("Not the heading of a magnetic model: epoch, name, release date", lineNumber);
  model.Epoch = *epoch;
  model.Name = words[1];
  model.ReleaseDate = words[2];
}

// Which of the degree's and order's coefficients the file has given.
using GivenTable = std::array<std::array<int, kMagneticModelDegree + 1>, kMagneticModelDegree + 1>;

void ReadCoefficients(std::string_view line, int lineNumber, MagneticModel& model,
                      GivenTable& givenAt) {
  const std::vector<std::string_view> words = Words(line);
  if (words.size() != 6)
    throw Error("Not a line of coefficients: n, m, g, h, g a year, h a year", lineNumber);
  const std::optional<int> n = NumberFrom<int>(words[0]), m = NumberFrom<int>(words[1]);
  std::array<double, 4> values{};
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::optional<double> value = NumberFrom<double>(words[i + 2]);
    if (!value || !std::isfinite(*value))
      throw Error("Not a line of coefficients: n, m, g, h, g a year, h a year", lineNumber);
    values[i] = *value;
  }
  // Checked before the casts below, where a negative order would become a huge index.
  if (!n || !m || *n < 1 || *n > kMagneticModelDegree || *m < 0 || *m > *n)
    throw Error("A degree or order out of range: degree 1 to 12, order 0 to the degree",
                lineNumber);
  const auto row = static_cast<std::size_t>(*n), column = static_cast<std::size_t>(*m);
  // The stored line number doubles as the mark: lines count from 1, so 0 means not given yet.
  if (givenAt[row][column] != 0)
    throw Error("Coefficients of degree " + std::to_string(*n) + " and order " +
                    std::to_string(*m) + " given again, first on line " +
                    std::to_string(givenAt[row][column]),
                lineNumber);
  givenAt[row][column] = lineNumber;
  model.G[row][column] = values[0];
  model.H[row][column] = values[1];
  model.GDot[row][column] = values[2];
  model.HDot[row][column] = values[3];
}

// Goes through the same pairs that ReadCoefficients accepts, 90 of them for degree 12, and reports
// the first gap. lineNumber is where the reading stopped, as a missing pair has no line of its
// own.
void CheckAllGiven(const GivenTable& givenAt, int lineNumber) {
  for (int n = 1; n <= kMagneticModelDegree; ++n)
    for (int m = 0; m <= n; ++m)
      if (givenAt[static_cast<std::size_t>(n)][static_cast<std::size_t>(m)] == 0)
        throw Error(
            "No coefficients of degree " + std::to_string(n) + " and order " + std::to_string(m),
            lineNumber);
}

// ---- The field ----

constexpr double kRadians = std::numbers::pi / 180.0;
// WGS-84, and the model's reference radius.
constexpr double kSemiMajorAxisKm = 6378.137;
constexpr double kFlattening = 1.0 / 298.257223563;
constexpr double kEccentricitySquared = kFlattening * (2.0 - kFlattening);
constexpr double kReferenceRadiusKm = 6371.2;

// A place in geocentric spherical coordinates.
struct Geocentric {
  double RadiusKm = 0;
  double SinLatitude = 0, CosLatitude = 0;
  double Latitude = 0;  // radians
};

Geocentric FromGeodetic(double latitudeDeg, double heightKm) {
  const double latitude = latitudeDeg * kRadians;
  const double sinLat = std::sin(latitude);
  // cos(90°) is 6e-17 in floating point; the pole is taken as the pole.
  const double cosLat = std::abs(latitudeDeg) == 90.0 ? 0.0 : std::cos(latitude);
  // The length of the ellipsoid's normal from the surface to the earth's axis. It grows from
  // 6378.137 km at the equator to about 6399.594 at a pole, where the factor in z brings it down
  // to the polar radius, about 6356.752.
  const double primeVertical =
      kSemiMajorAxisKm / std::sqrt(1.0 - kEccentricitySquared * sinLat * sinLat);
  const double p = (primeVertical + heightKm) * cosLat;
  const double z = (primeVertical * (1.0 - kEccentricitySquared) + heightKm) * sinLat;
  Geocentric place;
  place.RadiusKm = std::hypot(p, z);
  place.SinLatitude = z / place.RadiusKm;
  place.CosLatitude = p / place.RadiusKm;
  place.Latitude = std::atan2(z, p);
  return place;
}

// Schmidt semi-normalised associated Legendre functions of sin(latitude),
// their derivatives by latitude, and, for order 1 and up, the functions
// over cos(latitude): each holds a factor cos^m, so the quotient is found
// by the same recursion from a seed one power lower, and stays finite at
// the poles, where the east component needs it.
struct Legendre {
  GaussTable P{}, DP{}, POverCos{};
};

// x is the sine of the latitude and s its cosine, so by latitude x changes as s and s as -x, which
// gives the two terms of each derivative. Every degree builds on the one or two before it, so n
// must rise. For P[2][0], a is 1.5 and b is 0.5, which gives 1.5x² - 0.5.
Legendre LegendreAt(double x, double s) {
  Legendre f;
  f.P[0][0] = 1.0;
  for (std::size_t n = 1; n <= kMagneticModelDegree; ++n) {
    const double dn = static_cast<double>(n);
    const double k = n == 1 ? 1.0 : std::sqrt((2.0 * dn - 1.0) / (2.0 * dn));
    f.P[n][n] = k * s * f.P[n - 1][n - 1];
    f.DP[n][n] = k * (s * f.DP[n - 1][n - 1] - x * f.P[n - 1][n - 1]);
    // P[1][1] is s itself, so its quotient is 1 and nothing is divided by a cosine that may be 0.
    // Column 0 stays 0; the east sum multiplies it by order 0 anyway.
    f.POverCos[n][n] = n == 1 ? 1.0 : k * s * f.POverCos[n - 1][n - 1];
    for (std::size_t m = 0; m < n; ++m) {
      const double dm = static_cast<double>(m);
      const double root = std::sqrt(dn * dn - dm * dm);
      const double a = (2.0 * dn - 1.0) / root;
      f.P[n][m] = a * x * f.P[n - 1][m];
      f.DP[n][m] = a * (s * f.P[n - 1][m] + x * f.DP[n - 1][m]);
      f.POverCos[n][m] = a * x * f.POverCos[n - 1][m];
      // At m = n - 1 the factor b would be 0, so the term is left out. This also keeps the
      // unsigned n - 2 from wrapping at n = 1.
      if (n >= m + 2) {
        const double b = std::sqrt((dn - 1.0) * (dn - 1.0) - dm * dm) / root;
        f.P[n][m] -= b * f.P[n - 2][m];
        f.DP[n][m] -= b * f.DP[n - 2][m];
        f.POverCos[n][m] -= b * f.POverCos[n - 2][m];
      }
    }
  }
  return f;
}

// North, east and down along the geocentric radius: minus the gradient of
// the potential.
MagneticField GeocentricField(const MagneticModel& model, const Geocentric& place, double longitude,
                              double years) {
  const Legendre f = LegendreAt(place.SinLatitude, place.CosLatitude);
  const double ratio = kReferenceRadiusKm / place.RadiusKm;
  // Multiplied once more on entering each degree, so degree n gets the ratio to the power n + 2,
  // the cube for n = 1.
  double power = ratio * ratio;
  MagneticField field;
  for (std::size_t n = 1; n <= kMagneticModelDegree; ++n) {
    power *= ratio;
    const double dn = static_cast<double>(n);
    for (std::size_t m = 0; m <= n; ++m) {
      // The coefficients drift linearly from the epoch: years is the time since then, 1.5 for
      // 2026.5 with an epoch of 2025.0.
      const double g = model.G[n][m] + years * model.GDot[n][m];
      const double h = model.H[n][m] + years * model.HDot[n][m];
      const double dm = static_cast<double>(m);
      const double cosM = std::cos(dm * longitude), sinM = std::sin(dm * longitude);
      const double along = g * cosM + h * sinM;
      field.North -= power * along * f.DP[n][m];
      // The derivative by longitude turns g cos + h sin into m (h cos - g sin), and the minus of
      // the gradient flips it, so this sum adds where the other two subtract.
      field.East += power * dm * (g * sinM - h * cosM) * f.POverCos[n][m];
      field.Down -= (dn + 1.0) * power * along * f.P[n][m];
    }
  }
  return field;
}

bool WithinYears(const MagneticModel& model, double decimalYear) {
  // The epoch itself is inside and the end is not. A NaN year fails the comparisons, which is why
  // MagneticFieldAt does not test the year for being finite.
  return decimalYear >= model.Epoch && decimalYear < model.Epoch + kMagneticModelYears;
}

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

}  // namespace

MagneticModel ParseMagneticModel(std::string_view text) {
  MagneticModel model;
  GivenTable givenAt{};
  bool headingRead = false;
  int lineNumber = 0;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    // Steps over the newline as well; min covers a last line that has none.
    text.remove_prefix(std::min(end + 1, text.size()));
    ++lineNumber;
    if (!line.empty() && line.back() == '\r')
      line.remove_suffix(1);
    // Blank lines are skipped but already counted, so the numbers in errors match the file.
    if (Words(line).empty())
      continue;
    if (!headingRead) {
      ReadHeading(line, lineNumber, model);
      headingRead = true;
    } else if (IsLineOfNines(line)) {
      // The first line of 9s ends the reading, and whatever follows it is ignored.
      CheckAllGiven(givenAt, lineNumber);
      return model;
    } else {
      ReadCoefficients(line, lineNumber, model, givenAt);
    }
  }
  if (!headingRead)
    throw Error("Not a magnetic model: the file is empty", 1);
  // The text ran out before a line of 9s. A file cut off among its coefficients is told of the
  // first missing pair; only one that has them all gets the message about its ending.
  CheckAllGiven(givenAt, lineNumber);
  throw Error("The coefficients do not end in a line of 9s", lineNumber);
}

std::optional<MagneticField> MagneticFieldAt(const MagneticModel& model, double latitudeDeg,
                                             double longitudeDeg, double heightKm,
                                             double decimalYear) {
  // The longitude needs only to be finite: it enters through sines and cosines alone, so 190 and
  // -170 give the same field.
  if (!std::isfinite(latitudeDeg) || !std::isfinite(longitudeDeg) || !std::isfinite(heightKm) ||
      std::abs(latitudeDeg) > 90.0 || !WithinYears(model, decimalYear))
    return std::nullopt;
  const Geocentric place = FromGeodetic(latitudeDeg, heightKm);
  const MagneticField spherical =
      GeocentricField(model, place, longitudeDeg * kRadians, decimalYear - model.Epoch);
  // From the geocentric vertical to the ellipsoid's.
  const double tilt = place.Latitude - latitudeDeg * kRadians;
  // Turns north and down by the difference between the two latitudes, about -0.19° at 45° north
  // and height 0. East is square to that plane and stays as it is.
  MagneticField field;
  field.North = spherical.North * std::cos(tilt) - spherical.Down * std::sin(tilt);
  field.East = spherical.East;
  field.Down = spherical.North * std::sin(tilt) + spherical.Down * std::cos(tilt);
  return field;
}

std::optional<double> MagneticDeclination(const MagneticModel& model, double latitudeDeg,
                                          double longitudeDeg, double heightKm,
                                          double decimalYear) {
  const std::optional<MagneticField> field =
      MagneticFieldAt(model, latitudeDeg, longitudeDeg, heightKm, decimalYear);
  if (!field)
    return std::nullopt;
  // atan2 keeps the quadrant, so the result runs from -180 to 180, positive where the field points
  // east of true north.
  return std::atan2(field->East, field->North) / kRadians;
}

double DecimalYear(int year, int month, int day) {
  static constexpr std::array<int, 12> kDaysBeforeMonth = {0,   31,  59,  90,  120, 151,
                                                           181, 212, 243, 273, 304, 334};
  const bool leap = IsLeapYear(year);
  // month must be 1 to 12, as it indexes the table. 1 July 2026 has 181 days before it, giving
  // about 2026.496; from March on, a leap year adds one day.
  const int daysBefore =
      kDaysBeforeMonth[static_cast<std::size_t>(month - 1)] + (leap && month > 2 ? 1 : 0) + day - 1;
  return year + daysBefore / (leap ? 366.0 : 365.0);
}

}  // namespace orbilog
