/*
 * Works out an installer's sheet for one dish. MakeDishSheet takes each satellite through its look
 * angles, magnetic azimuth, band and Unicable check, then adds the switch map. The declination is
 * handed in, and DeclinationOn can supply it. SheetIf stands apart and gives the IF for a single
 * frequency.
 */
#include "dish_sheet.h"

#include <cmath>

#include "magnetic_model.h"
#include "rules/lnb.h"
#include "rules/mode_or_band.h"
#include "rules/position.h"
#include "rules/tuner.h"

namespace orbilog {
namespace {

double CompassDegrees(double degrees) {
  // fmod keeps the sign of its first operand: azimuth 5 with declination 10 gives -5, which
  // becomes 355.
  const double wrapped = std::fmod(degrees, 360.0);
  return wrapped < 0 ? wrapped + 360.0 : wrapped;
}

}  // namespace

std::int64_t SheetIf(const TSatRecord& sat, std::int32_t freq) {
  // Near the switch both oscillators can land in the tuner's range, where NearestIf would just
  // keep the first, so the switch frequency decides.
  if (IsUniversalLnb(sat))
    return IntermediateFrequency(freq, freq < kUniversalSwitchMhz ? kUniversalLow : kUniversalHigh);
  return NearestIf(freq, OscillatorsOf(sat));
}

std::optional<double> DeclinationOn(const Place& dish, int year, int month, int day) {
  return MagneticDeclination(WorldMagneticModel2025(), dish.Latitude, dish.Longitude, 0.0,
                             DecimalYear(year, month, day));
}

DishSheet MakeDishSheet(const SatelliteTree& tree, DeviceModel model, const Place& dish,
                        std::optional<double> declination) {
  DishSheet sheet;
  sheet.Model = model;
  sheet.Dish = dish;
  sheet.Declination = declination;
  sheet.Satellites.reserve(tree.satelliteCount());
  for (std::size_t row = 0; row < tree.satelliteCount(); ++row) {
    const SatNode& sat = tree.satellite(row);
    SheetSatellite line;
    line.Row = row;
    line.Angles = LookAnglesFrom(dish, PositionDegrees(sat.Record));
    if (declination && line.Angles.AboveHorizon)
      line.MagneticAzimuth = CompassDegrees(line.Angles.Azimuth - *declination);
    line.TransponderBand = BandOf(sat);
    line.Unicable = IsUnicable(sat.Record, model);
    sheet.Satellites.push_back(line);
  }
  sheet.Ports = SwitchMap(tree);
  return sheet;
}

}  // namespace orbilog
