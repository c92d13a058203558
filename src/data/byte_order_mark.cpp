#include "byte_order_mark.h"

namespace orbilog {

ByteOrderMark MarkOf(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF")
    return ByteOrderMark::Utf8;
  if (text.substr(0, 2) == "\xFF\xFE")
    return ByteOrderMark::Utf16Little;
  if (text.substr(0, 2) == "\xFE\xFF")
    return ByteOrderMark::Utf16Big;
  return ByteOrderMark::None;
}

std::size_t MarkLength(ByteOrderMark mark) {
  switch (mark) {
    case ByteOrderMark::Utf8:
      return 3;
    case ByteOrderMark::Utf16Little:
    case ByteOrderMark::Utf16Big:
      return 2;
    case ByteOrderMark::None:
      break;
  }
  return 0;
}

}  // namespace orbilog
