// Where a geostationary satellite stands in a dish's sky: the azimuth and
// elevation to point the dish at, and the skew to turn the LNB by.
//
// The earth is a sphere of radius kEarthRadiusKm and the orbit a circle of
// radius kOrbitRadiusKm in the equator's plane, which is what dish-pointing
// tables assume; the error against the true ellipsoid stays under 0.2°.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orbilog {

inline constexpr double kEarthRadiusKm = 6378.0;
inline constexpr double kOrbitRadiusKm = 42164.0;

// A dish's place in degrees: latitude north positive, longitude east positive.
struct Place {
  double Latitude = 0;
  double Longitude = 0;
};

struct LookAngles {
  double Azimuth = 0;    // from true north, clockwise, 0 to 360
  double Elevation = 0;  // above the horizon; negative below it
  // The satellite's vertical polarisation against the dish's vertical:
  // turn the LNB by this much, clockwise as seen from behind the dish.
  double Skew = 0;
  bool AboveHorizon = false;
};

// satelliteLongitude in degrees, east positive.
LookAngles LookAnglesFrom(const Place& dish, double satelliteLongitude);

// An angle to 0.1°, as every table of them shows it: "-0.0" is "0.0".
std::string AngleText(double degrees);

// "52.52N,13.40E", "33.9S,151.2E", or signed decimal degrees "52.52,-0.12";
// latitude first. Nothing when it is no place on earth.
std::optional<Place> ParsePlace(std::string_view text);

}  // namespace orbilog
