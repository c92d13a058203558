// Made by piece_output.cpp.
//
// A command's output that is made piece by piece as its list is read, so
// that it is never held whole. A file gets the pieces through the
// whole-file writer, which puts it in place only at finish(): until then
// the old file stays whole and, should the list fail, nothing is left
// beside it. Standard output ("-") cannot take back bytes, so there the
// pieces wait in memory until finish().
#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "platform/whole_file_writer.h"

namespace orbilog::cli {

class PieceOutput {
 public:
  explicit PieceOutput(std::string path);

  const std::string& path() const { return path_; }
  void write(std::string_view bytes);
  // Puts the file in place, or writes the pieces to out; prints the error
  // and gives false when it cannot.
  bool finish(std::ostream& out, std::ostream& err);

 private:
  std::string path_;
  std::unique_ptr<WholeFileWriter> file_;
  std::string held_;  // for standard output
};

}  // namespace orbilog::cli
