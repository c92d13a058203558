/*
 * Turns a list into image bytes as it is read. model() has to come first: it settles the path and
 * creates the builder and the output that the other calls dereference. Satellites then go straight
 * to the output or, for a slice, gather in a part with a builder of its own, whose takeBack()
 * appends them, so the image follows the order of the takeBack() calls.
 */
#include "image_output.h"

#include <utility>

namespace orbilog::cli {

ImageOutput::ImageOutput(std::string listPath, std::string output, int medium)
    : listPath_(std::move(listPath)), path_(std::move(output)), medium_(medium) {}

void ImageOutput::model(DeviceModel model) {
  model_ = model;
  if (path_.empty())
    path_ = ImagePathBeside(listPath_, model);
  builder_.emplace(model, medium_);
  output_.emplace(path_);
  write(builder_->firstBlock());
}

void ImageOutput::satellite(const SatNode& sat, std::size_t, const NodeLines&) {
  write(builder_->satelliteBlock(sat));
}

void ImageOutput::write(std::span<const std::uint8_t> block) {
  output_->write(std::string_view(reinterpret_cast<const char*>(block.data()), block.size()));
}

namespace {

// The blocks of a slice's satellites, waiting for the slices before it.
class ImagePart : public ListPart {
 public:
  ImagePart(DeviceModel model, int medium, PieceOutput& output)
      : builder_(model, medium), output_(output) {}

  void satellite(const SatNode& sat, const NodeLines&) override {
    const std::span<const std::uint8_t> block = builder_.satelliteBlock(sat);
    blocks_.append(reinterpret_cast<const char*>(block.data()), block.size());
  }
  void skipped(const SkippedLine&, const SatNode*) override {}
  void takeBack(int, std::size_t) override {
    output_.write(blocks_);
    // Emptied so that a second takeBack() would not write the same blocks again.
    blocks_.clear();
  }

 private:
  ImageBuilder builder_;
  PieceOutput& output_;
  std::string blocks_;
};

}  // namespace

std::unique_ptr<ListPart> ImageOutput::part() {
  return std::make_unique<ImagePart>(model_, medium_, *output_);
}

}  // namespace orbilog::cli
