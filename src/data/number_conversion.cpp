#include "number_conversion.h"

#include <cstddef>

#include "platform/error.h"

namespace orbilog {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

int HexValue(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

[[noreturn]] void ThrowInteger(std::string_view text) {
  throw Error::Quoting("'", text, "' is not a valid integer value");
}

[[noreturn]] void ThrowFloat(std::string_view text) {
  throw Error::Quoting("'", text, "' is not a valid floating point value");
}

// Length of a hexadecimal prefix at s[i], or 0.
std::size_t HexPrefix(std::string_view s, std::size_t i) {
  if (i >= s.size())
    return 0;
  if (s[i] == '$' || s[i] == 'x' || s[i] == 'X')
    return 1;
  if (s[i] == '0' && i + 1 < s.size() && (s[i + 1] == 'x' || s[i + 1] == 'X'))
    return 2;
  return 0;
}

std::uint32_t ParseHex(std::string_view text, std::size_t i) {
  if (i >= text.size())
    ThrowInteger(text);
  std::uint32_t value = 0;
  int significant = 0;
  for (; i < text.size(); ++i) {
    int digit = HexValue(text[i]);
    if (digit < 0)
      ThrowInteger(text);
    if (significant > 0 || digit != 0)
      ++significant;
    if (significant > 8)
      ThrowInteger(text);
    value = (value << 4) | static_cast<std::uint32_t>(digit);
  }
  return value;
}

std::uint32_t ParseDecimal(std::string_view text, std::size_t i, bool negative) {
  if (i >= text.size())
    ThrowInteger(text);
  const std::uint64_t limit = negative ? 2147483648ULL : 2147483647ULL;
  std::uint64_t value = 0;
  for (; i < text.size(); ++i) {
    if (!IsDigit(text[i]))
      ThrowInteger(text);
    value = value * 10 + static_cast<std::uint64_t>(text[i] - '0');
    if (value > limit)
      ThrowInteger(text);
  }
  return static_cast<std::uint32_t>(value);
}

// Skips leading blanks and a sign; whether the sign was "-".
bool SkipBlanksAndSign(std::string_view text, std::size_t& i) {
  while (i < text.size() && text[i] == ' ')
    ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  return negative;
}

// The significant digits of a decimal number, without leading zeros, and
// the power of ten that the last of them stands for.
struct Mantissa {
  std::string Digits;
  std::int64_t Scale = 0;
};

Mantissa ReadMantissa(std::string_view text, std::size_t& i) {
  Mantissa m;
  bool sawDigit = false;
  bool sawPoint = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      sawDigit = true;
      if (sawPoint)
        --m.Scale;
      if (!m.Digits.empty() || c != '0')
        m.Digits.push_back(c);
    } else if (c == '.' && !sawPoint) {
      sawPoint = true;
    } else {
      break;
    }
  }
  if (!sawDigit && !sawPoint)
    ThrowFloat(text);
  return m;
}

// An exponent ("e-3"), or 0 where there is none.
std::int64_t ReadExponent(std::string_view text, std::size_t& i) {
  const std::size_t n = text.size();
  if (i >= n || (text[i] != 'e' && text[i] != 'E'))
    return 0;
  ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  if (i >= n || !IsDigit(text[i]))
    ThrowFloat(text);
  std::int64_t exponent = 0;
  for (; i < n && IsDigit(text[i]); ++i) {
    // Past this, any non-zero mantissa is out of range either way.
    if (exponent < 100000000)
      exponent = exponent * 10 + (text[i] - '0');
  }
  return negative ? -exponent : exponent;
}

// The digits left of the decimal point, the rest dropped (toward zero).
std::int32_t TruncatedToInt(const Mantissa& m, bool negative, std::string_view text) {
  if (m.Digits.empty())
    return 0;
  const auto kept = static_cast<std::int64_t>(m.Digits.size()) + m.Scale;
  if (kept <= 0)
    return 0;
  if (kept > 10)
    ThrowFloat(text);
  std::uint64_t value = 0;
  for (std::int64_t k = 0; k < kept; ++k) {
    auto index = static_cast<std::size_t>(k);
    value = value * 10 +
            (index < m.Digits.size() ? static_cast<std::uint64_t>(m.Digits[index] - '0') : 0);
  }
  const std::uint64_t limit = negative ? 2147483648ULL : 2147483647ULL;
  if (value > limit)
    ThrowFloat(text);
  auto magnitude = static_cast<std::uint32_t>(value);
  return static_cast<std::int32_t>(negative ? 0U - magnitude : magnitude);
}

}  // namespace

std::int32_t StrToInt(std::string_view text) {
  std::size_t i = 0;
  const bool negative = SkipBlanksAndSign(text, i);
  std::uint32_t magnitude;
  if (std::size_t prefix = HexPrefix(text, i)) {
    magnitude = ParseHex(text, i + prefix);
  } else {
    magnitude = ParseDecimal(text, i, negative);
  }
  // Two's-complement negation in unsigned arithmetic, so "-$80000000" and
  // "-2147483648" are both well defined.
  std::uint32_t bits = negative ? 0U - magnitude : magnitude;
  return static_cast<std::int32_t>(bits);
}

std::int32_t DecimalTimesTen(std::string_view text) {
  std::size_t i = 0;
  const bool negative = SkipBlanksAndSign(text, i);
  Mantissa mantissa = ReadMantissa(text, i);
  mantissa.Scale += ReadExponent(text, i);
  while (i < text.size() && text[i] == ' ')
    ++i;
  if (i != text.size())
    ThrowFloat(text);
  mantissa.Scale += 1;  // times ten
  return TruncatedToInt(mantissa, negative, text);
}

std::string LongitudeText(std::int32_t tenths) {
  // The magnitude is split, not the signed value, so that -15 reads "-1.5"
  // and every value, -2147483648 included, reads back the same.
  std::uint32_t magnitude =
      tenths < 0 ? 0U - static_cast<std::uint32_t>(tenths) : static_cast<std::uint32_t>(tenths);
  std::string text = tenths < 0 ? "-" : "";
  text += std::to_string(magnitude / 10);
  text += '.';
  text += std::to_string(magnitude % 10);
  return text;
}

std::string PositionText(std::int32_t tenths, bool west) {
  return LongitudeText(tenths) + (west ? "W" : "E");
}

std::string PositionText(std::int32_t signedTenths) {
  // In 64 bits, so that the most negative value has a magnitude too.
  const std::int64_t magnitude = signedTenths < 0 ? -std::int64_t{signedTenths} : signedTenths;
  return std::to_string(magnitude / 10) + "." + std::to_string(magnitude % 10) +
         (signedTenths < 0 ? "W" : "E");
}

}  // namespace orbilog
