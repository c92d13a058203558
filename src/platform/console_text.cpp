#include "console_text.h"

#include <cstddef>
#include <utility>

namespace orbilog {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

// What a lead byte starts: how many bytes follow it, and the range the
// first of them must lie in (the later ones lie in 80..BF). The ranges
// leave out overlong forms, surrogates and code points past U+10FFFF.
struct Lead {
  int Following = -1;  // -1: the byte starts no character
  unsigned char Low = 0x80;
  unsigned char High = 0xBF;
};

Lead LeadOf(unsigned char b) {
  if (b < 0x80)
    return {0};
  if (b >= 0xC2 && b <= 0xDF)
    return {1};
  if (b == 0xE0)
    return {2, 0xA0, 0xBF};
  if (b == 0xED)
    return {2, 0x80, 0x9F};
  if (b >= 0xE1 && b <= 0xEF)
    return {2};
  if (b == 0xF0)
    return {3, 0x90, 0xBF};
  if (b >= 0xF1 && b <= 0xF3)
    return {3};
  if (b == 0xF4)
    return {3, 0x80, 0x8F};
  return {};
}

void Append(std::u16string& out, char32_t code) {
  if (code < 0x10000) {
    out.push_back(static_cast<char16_t>(code));
    return;
  }
  code -= 0x10000;
  out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
  out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
}

// How many bytes of the character at text[at] are as they should be: all
// of them (1 + following) for a whole one, fewer where it breaks off or the
// text ends.
std::size_t GoodBytes(std::string_view text, std::size_t at, const Lead& lead) {
  std::size_t good = 1;
  for (int k = 1; k <= lead.Following && at + good < text.size(); ++k) {
    const auto b = static_cast<unsigned char>(text[at + good]);
    const unsigned char low = k == 1 ? lead.Low : 0x80;
    const unsigned char high = k == 1 ? lead.High : 0xBF;
    if (b < low || b > high)
      break;
    ++good;
  }
  return good;
}

char32_t CodeOf(std::string_view text, std::size_t at, std::size_t following) {
  static constexpr unsigned char kLeadBits[] = {0x7F, 0x1F, 0x0F, 0x07};
  char32_t code = static_cast<unsigned char>(text[at]) & kLeadBits[following];
  for (std::size_t k = 1; k <= following; ++k)
    code = (code << 6) | (static_cast<unsigned char>(text[at + k]) & 0x3F);
  return code;
}

}  // namespace

std::u16string Utf8ToUtf16::convert(std::string_view bytes) {
  std::string text = std::move(held_);
  held_.clear();
  text.append(bytes);
  std::u16string out;
  out.reserve(text.size());
  std::size_t at = 0;
  while (at < text.size()) {
    const Lead lead = LeadOf(static_cast<unsigned char>(text[at]));
    if (lead.Following < 0) {
      out.push_back(kReplacement);
      ++at;
      continue;
    }
    const std::size_t good = GoodBytes(text, at, lead);
    const auto following = static_cast<std::size_t>(lead.Following);
    if (good == following + 1) {
      Append(out, CodeOf(text, at, following));
    } else if (at + good == text.size()) {
      held_ = text.substr(at);  // the rest may come with the next piece
    } else {
      out.push_back(kReplacement);
    }
    at += good;
  }
  return out;
}

std::u16string Utf8ToUtf16::finish() {
  if (held_.empty())
    return {};
  held_.clear();
  return std::u16string(1, kReplacement);
}

}  // namespace orbilog
