// The numbers typed in the "Sat Info" and "TP Info" fields, read as the
// list file reads them.
#pragma once

#include <cstdint>

class QLabel;
class QLineEdit;

namespace orbilog {

// The whole number typed in edit, the field that label names ("LNB Low").
// Throws Error when it does not read: the list's own message, in English
// word for word and translated in the other languages, then a line naming
// the field: "'1,5' is not a valid integer value.\nField: LNB Low."
std::int32_t TypedInteger(const QLineEdit& edit, const QLabel& label);

// The decimal number typed in edit, in tenths ("19.2" is 192). Throws as
// above; where the number reads with its commas taken as points, the field's
// line says that the list takes a point and shows the number so written:
// "'19,3' is not a valid floating point value.\nField: Longitude. The list
// takes a decimal point (19.3)."
std::int32_t TypedTenths(const QLineEdit& edit, const QLabel& label);

}  // namespace orbilog
