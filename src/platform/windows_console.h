// Made by windows_console.cpp, on Windows only.
//
// Standard output and error as a Windows console wants them: the console
// shows bytes in its own code page ("Ã¶" for the UTF-8 of "ö"), so text for
// it goes as UTF-16 through WriteConsoleW. A pipe or a file gets the bytes
// as they are, since lists and images go out that way too.
#pragma once

#include <memory>
#include <ostream>
#include <streambuf>
#include <string>

#include "console_text.h"

namespace orbilog {

// Whether handle (a HANDLE) is a console, rather than a pipe, a file, a
// device such as NUL, or nothing.
bool IsConsole(void* handle);

// Writes the UTF-8 put into it to the console handle as UTF-16. A write
// that fails makes sync() fail, so that the stream tells.
class ConsoleBuffer : public std::streambuf {
 public:
  explicit ConsoleBuffer(void* console) : console_(console) {}
  ~ConsoleBuffer() override;
  ConsoleBuffer(const ConsoleBuffer&) = delete;
  ConsoleBuffer& operator=(const ConsoleBuffer&) = delete;

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* data, std::streamsize size) override;
  int sync() override;

 private:
  bool write(const std::u16string& text);

  void* console_;
  std::string pending_;
  Utf8ToUtf16 text_;
};

// For as long as it lives, stream writes to the console where handle is
// one; elsewhere the stream stays as it is.
class ConsoleStream {
 public:
  ConsoleStream(std::ostream& stream, void* handle);
  ~ConsoleStream();
  ConsoleStream(const ConsoleStream&) = delete;
  ConsoleStream& operator=(const ConsoleStream&) = delete;

 private:
  std::ostream& stream_;
  std::streambuf* original_ = nullptr;
  std::unique_ptr<ConsoleBuffer> buffer_;
};

}  // namespace orbilog
