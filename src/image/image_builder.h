// Builds the receiver image, block by block as satellites come, or from
// the whole satellite tree.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/records.h"
#include "data/satellite_tree.h"

namespace orbilog {

using ImageBytes = std::vector<std::uint8_t>;

// Makes size bytes of fill; may throw std::bad_alloc.
using ImageAllocator = ImageBytes (*)(std::size_t size, std::uint8_t fill);
ImageBytes AllocateImage(std::size_t size, std::uint8_t fill);

struct ImageLayout;

// The one builder of image blocks (image_layout.h gives their bytes): the
// image is its first block, then one block a satellite in list order. A
// list read satellite by satellite is built without ever holding more than
// one block; BuildReceiverImage feeds the same builder from the tree.
class ImageBuilder {
 public:
  ImageBuilder(DeviceModel model, int medium);

  std::size_t blockSize() const { return block_.size(); }
  // Block 0, all fill.
  std::span<const std::uint8_t> firstBlock();
  // The block of a satellite with its transponders; valid until the next
  // call. A name longer than its field is cut to the field, and its length
  // byte says how much was kept.
  std::span<const std::uint8_t> satelliteBlock(const SatNode& sat);
  // The same into block, blockSize() bytes already all fill.
  void writeSatellite(const SatNode& sat, std::uint8_t* block) const;
  std::uint8_t fill() const;

 private:
  const ImageLayout& layout_;
  std::vector<std::uint8_t> block_;
};

// The whole image, (satellites + 1) blocks of BlockSize(medium) bytes.
// Throws Error "Out of memory while expanding memory stream" when the buffer
// cannot be had, before any block is written. Nodes of another kind than a
// satellite's have no block.
ImageBytes BuildReceiverImage(const SatelliteTree& tree, DeviceModel model, int medium,
                              ImageAllocator allocate = AllocateImage);

// The image's usual file name beside the list: "RX2135S.BIN".
std::string ImageFileName(DeviceModel model);

// Where Convert writes the image of the list at listPath: in the list's
// folder (FolderPart, so "RX2135S.BIN" alone for a bare name), under
// ImageFileName. The window and the command line alike.
std::string ImagePathBeside(std::string_view listPath, DeviceModel model);

// Writes the image whole or not at all (see WriteWholeFile).
void WriteReceiverImage(const std::string& path, const ImageBytes& image);

}  // namespace orbilog
