// What an installer's sheet of a dish holds, worked out from the list and
// the dish's place: a row per satellite with its LNB and switch settings
// and where to point, and the switch map. The words and the pages are the
// painter's; the values here are as the list holds them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/satellite_tree.h"
#include "look_angles.h"
#include "rules/band.h"
#include "rules/switch_ports.h"

namespace orbilog {

struct SheetSatellite {
  std::size_t Row = 0;  // in the list
  LookAngles Angles;
  // True azimuth minus the declination, 0 to 360; none without one.
  std::optional<double> MagneticAzimuth;
  Band TransponderBand = Band::Ku;  // BandOf the satellite
  bool Unicable = false;            // its DiSEqC mode is a Unicable one
};

struct DishSheet {
  DeviceModel Model = DeviceModel::RX2135S;
  Place Dish;
  // East positive; none where the magnetic model does not reach.
  std::optional<double> Declination;
  std::vector<SheetSatellite> Satellites;  // in the list's order
  std::vector<PortUse> Ports;
};

// The magnetic declination at the dish's place, at its height of 0, on a
// day: the World Magnetic Model 2025's, none outside its years.
std::optional<double> DeclinationOn(const Place& dish, int year, int month, int day);

DishSheet MakeDishSheet(const SatelliteTree& tree, DeviceModel model, const Place& dish,
                        std::optional<double> declination);

// The intermediate frequency the LNB gives a transponder at freq: a
// universal LNB's low oscillator below its switch and its high one from
// it, any other LNB the oscillator nearest the tuner's range.
std::int64_t SheetIf(const TSatRecord& sat, std::int32_t freq);

}  // namespace orbilog
