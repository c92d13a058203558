/*
 * Stores the dish in QSettings and reads it back. Coordinates are kept as the text typed, not as
 * numbers, and become a Place only in PlaceFromFields. Both ways of remembering write the same two
 * coordinate keys, so the latest call wins.
 */
#include "dish_place.h"

#include <QSettings>

namespace orbilog {
namespace {

constexpr const char* kLatitudeKey = "dish/latitude";
constexpr const char* kLongitudeKey = "dish/longitude";
constexpr const char* kNameKey = "dish/name";
constexpr const char* kTranspondersKey = "dish/transponders";

}  // namespace

std::optional<Place> PlaceFromFields(const QString& latitude, const QString& longitude) {
  if (latitude.trimmed().isEmpty() || longitude.trimmed().isEmpty())
    return std::nullopt;
  return ParsePlace((latitude.trimmed() + "," + longitude.trimmed()).toStdString());
}

DishChoice RememberedDish() {
  const QSettings settings;
  return {settings.value(kLatitudeKey).toString(), settings.value(kLongitudeKey).toString(),
          settings.value(kNameKey).toString(), settings.value(kTranspondersKey).toBool()};
}

void RememberDishPlace(const QString& latitude, const QString& longitude) {
  QSettings settings;
  settings.setValue(kLatitudeKey, latitude.trimmed());
  settings.setValue(kLongitudeKey, longitude.trimmed());
}

void RememberDish(const DishChoice& choice) {
  // Going through RememberDishPlace trims the coordinates here too; the name is stored as given.
  RememberDishPlace(choice.Latitude, choice.Longitude);
  QSettings settings;
  settings.setValue(kNameKey, choice.Name);
  settings.setValue(kTranspondersKey, choice.Transponders);
}

}  // namespace orbilog
