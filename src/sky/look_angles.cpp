#include "look_angles.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace orbilog {
namespace {

struct Vector {
  double X, Y, Z;
};

Vector operator-(Vector a, Vector b) {
  return {a.X - b.X, a.Y - b.Y, a.Z - b.Z};
}
double Dot(Vector a, Vector b) {
  return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}
Vector Cross(Vector a, Vector b) {
  return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}
Vector Scaled(Vector a, double s) {
  return {a.X * s, a.Y * s, a.Z * s};
}
// a without its part along the unit vector axis.
Vector Across(Vector a, Vector axis) {
  return a - Scaled(axis, Dot(a, axis));
}

constexpr double kRadians = std::numbers::pi / 180.0;

double Degrees(double radians) {
  return radians / kRadians;
}

// Earth-centred axes: x towards 0° on the equator, z towards the north pole.
Vector OnEarth(double latitude, double longitude, double radius) {
  const double lat = latitude * kRadians, lon = longitude * kRadians;
  return {radius * std::cos(lat) * std::cos(lon), radius * std::cos(lat) * std::sin(lon),
          radius * std::sin(lat)};
}

}  // namespace

LookAngles LookAnglesFrom(const Place& dish, double satelliteLongitude) {
  const Vector up = OnEarth(dish.Latitude, dish.Longitude, 1.0);
  const double lon = dish.Longitude * kRadians;
  const Vector east{-std::sin(lon), std::cos(lon), 0.0};
  const Vector north = Cross(up, east);
  const Vector sight =
      OnEarth(0.0, satelliteLongitude, kOrbitRadiusKm) - Scaled(up, kEarthRadiusKm);
  const double e = Dot(sight, east), n = Dot(sight, north), u = Dot(sight, up);

  LookAngles angles;
  angles.Azimuth = std::fmod(Degrees(std::atan2(e, n)) + 360.0, 360.0);
  angles.Elevation = Degrees(std::atan2(u, std::hypot(e, n)));
  angles.AboveHorizon = angles.Elevation > 0.0;

  // Both verticals seen along the line of sight: the dish's, and the
  // satellite's, which is parallel to the earth's axis.
  const double length = std::sqrt(Dot(sight, sight));
  const Vector along = Scaled(sight, 1.0 / length);
  const Vector dishVertical = Across(up, along);
  const Vector satelliteVertical = Across({0.0, 0.0, 1.0}, along);
  double skew = Degrees(std::atan2(Dot(Cross(dishVertical, satelliteVertical), along),
                                   Dot(dishVertical, satelliteVertical)));
  // A polarisation is a line, not an arrow: south of the equator the earth's
  // axis points down the dish's view, and turning by 180° changes nothing.
  if (skew > 90.0)
    skew -= 180.0;
  else if (skew <= -90.0)
    skew += 180.0;
  angles.Skew = skew;
  return angles;
}

namespace {

// A coordinate: signed decimal degrees, or unsigned with its hemisphere's
// letter after it.
std::optional<double> Coordinate(std::string_view text, char positive, char negative,
                                 double limit) {
  double sign = 1.0;
  if (!text.empty()) {
    const char last = static_cast<char>(text.back() & ~0x20);
    if (last == positive || last == negative) {
      sign = last == negative ? -1.0 : 1.0;
      text.remove_suffix(1);
      if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        return std::nullopt;
    }
  }
  if (!text.empty() && text.front() == '+')
    text.remove_prefix(1);
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
      !std::isfinite(value) || std::fabs(value) > limit)
    return std::nullopt;
  return sign * value;
}

}  // namespace

std::string AngleText(double degrees) {
  if (std::fabs(degrees) < 0.05)
    degrees = 0.0;
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", degrees);
  return text;
}

std::optional<Place> ParsePlace(std::string_view text) {
  const auto comma = text.find(',');
  if (comma == std::string_view::npos)
    return std::nullopt;
  auto latitude = Coordinate(text.substr(0, comma), 'N', 'S', 90.0);
  auto longitude = Coordinate(text.substr(comma + 1), 'E', 'W', 180.0);
  if (!latitude || !longitude)
    return std::nullopt;
  return Place{*latitude, *longitude};
}

}  // namespace orbilog
