// Any text through both number conversions: whatever converts reads back
// the same from the form the program writes it in.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/number_conversion.h"
#include "platform/error.h"

namespace {

// The message names the text; a message is a C string, so it ends at a NUL.
void RequireMessage(const orbilog::Error& e, std::string_view text, const char* rest) {
  std::string expected = "'" + std::string(text) + rest;
  if (std::string(e.what()) != expected.c_str())
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orbilog;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    std::int32_t value = StrToInt(text);
    if (StrToInt(std::to_string(value)) != value)
      std::abort();
  } catch (const Error& e) {
    RequireMessage(e, text, "' is not a valid integer value");
  }
  try {
    std::int32_t tenths = DecimalTimesTen(text);
    if (DecimalTimesTen(LongitudeText(tenths)) != tenths)
      std::abort();
  } catch (const Error& e) {
    RequireMessage(e, text, "' is not a valid floating point value");
  }
  return 0;
}
