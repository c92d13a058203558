// Reading whole files and telling files apart, on any system.
#include <filesystem>

#include "error.h"
#include "file_system.h"
#include "host_system.h"
#include "native_files.h"
#include "native_path.h"

namespace orbilog {
namespace {

// Gives the path as messages show it, so that a relative name tells which folder was meant. Where
// it cannot be made absolute, the caller's text is used instead.
std::string FullPath(const std::string& path) {
  std::error_code ec;
  auto full = std::filesystem::absolute(NativePath(path), ec);
  return ec ? path : PathText(full);
}

}  // namespace

// Keeps the last separator, so that a file name can be appended directly: "a/b.txt" gives "a/",
// and "b.txt" gives an empty view. The result points into the caller's text and must not outlive
// it.
std::string_view FolderPart(std::string_view path) {
  std::size_t end = path.size();
  while (end > 0 && !IsPathSeparator(path[end - 1]))
    --end;
  return path.substr(0, end);
}

// A folder counts as special here too. Links are followed, and a path that is missing or cannot be
// examined gives false.
bool IsSpecialFile(const std::string& path) {
  std::error_code ec;
  auto status = std::filesystem::status(NativePath(path), ec);
  return !ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
}

bool HasEnding(std::string_view path, std::string_view ending) {
  if (path.size() < ending.size())
    return false;
  // Only ASCII letters are folded, whatever the locale, so "LIST.TXT" ends in ".txt" but "Ö" and
  // "ö" differ.
  const auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  const std::string_view end = path.substr(path.size() - ending.size());
  for (std::size_t i = 0; i < ending.size(); ++i) {
    if (lower(end[i]) != lower(ending[i]))
      return false;
  }
  return true;
}

void ThrowReadError(const std::string& path, bool opened, int error) {
  throw Error::QuotingPath(opened ? "Cannot read file \"" : "Cannot open file \"", FullPath(path),
                           "\". " + SystemErrorText(error));
}

std::string ReadWholeFile(const std::string& path, std::size_t maxBytes) {
  const auto tooLarge = [&] {
    return Error::QuotingPath("Cannot read file \"", FullPath(path),
                              "\". It holds more than " + std::to_string(maxBytes) + " bytes");
  };
  std::error_code ec;
  const std::filesystem::path native = NativePath(path);
  // Refuses a large file before reading any of it. On failure file_size returns the largest value,
  // so ec must be tested after it.
  if (std::filesystem::is_regular_file(native, ec) &&
      std::filesystem::file_size(native, ec) > maxBytes && !ec) {
    throw tooLarge();
  }
  std::string text;
  bool opened = false;
  if (int error = ReadNativeFile(path, text, opened, maxBytes))
    ThrowReadError(path, opened, error);
  if (text.size() > maxBytes)
    throw tooLarge();
  return text;
}

}  // namespace orbilog
