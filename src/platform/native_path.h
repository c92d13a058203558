// Inline alone, with no source file: two conversions, a line each per system.
//
// Paths as the program holds them (std::string, UTF-8 where the system
// spells names in Unicode) and as std::filesystem takes them. On POSIX the
// bytes pass as they are; on Windows a std::string path would be read in
// the ANSI code page, so they go through UTF-16 instead.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace orbilog {

inline std::filesystem::path NativePath(std::string_view text) {
#ifdef _WIN32
  return std::filesystem::path(
      std::u8string_view(reinterpret_cast<const char8_t*>(text.data()), text.size()));
#else
  return std::filesystem::path(text);
#endif
}

inline std::string PathText(const std::filesystem::path& path) {
#ifdef _WIN32
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
#else
  return path.string();
#endif
}

}  // namespace orbilog
