// Errors of the channel data and the receiver image.
//
// Every failure the user may see is an Error carrying the exact text shown to
// the user. Errors found while reading a list file also carry the 1-based line
// of the file, kept apart from the message so that the window shows the text
// alone while the command line prints FILE:LINE: message.
//
// A message may quote a value taken from input (a field, a path). Such a
// value can be megabytes long or hold terminal control bytes, so the error
// remembers where the value stands, and shown() cuts or escapes just that.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace orbilog {

class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message, int line = 0)
      : std::runtime_error(message), line_(line) {}

  // The message before + value + after, where value came from input.
  static Error Quoting(std::string_view before, std::string_view value, std::string_view after,
                       int line = 0);
  // The same where value is a path: cut, it keeps both its start and its
  // end, where the file or folder it names stands.
  static Error QuotingPath(std::string_view before, std::string_view value, std::string_view after);

  // The same error, its message after before ("column Name: " + message),
  // its quoted value still the one that shown() cuts.
  Error prefixed(std::string_view before) const;

  // 0 when no line of a file applies.
  int line() const { return line_; }
  void setLine(int line) { line_ = line; }

  // The field of a list line whose value did not convert: the kind of line
  // and the field's 1-based place in it, in file order.
  enum class LineKind { None, Satellite, Transponder };
  struct Field {
    LineKind Line = LineKind::None;
    int Place = 0;
  };
  const Field& field() const { return field_; }
  void setField(Field field) { field_ = field; }

  // Words for a box's detailed text on where the failure stands
  // ("line 2, LNB Low"); empty when there are none.
  const std::string& details() const { return details_; }
  void setDetails(std::string details) { details_ = std::move(details); }

  // The message with its quoted value cut after maxValue bytes (marked by
  // "..."); with escapeControls, every control byte (below 0x20, and 0x7F)
  // of the whole message is written as \xHH.
  std::string shown(std::size_t maxValue, bool escapeControls) const;

 private:
  int line_;
  Field field_;
  std::string details_;
  std::size_t quoteAt_ = 0;
  std::size_t quoteSize_ = 0;
  bool quoteIsPath_ = false;
};

// Text from input made fit for a message: cut after maxBytes with "...",
// control bytes as \xHH where escapeControls is set.
std::string QuoteForMessage(std::string_view value, std::size_t maxBytes, bool escapeControls);

// A path made fit for a message: cut in its middle to at most about
// maxBytes, at character boundaries, with "..." where the cut is.
std::string CutPathForMessage(std::string_view path, std::size_t maxBytes);

// A control character, which a terminal or a message box may act on
// rather than show: C0 (U+0000-U+001F), DEL (U+007F) and C1 (U+0080-
// U+009F). The one definition every escaper asks.
bool IsControlCharacter(char32_t c);

// One byte as "\xHH", in upper-case hexadecimal.
std::string EscapedByte(unsigned char byte);

// Text for a message or a terminal, whose control characters are written
// as \xHH of each of their bytes: a C0 or DEL byte, and a C1 character as
// UTF-8 writes it (0xC2 then 0x80-0x9F) as its two bytes, so that nothing
// is lost whichever the text's encoding. Everything else is as it is.
std::string EscapeControls(std::string_view text);

// How long a quoted value may be: on a terminal, in a message box.
inline constexpr std::size_t kTerminalQuoteLimit = 80;
inline constexpr std::size_t kWindowQuoteLimit = 200;

}  // namespace orbilog
