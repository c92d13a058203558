// Reading whole files and telling files apart, on any system.
#include <filesystem>

#include "error.h"
#include "file_system.h"
#include "native_files.h"
#include "native_path.h"

namespace orbilog {
namespace {

std::string FullPath(const std::string& path) {
  // The file need not exist for this; if the path cannot be made absolute, the message quotes it
  // as given.
  std::error_code ec;
  auto full = std::filesystem::absolute(NativePath(path), ec);
  return ec ? path : PathText(full);
}

}  // namespace

bool IsSameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  // Compares the files themselves, so two spellings of one path match; an error counts as not the
  // same.
  return std::filesystem::equivalent(NativePath(a), NativePath(b), ec) && !ec;
}

bool IsSpecialFile(const std::string& path) {
  std::error_code ec;
  auto status = std::filesystem::status(NativePath(path), ec);
  // A directory or a device counts as special; a missing path, or one whose status cannot be read,
  // does not.
  return !ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
}

void ThrowReadError(const std::string& path, bool opened, int error) {
  throw Error::Quoting(opened ? "Cannot read file \"" : "Cannot open file \"", FullPath(path),
                       "\". " + SystemErrorText(error));
}

std::string ReadWholeFile(const std::string& path) {
  std::string text;
  bool opened = false;
  if (int error = ReadNativeFile(path, text, opened))
    ThrowReadError(path, opened, error);
  return text;
}

}  // namespace orbilog
