/*
 * Tests addresses, header values and statuses, words the causes of failures, and collects a body
 * up to a cap; only HttpBody keeps state between calls.
 */
#include "platform/http_client.h"

#include <cctype>

#include "platform/http_failure.h"

namespace orbilog {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size())
    return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    // Only text is lowered, so prefix must be given in lower case. The cast keeps bytes from 0x80
    // up from reaching tolower as negative values.
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
      return false;
  }
  return true;
}

}  // namespace

bool IsWebAddress(std::string_view text) {
  return StartsWithNoCase(text, "http://") || StartsWithNoCase(text, "https://");
}

Error HttpFailure(std::string_view url, std::string_view cause) {
  return Error::Quoting("", url, std::string(": ") + std::string(cause));
}

std::string StallCause(int seconds) {
  return "the server sent nothing for " + std::to_string(seconds) + " s";
}

std::string TooLargeCause(std::uint64_t limit) {
  constexpr std::uint64_t kMegabyte = 1ull << 20;
  // 256 << 20 gives "256 MB", 1000 gives "1000 bytes"; 0 divides evenly too, but is kept as "0
  // bytes".
  const std::string size = limit % kMegabyte == 0 && limit > 0
                               ? std::to_string(limit / kMegabyte) + " MB"
                               : std::to_string(limit) + " bytes";
  return "the answer is larger than " + size;
}

std::string StatusCause(int status) {
  return "HTTP status " + std::to_string(status);
}

bool IsAnswerTaken(int status) {
  return status == 200 || status == 304;
}

bool IsHeaderValueSafe(std::string_view value) {
  for (const char c : value) {
    // Where char is signed, bytes from 0x80 up would otherwise be negative and be refused as
    // control bytes.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F)
      return false;
  }
  return true;
}

bool HttpBody::append(const char* data, std::size_t size) {
  // Subtracting avoids a sum that could wrap, and relies on text_ never exceeding the cap. With a
  // cap of 10 and 8 held, 2 more fit and 3 do not.
  if (size > maxBytes_ - text_.size()) {
    overflowed_ = true;
    return false;
  }
  text_.append(data, size);
  return true;
}

}  // namespace orbilog
