/*
 * Builds the small pieces of text that the rules join into their messages.
 */
#include "message_text.h"

#include "platform/error.h"

namespace orbilog::check {

std::string Tenths(std::int64_t tenths) {
  // The sign is written apart from the digits because -5 / 10 is 0 and would lose it; -5 becomes
  // "-", "0", ".", "5".
  std::string text = tenths < 0 ? "-" : "";
  std::int64_t magnitude = tenths < 0 ? -tenths : tenths;
  text += std::to_string(magnitude / 10);
  text += '.';
  text += std::to_string(magnitude % 10);
  return text;
}

std::string LoText(const LocalOscillators& los) {
  // los must hold at least one oscillator, as the first is read without a look at Count.
  std::string text = std::to_string(los.Lo[0]);
  for (int i = 1; i < los.Count; ++i)
    text += "/" + std::to_string(los.Lo[i]);
  return text;
}

std::string PolarityText(std::int32_t polarity) {
  if (polarity == 0)
    return "V";
  if (polarity == 1)
    return "H";
  return "polarity " + std::to_string(polarity);
}

std::string QuotedName(std::string_view name) {
  return "'" + QuoteForMessage(name, kTerminalQuoteLimit, true) + "'";
}

std::string RangeText(std::int64_t low, std::int64_t high) {
  return std::to_string(low) + "-" + std::to_string(high);
}

}  // namespace orbilog::check
