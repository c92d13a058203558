// What both systems' HTTP clients (posix_http.cpp, windows_http.cpp) say
// alike when a download fails, and the body they collect alike.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/error.h"

namespace orbilog {

// "ADDRESS: cause", the address being what the user asked for.
Error HttpFailure(std::string_view url, std::string_view cause);

std::string StallCause(int seconds);             // "the server sent nothing for 30 s"
std::string TooLargeCause(std::uint64_t limit);  // "the answer is larger than 256 MB"
inline constexpr std::string_view kCutShortCause = "the answer was cut short";
std::string StatusCause(int status);  // "HTTP status 404"

// Whether an answer of this status is one HttpGet returns.
bool IsAnswerTaken(int status);

// Whether value can go into a request header as it is: no line break or
// other control byte that would end the header and start another.
bool IsHeaderValueSafe(std::string_view value);

// The body as it arrives, held to its cap.
class HttpBody {
 public:
  explicit HttpBody(std::uint64_t maxBytes) : maxBytes_(maxBytes) {}

  // Adds the bytes; false, keeping none of them, once the body would pass
  // the cap.
  bool append(const char* data, std::size_t size);
  bool overflowed() const { return overflowed_; }
  std::string& text() { return text_; }

 private:
  std::uint64_t maxBytes_;
  std::string text_;
  bool overflowed_ = false;
};

}  // namespace orbilog
