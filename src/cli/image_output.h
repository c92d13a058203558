// Made by image_output.cpp.
//
// The receiver image of a list as convert reads it: block 0 once the
// list's model is known, then one block a satellite as each is read, so
// that the image is never held whole. A file gets the blocks through the
// whole-file writer, which puts the image in place only at finish(); until
// then the old image stays whole and, should the list fail, nothing is
// left beside it. Standard output cannot take back bytes, so there the
// image waits in memory until the list has been read to its end.
#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "image/image_builder.h"
#include "list/list_stream.h"
#include "platform/whole_file_writer.h"

namespace orbilog::cli {

class ImageOutput : public ListReceiver {
 public:
  // output "" puts the image beside the list, under its model's name; "-"
  // is standard output.
  ImageOutput(std::string listPath, std::string output, int medium);

  void model(DeviceModel model) override;
  void satellite(const SatNode& sat, std::size_t row, const NodeLines& lines) override;
  void skipped(const SkippedLine&, const SatNode*) override {}

  // Where the image goes; known once the model is.
  const std::string& path() const { return path_; }
  // Puts the image in place, or writes it to out; prints the error and
  // gives false when it cannot.
  bool finish(std::ostream& out, std::ostream& err);

 private:
  void write(std::span<const std::uint8_t> block);

  std::string listPath_;
  std::string path_;
  int medium_;
  std::optional<ImageBuilder> builder_;
  std::unique_ptr<WholeFileWriter> file_;
  std::string held_;  // for standard output
};

}  // namespace orbilog::cli
