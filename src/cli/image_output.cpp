#include "image_output.h"

#include <utility>

namespace orbilog::cli {

ImageOutput::ImageOutput(std::string listPath, std::string output, int medium)
    : listPath_(std::move(listPath)), path_(std::move(output)), medium_(medium) {}

void ImageOutput::model(DeviceModel model) {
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

}  // namespace orbilog::cli
