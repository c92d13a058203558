// The transponder line as lists are written, "\tFREQ\tRATE\tPOL", read
// without splitting it into fields: most lines of a list are one, so this
// is where reading a list spends its time.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "data/records.h"

namespace orbilog {

// A plain line: both numbers plain digits, short enough that
// they cannot overflow, and the polarity free of quotes. Gives the record
// that the fields would give; false for any other line.
bool ParsePlainTransponder(std::string_view line, TTpRecord& tp);

// Reads a plain transponder line at p, up to a line end or end: where its
// polarity stops (at a CR, an LF or end), or nullptr when it is not one.
// The record is set only for a plain line.
const char* ReadPlainLine(const char* p, const char* end, TTpRecord& tp);

namespace plain_line {

constexpr std::ptrdiff_t kQuickRoom = 24;

// The count of digits that start word, followed by a TAB, and their
// value; no digits where there are none, or eight or more.
struct Digits {
  int Count = 0;
  std::int32_t Value = 0;
};

#if defined(__GNUC__)
#define ORBILOG_INLINE [[gnu::always_inline]] inline
#else
#define ORBILOG_INLINE inline
#endif

// Run for every transponder line: inline, so that nothing goes through memory.
ORBILOG_INLINE Digits QuickNumber(std::uint64_t word) {
  // Each byte's digit value, or 10 and above for any other byte.
  const std::uint64_t x = word ^ 0x3030303030303030ull;
  const std::uint64_t other =
      (((x & 0x7F7F7F7F7F7F7F7Full) + 0x7676767676767676ull) | x) & 0x8080808080808080ull;
  if (other == 0)
    return {};
  const int digits = std::countr_zero(other) / 8;
  if (digits == 0 || static_cast<unsigned char>(word >> (8 * digits)) != '\t')
    return {};
  // The digits as the high bytes with zeros before them, then joined in
  // pairs, fours and eights.
  std::uint64_t v = x << (8 * (8 - digits));
  v = (v * 10 + (v >> 8)) & 0x00FF00FF00FF00FFull;
  v = (v * 100 + (v >> 16)) & 0x0000FFFF0000FFFFull;
  v = (v * 10000 + (v >> 32)) & 0xFFFFFFFFull;
  return {digits, static_cast<std::int32_t>(v)};
}

inline std::uint64_t LowBytes(std::uint64_t word, int count) {
  return word & ((std::uint64_t{1} << (8 * count)) - 1);
}

}  // namespace plain_line

// The common transponder line read eight bytes at a time, on a
// little-endian machine, from just after its first TAB: two numbers of 1
// to 7 digits, a polarity of one byte and a line end, with at least 24
// bytes to read. Gives where the polarity stops, as ReadPlainLine does;
// anything else gives nullptr, for ReadPlainLine to decide. Inline: it
// reads nearly every line of a list.
ORBILOG_INLINE const char* ReadPlainQuickly(const char* p, const char* end, TTpRecord& tp) {
  if constexpr (std::endian::native != std::endian::little) {
    return nullptr;
  } else {
    using namespace plain_line;
    if (end - p < kQuickRoom)
      return nullptr;
    std::uint64_t freqWord, rateWord;
    std::memcpy(&freqWord, p, 8);
    const Digits frequency = QuickNumber(freqWord);
    if (frequency.Count == 0)
      return nullptr;
    const int freqDigits = frequency.Count;
    const char* rate = p + freqDigits + 1;
    std::memcpy(&rateWord, rate, 8);
    const Digits symbolRate = QuickNumber(rateWord);
    if (symbolRate.Count == 0)
      return nullptr;
    const int rateDigits = symbolRate.Count;
    const char* polarity = rate + rateDigits + 1;
    const unsigned char c = static_cast<unsigned char>(polarity[0]);
    if (c == '\t' || c == '"' || c == '\'' || c == '\r' || c == '\n' ||
        (polarity[1] != '\r' && polarity[1] != '\n'))
      return nullptr;
    const int size = freqDigits + rateDigits + 3;
    if (size > static_cast<int>(CompactText::kShortSize))
      return nullptr;
    // "FREQ P RATE" put together in two words, never in memory: the 10
    // bytes from the first blank on shifted past the frequency's digits.
    const std::uint64_t rateBytes = LowBytes(rateWord, rateDigits);
    const std::uint64_t tailLow = 0x200020u | std::uint64_t{c} << 8 | rateBytes << 24;
    const std::uint64_t tailHigh = rateBytes >> 40;
    const int shift = 8 * freqDigits;
    const std::uint64_t low = LowBytes(freqWord, freqDigits) | tailLow << shift;
    const std::uint64_t high = tailLow >> (64 - shift) | tailHigh << shift;
    tp.Caption.assignPacked(low, high | std::uint64_t(size) << 56);
    tp.Kind = kTransponderKind;
    tp.Freq = frequency.Value;
    tp.SymbolRate = symbolRate.Value;
    tp.Polarity = c == 'H' ? 1 : 0;
    return polarity + 1;
  }
}

#undef ORBILOG_INLINE

}  // namespace orbilog
