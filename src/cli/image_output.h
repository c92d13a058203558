// Made by image_output.cpp.
//
// The receiver image of a list as convert reads it: block 0 once the
// list's model is known, then one block a satellite as each is read, into
// a PieceOutput, so that neither the list nor the image is held whole.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "image/image_builder.h"
#include "list/list_stream.h"
#include "piece_output.h"

namespace orbilog::cli {

class ImageOutput : public ListReceiver {
 public:
  // output "" puts the image beside the list, under its model's name; "-"
  // is standard output.
  ImageOutput(std::string listPath, std::string output, int medium);

  void model(DeviceModel model) override;
  void satellite(const SatNode& sat, std::size_t row, const NodeLines& lines) override;
  void skipped(const SkippedLine&, const SatNode*) override {}
  // Builds the blocks of a slice of the list on another thread.
  std::unique_ptr<ListPart> part() override;

  // Where the image goes; known once the model is.
  const std::string& path() const { return path_; }
  // See PieceOutput::finish.
  bool finish(std::ostream& out, std::ostream& err) { return output_->finish(out, err); }

 private:
  void write(std::span<const std::uint8_t> block);

  std::string listPath_;
  std::string path_;
  DeviceModel model_ = DeviceModel::RX2135S;
  int medium_;
  std::optional<ImageBuilder> builder_;
  std::optional<PieceOutput> output_;
};

}  // namespace orbilog::cli
