// The two number conversions of the list file and the editor's boxes.
//
// Both are exact: no binary floating point is involved, so no digit of what
// the user typed is ever changed by rounding.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orbilog {

// Reads a 32-bit integer. Leading spaces are skipped; an optional sign; then
// decimal digits in -2147483648..2147483647, or up to eight significant
// hexadecimal digits after "$", "x", "X", "0x" or "0X", taken as a two's-
// complement pattern ("-" negates it). Nothing may follow. Throws Error
// "'TEXT' is not a valid integer value".
std::int32_t StrToInt(std::string_view text);

// Reads a decimal number ("." as separator, optional exponent, spaces around
// it allowed) and returns it times 10, truncated toward zero. Throws Error
// "'TEXT' is not a valid floating point value" for anything else, and for a
// result outside the signed 32-bit range.
std::int32_t DecimalTimesTen(std::string_view text);

// Longitude in tenths as the editor's box shows it: "13.0", "-1.5".
std::string LongitudeText(std::int32_t tenths);

// A position as lists and messages write it: the longitude as above and its
// hemisphere, "19.2E" or "5.0W". The signed form takes west as negative.
std::string PositionText(std::int32_t tenths, bool west);
std::string PositionText(std::int32_t signedTenths);

}  // namespace orbilog
