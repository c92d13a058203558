/*
 * Converts in two passes: a first call without a buffer returns the length needed, and a second
 * fills a string of that size.
 */
#include "windows_text.h"

#include <windows.h>

namespace orbilog {

std::wstring Widen(std::string_view utf8) {
  // The system call treats a length of 0 as an error, so empty text returns early.
  if (utf8.empty())
    return {};
  const int size = static_cast<int>(utf8.size());
  int wide = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring text(static_cast<std::size_t>(wide), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, text.data(), wide);
  return text;
}

std::string Narrow(std::wstring_view wide) {
  if (wide.empty())
    return {};
  const int size = static_cast<int>(wide.size());
  int bytes = WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, text.data(), bytes, nullptr, nullptr);
  return text;
}

}  // namespace orbilog
