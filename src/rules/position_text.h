// A position written as text, read back: the one reading of a position
// typed by the user (Find, the command line's --only, the chart's POS)
// and of the one a scan table's file name or a name ends in; and, beside
// it, the list file's own older rule for its position field.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace orbilog {

// A typed position, in signed tenths of a degree, east positive; none when
// the text is no position. It is a number and a hemisphere letter, E or W
// in either case, and nothing else (no blanks, no "+", no exponent):
//   "19.2E" 192, "0.8w" -8, "30W" -300, "019.20E" 192, "0.0W" 0.
// The number is decimal digits, with at most one "." that has a digit on
// each side ("19.E" and ".5E" are none). A "-" in front takes the other
// side, so that a satellite the list holds at a negative longitude, which
// it writes "-1.5E", is found as it is written: "-1.5E" is -15, as 1.5W
// is. The number is whole tenths: digits after the first decimal must be
// zeros, so "19.25E" is no position (nothing typed is rounded or cut to a
// place it does not name). At most INT32_MAX tenths either way.
std::optional<std::int32_t> ParsePosition(std::string_view text);

// The list file's position field as stored lists rely on: its last
// character is the hemisphere letter whatever it is, and only an upper-case
// "W" is west ("13.0w" is east, and in "130" the final 0 is the letter);
// the rest is the longitude's text, which the list reads with
// DecimalTimesTen (so "19.25E" is 19.2E there, cut toward zero). An empty
// field has an empty longitude, which DecimalTimesTen refuses.
struct ListPositionField {
  std::string_view Longitude;
  bool West = false;
};
ListPositionField SplitListPosition(std::string_view field);

}  // namespace orbilog
