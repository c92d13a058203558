// The dish as the user last told of it, kept in the settings for the next
// start: the orbit view and the installer's sheet take the same place, and
// a place entered for one is there for the other.
#pragma once

#include <QString>
#include <optional>

#include "sky/look_angles.h"

namespace orbilog {

// The place as typed ("52.52N", "13.40E"), a name for it (may be empty),
// and whether the sheet lists the transponders of each satellite.
struct DishChoice {
  QString Latitude;
  QString Longitude;
  QString Name;
  bool Transponders = false;
};

// The dish's place as the fields hold it: nothing when either is empty or
// either is not a latitude or a longitude.
std::optional<Place> PlaceFromFields(const QString& latitude, const QString& longitude);

// What was remembered; empty texts and no transponders where nothing was.
DishChoice RememberedDish();

// Remembers the place alone, trimmed, leaving the name and the choice of
// transponders as they are.
void RememberDishPlace(const QString& latitude, const QString& longitude);

// Remembers all of choice.
void RememberDish(const DishChoice& choice);

}  // namespace orbilog
