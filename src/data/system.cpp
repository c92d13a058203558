// Reading whole files and telling files apart, with the standard library alone.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "error.h"
#include "file_system.h"

namespace orbilog {
namespace {

std::string FullPath(const std::string& path) {
  std::error_code ec;
  auto full = std::filesystem::absolute(path, ec);
  return ec ? path : full.string();
}

}  // namespace

bool IsSameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  return std::filesystem::equivalent(a, b, ec) && !ec;
}

bool IsSpecialFile(const std::string& path) {
  std::error_code ec;
  auto status = std::filesystem::status(path, ec);
  return !ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
}

std::string SystemErrorText(int error) {
  return std::strerror(error);
}

std::string ReadWholeFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    int error = errno;
    throw Error::Quoting("Cannot open file \"", FullPath(path), "\". " + SystemErrorText(error));
  }
  // Read straight into a buffer of the file's size; a file that grows
  // meanwhile is read on to its end.
  std::error_code sizeError;
  auto expected = std::filesystem::file_size(path, sizeError);
  std::string text(sizeError ? 0 : static_cast<std::size_t>(expected) + 1, '\0');
  if (text.empty())
    text.resize(1 << 16);
  std::size_t used = 0;
  for (;;) {
    used += std::fread(text.data() + used, 1, text.size() - used, file);
    if (used < text.size())
      break;
    text.resize(text.size() * 2);
  }
  text.resize(used);
  bool failed = std::ferror(file) != 0;
  int error = errno;
  std::fclose(file);
  if (failed) {
    throw Error::Quoting("Cannot read file \"", FullPath(path), "\". " + SystemErrorText(error));
  }
  return text;
}

}  // namespace orbilog
