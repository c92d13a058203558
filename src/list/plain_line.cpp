#include "plain_line.h"

#include <cstdint>
#include <cstring>

namespace orbilog {
namespace {

// Reads 1 to 9 digits at from, up to a TAB, copying them to out. The copies
// are made in the loop that reads them: a caption costs no call to memcpy.
bool PlainNumber(const char*& from, const char* end, std::int32_t& value, char* out,
                 std::size_t& count) {
  // A local cursor: stores through out may alias from, which would make
  // the compiler reload it at every byte.
  const char* const start = from;
  const char* p = start;
  // Nine digits always fit; a tenth is left for the general way, and is
  // not even read into the number, which it could overflow.
  const char* const stop = end - start > 9 ? start + 9 : end;
  std::int32_t number = 0;
  for (; p < stop && *p >= '0' && *p <= '9'; ++p) {
    *out++ = *p;
    number = number * 10 + (*p - '0');
  }
  const std::size_t digits = static_cast<std::size_t>(p - start);
  if (digits == 0 || p == end || *p != '\t')
    return false;
  value = number;
  count = digits;
  from = p + 1;
  return true;
}

}  // namespace

const char* ReadPlainLine(const char* p, const char* const end, TTpRecord& tp) {
  if (p == end || *p != '\t')
    return nullptr;
  ++p;
  if (const char* stop = ReadPlainQuickly(p, end, tp))
    return stop;
  // The caption "FREQ POL RATE" is built as the line is read; the rate's
  // digits wait in a buffer of their own while the polarity comes.
  char caption[64];
  char rate[16];
  std::size_t size = 0;
  std::size_t rateSize = 0;
  std::int32_t frequency = 0;
  std::int32_t symbolRate = 0;
  if (!PlainNumber(p, end, frequency, caption, size) ||
      !PlainNumber(p, end, symbolRate, rate, rateSize))
    return nullptr;
  caption[size++] = ' ';
  const char* polarity = p;
  for (; p < end && *p != '\r' && *p != '\n'; ++p) {
    const char c = *p;
    if (c == '\t' || c == '"' || c == '\'' || size >= sizeof caption - sizeof rate - 1)
      return nullptr;
    caption[size++] = c;
  }
  if (p == polarity)
    return nullptr;
  caption[size++] = ' ';
  std::memcpy(caption + size, rate, sizeof rate);
  size += rateSize;
  tp.Kind = kTransponderKind;
  tp.Freq = frequency;
  tp.SymbolRate = symbolRate;
  tp.Polarity = *polarity == 'H' ? 1 : 0;
  if (size <= CompactText::kShortSize)
    tp.Caption.assignShort(caption, size);
  else
    tp.Caption = std::string_view(caption, size);
  return p;
}

bool ParsePlainTransponder(std::string_view line, TTpRecord& tp) {
  const char* const end = line.data() + line.size();
  return ReadPlainLine(line.data(), end, tp) == end;
}

}  // namespace orbilog
