/*
 * Reads orbital positions from text. ParsePosition checks the letter, sign and digits before
 * Tenths does the arithmetic, so Tenths may assume digits alone. SplitListPosition only cuts a
 * field in two and checks nothing.
 */
#include "position_text.h"

#include <limits>

namespace orbilog {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool AllDigits(std::string_view text) {
  for (char c : text) {
    if (!IsDigit(c))
      return false;
  }
  return true;
}

bool AllZeros(std::string_view text) {
  return text.find_first_not_of('0') == std::string_view::npos;
}

// Whole degrees and one decimal as tenths; none past INT32_MAX.
std::optional<std::int32_t> Tenths(std::string_view whole, char tenth) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  std::int64_t tenths = 0;
  for (char c : whole) {
    tenths = tenths * 10 + (c - '0');
    // Testing after each digit keeps the 64-bit sum from overflowing however long the number is.
    // "19" and '2' give 19, then 192.
    if (tenths > kMax / 10)
      return std::nullopt;
  }
  tenths = tenths * 10 + (tenth - '0');
  if (tenths > kMax)
    return std::nullopt;
  return static_cast<std::int32_t>(tenths);
}

}  // namespace

std::optional<std::int32_t> ParsePosition(std::string_view text) {
  if (text.size() < 2)
    return std::nullopt;
  const char letter = text.back();
  const bool west = letter == 'W' || letter == 'w';
  if (!west && letter != 'E' && letter != 'e')
    return std::nullopt;
  std::string_view number = text.substr(0, text.size() - 1);
  // The size check above left at least one character here, so front() is valid.
  const bool negative = number.front() == '-';
  if (negative)
    number.remove_prefix(1);
  const std::size_t point = number.find('.');
  const std::string_view whole = number.substr(0, point);
  const std::string_view decimals =
      point == std::string_view::npos ? std::string_view("0") : number.substr(point + 1);
  // Decimals past the first must be zeros: "13.50E" passes, while "13.55E" and "13.E" are refused.
  if (whole.empty() || decimals.empty() || !AllDigits(whole) || !AllDigits(decimals) ||
      !AllZeros(decimals.substr(1)))
    return std::nullopt;
  const std::optional<std::int32_t> tenths = Tenths(whole, decimals.front());
  if (!tenths)
    return std::nullopt;
  // A minus and a west letter cancel out: "-5W" is 50, "5W" and "-5E" are -50.
  return negative != west ? -*tenths : *tenths;
}

ListPositionField SplitListPosition(std::string_view field) {
  if (field.empty())
    return {};
  // The last character is cut off whatever it is, and only a capital W counts as west.
  return {field.substr(0, field.size() - 1), field.back() == 'W'};
}

}  // namespace orbilog
