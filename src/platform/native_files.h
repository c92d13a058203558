// Made by posix_system.cpp or windows_system.cpp, whichever the system builds.
//
// What each system does its own way, behind the portable file functions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace orbilog {

// Reads the whole file at path into text, or stops once it holds more than
// maxBytes. Returns 0, or the system's error number, with opened telling
// whether the failure came after the open.
int ReadNativeFile(const std::string& path, std::string& text, bool& opened, std::size_t maxBytes);

// A file opened to be read from its start to its end, piece by piece.
class NativeInput {
 public:
  virtual ~NativeInput() = default;
  // Reads up to size bytes into data; got is 0 only at the end. Returns 0
  // or the system's error number.
  virtual int read(char* data, std::size_t size, std::size_t& got) = 0;
  // Whether it is a plain file, which has an end; a pipe or a device (such
  // as /dev/zero) may have none.
  virtual bool regular() const = 0;
  // How many bytes a plain file still holds past what was read, so that
  // they can be counted without reading them; none where that is unknown.
  virtual std::optional<std::uint64_t> rest() { return std::nullopt; }
};

// Opens path to read. Returns 0 or the system's error number.
int OpenNativeInput(const std::string& path, std::unique_ptr<NativeInput>& input);

// Throws the error of reading path: 'Cannot open file "PATH". TEXT' when it
// failed to open, 'Cannot read file "PATH". TEXT' when a read failed after.
[[noreturn]] void ThrowReadError(const std::string& path, bool opened, int error);

}  // namespace orbilog
