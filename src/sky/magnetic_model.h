// The earth's magnetic field from a spherical-harmonic model of the World
// Magnetic Model's kind: the declination a compass needs, so that a dish's
// true azimuth can be given by the compass too.
//
// A model is a file of Gauss coefficients to degree 12 at an epoch, with
// their secular variation, valid for five years from the epoch. The one the
// program carries is WMM2025 (data/WMM.COF), built in at build time.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace orbilog {

inline constexpr int kMagneticModelDegree = 12;
// The years a model is good for, from its epoch.
inline constexpr double kMagneticModelYears = 5.0;

// Indexed [n][m], degree n 1..12 and order 0..n; row 0 and the entries
// above m = n stay 0. An h of order 0 has no part in the field.
using GaussTable =
    std::array<std::array<double, kMagneticModelDegree + 1>, kMagneticModelDegree + 1>;

struct MagneticModel {
  double Epoch = 0;           // decimal year, 2025.0
  std::string Name;           // "WMM-2025"
  std::string ReleaseDate;    // as the file writes it, "11/13/2024"
  GaussTable G{}, H{};        // nT at the epoch
  GaussTable GDot{}, HDot{};  // nT a year
};

// text is a coefficient file: a line "epoch name date", a line
// "n m g h gdot hdot" for every degree 1..12 and order 0..n in any order,
// then a line of 9s, after which nothing is read. Lines may end in CR LF.
// Throws Error carrying the 1-based line for a line that is not of its
// kind, a degree or order out of range, a coefficient given twice, and
// (at the line of 9s, or the last line) any coefficient missing.
MagneticModel ParseMagneticModel(std::string_view text);

// WMM2025, from data/WMM.COF as it was when the program was built.
const MagneticModel& WorldMagneticModel2025();

// The field's components in nT: north, east and down, along the geodetic
// vertical (X, Y, Z of the model's report).
struct MagneticField {
  double North = 0;
  double East = 0;
  double Down = 0;
};

// The field at geodetic latitude and longitude (degrees, north and east
// positive) on the WGS-84 ellipsoid, heightKm above it, at decimalYear.
// Nothing for a year outside [Epoch, Epoch + 5), the model's end excluded
// (WMM2025 is good through 2029), for a latitude beyond ±90° or for a
// value that is not finite. Any height is computed; the model holds from
// 1 km below the ellipsoid to 850 km above it.
//
// At a geographic pole, north is the limit of north as the pole is
// approached along the meridian of longitudeDeg, so that the answer there
// is the one just beside it, and no division by the vanishing cosine of
// latitude takes place.
std::optional<MagneticField> MagneticFieldAt(const MagneticModel& model, double latitudeDeg,
                                             double longitudeDeg, double heightKm,
                                             double decimalYear);

// The declination in degrees, east of true north positive, -180 to 180:
// the angle from true north to the horizontal field, under the same terms
// as MagneticFieldAt. Where the horizontal field is weak (near the
// magnetic poles) a compass is unreliable, yet a value is still given.
std::optional<double> MagneticDeclination(const MagneticModel& model, double latitudeDeg,
                                          double longitudeDeg, double heightKm, double decimalYear);

// A date of the Gregorian calendar as a decimal year, as the model's
// report counts it: the year plus the days before the date over the
// days of the year, so that 1 January is the year itself and a leap year
// has 366 days. month 1..12 and day 1..31 must name a date.
double DecimalYear(int year, int month, int day);

}  // namespace orbilog
