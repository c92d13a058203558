/*
 * Maps check codes to their names and back through one table, in which a code's value is its
 * index.
 */
#include <array>

#include "check.h"

namespace orbilog::check {
namespace {

// In the order of CheckCode.
constexpr std::array<const char*, kCheckCodeCount> kNames = {
    "if-range",           "lnb-unset",  "symbol-rate", "position",       "index",     "image-value",
    "image-transponders", "image-name", "duplicate",   "same-frequency", "band-type", "unicable"};

}  // namespace

// code must be a declared enumerator, as its value indexes the table directly.
const char* CodeName(CheckCode code) {
  return kNames[static_cast<std::size_t>(code)];
}

std::optional<CheckCode> CodeByName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    // The match is exact; "position" is found at 3, the value of CheckCode::Position.
    if (name == kNames[i])
      return static_cast<CheckCode>(i);
  }
  return std::nullopt;
}

std::string CodeNames() {
  std::string names;
  for (const char* name : kNames) {
    if (!names.empty())
      names += ", ";
    names += name;
  }
  return names;
}

}  // namespace orbilog::check
