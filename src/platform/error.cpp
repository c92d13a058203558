/*
 * Builds messages that quote input and makes them fit to show. Quoting() joins the three texts and
 * notes the value's place in bytes, prefixed() shifts that place along with the message, and
 * shown() uses it to cut the value alone. Cutting comes before escaping, because the place counts
 * bytes of the unescaped message.
 */
#include "error.h"

namespace orbilog {
namespace {

// The dots come on top of maxBytes.
std::string Cut(std::string_view value, std::size_t maxBytes) {
  if (value.size() <= maxBytes)
    return std::string(value);
  std::string cut(value.substr(0, maxBytes));
  cut += "...";
  return cut;
}

// Whether byte c continues a UTF-8 character rather than starting one.
bool IsContinuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::string CutPathForMessage(std::string_view path, std::size_t maxBytes) {
  if (path.size() <= maxBytes)
    return std::string(path);
  // For 200 bytes cut to 80, head is 40 and tail 160, so 40 bytes stay at each end. The loops then
  // move both outward from the kept text's inner edges to character starts, which only shortens
  // what is kept.
  std::size_t head = maxBytes / 2;
  std::size_t tail = path.size() - (maxBytes - head);
  while (head > 0 && IsContinuation(path[head]))
    --head;
  while (tail < path.size() && IsContinuation(path[tail]))
    ++tail;
  std::string cut(path.substr(0, head));
  cut += "...";
  cut += path.substr(tail);
  return cut;
}

Error Error::QuotingPath(std::string_view before, std::string_view value, std::string_view after) {
  Error error = Quoting(before, value, after);
  error.quoteIsPath_ = true;
  return error;
}

Error Error::Quoting(std::string_view before, std::string_view value, std::string_view after,
                     int line) {
  std::string message;
  message.reserve(before.size() + value.size() + after.size());
  message.append(before).append(value).append(after);
  Error error(message, line);
  error.quoteAt_ = before.size();
  error.quoteSize_ = value.size();
  return error;
}

Error Error::prefixed(std::string_view before) const {
  Error error(std::string(before) + what(), line_);
  error.field_ = field_;
  error.details_ = details_;
  // Behind "column Name: ", 13 bytes long, a value at 5 stands at 18.
  error.quoteAt_ = quoteSize_ > 0 ? quoteAt_ + before.size() : 0;
  error.quoteSize_ = quoteSize_;
  error.quoteIsPath_ = quoteIsPath_;
  return error;
}

std::string Error::shown(std::size_t maxValue, bool escapeControls) const {
  std::string_view message = what();
  std::string text;
  // what() is read up to its first zero byte, so the message can be shorter than the noted place;
  // it is then taken uncut.
  if (quoteSize_ > maxValue && quoteAt_ + quoteSize_ <= message.size()) {
    text.append(message.substr(0, quoteAt_));
    const std::string_view value = message.substr(quoteAt_, quoteSize_);
    text.append(quoteIsPath_ ? CutPathForMessage(value, maxValue) : Cut(value, maxValue));
    text.append(message.substr(quoteAt_ + quoteSize_));
  } else {
    text = message;
  }
  return escapeControls ? EscapeControls(text) : text;
}

bool IsControlCharacter(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

std::string EscapedByte(unsigned char byte) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  return {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
}

std::string EscapeControls(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const unsigned char next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0u;
    // In UTF-8 a C1 character's second byte equals its code point, so it can be tested as one.
    if (byte == 0xC2 && next >= 0x80 && IsControlCharacter(next)) {
      escaped += EscapedByte(byte) + EscapedByte(next);
      ++i;
    } else if (byte < 0x80 && IsControlCharacter(byte)) {
      // Bytes from 0x80 up are left alone here, as they may belong to a longer character: the 0x80
      // in E2 80 A6 is no control.
      escaped += EscapedByte(byte);
    } else {
      escaped += text[i];
    }
  }
  return escaped;
}

std::string QuoteForMessage(std::string_view value, std::size_t maxBytes, bool escapeControls) {
  // Cut first, so maxBytes counts input bytes; each escaped byte then takes four.
  std::string cut = Cut(value, maxBytes);
  return escapeControls ? EscapeControls(cut) : cut;
}

}  // namespace orbilog
