// Errors of the channel data and the receiver image.
//
// Every failure the user may see is an Error carrying the exact text shown to
// the user. Errors found while reading a list file also carry the 1-based line
// of the file, kept apart from the message so that the window shows the text
// alone while the command line prints FILE:LINE: message.
#pragma once

#include <stdexcept>
#include <string>

namespace orbilog {

class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message, int line = 0)
      : std::runtime_error(message), line_(line) {}

  // 0 when no line of a file applies.
  int line() const { return line_; }
  void setLine(int line) { line_ = line; }

 private:
  int line_;
};

}  // namespace orbilog
