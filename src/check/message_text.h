// Pieces of the checks' messages. Private to the check library.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "rules/lnb.h"

namespace orbilog::check {

// Tenths of a degree as degrees: 1801 "180.1", -5 "-0.5".
std::string Tenths(std::int64_t tenths);

// "9750" or "9750/10600".
std::string LoText(const LocalOscillators& los);

// "V", "H", or the number of a polarity that is neither.
std::string PolarityText(std::int32_t polarity);

// A name from the list, in single quotes, escaped and cut for a message.
std::string QuotedName(std::string_view name);

// "0-1", "950-2150".
std::string RangeText(std::int64_t low, std::int64_t high);

}  // namespace orbilog::check
