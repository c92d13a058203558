#include "image_output.h"

#include <ostream>
#include <utility>

#include "cli.h"

namespace orbilog::cli {

ImageOutput::ImageOutput(std::string listPath, std::string output, int medium)
    : listPath_(std::move(listPath)), path_(std::move(output)), medium_(medium) {}

void ImageOutput::model(DeviceModel model) {
  if (path_.empty())
    path_ = ImagePathBeside(listPath_, model);
  builder_.emplace(model, medium_);
  if (path_ != kStandardOutput)
    file_ = std::make_unique<WholeFileWriter>(path_);
  write(builder_->firstBlock());
}

void ImageOutput::satellite(const SatNode& sat, std::size_t, const NodeLines&) {
  write(builder_->satelliteBlock(sat));
}

void ImageOutput::write(std::span<const std::uint8_t> block) {
  const std::string_view bytes(reinterpret_cast<const char*>(block.data()), block.size());
  if (file_)
    file_->write(bytes);
  else
    held_.append(bytes);
}

bool ImageOutput::finish(std::ostream& out, std::ostream& err) {
  if (!file_)
    return WriteOutput(path_, held_, out, err);
  try {
    file_->commit();
  } catch (const Error& e) {
    PrintError(err, path_, e);
    return false;
  }
  return true;
}

}  // namespace orbilog::cli
