// Builds the receiver image from the satellite tree.
#pragma once

#include <cstddef>
#include <cstdint>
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

// The whole image, (satellites + 1) blocks of BlockSize(medium) bytes.
// Throws Error "Out of memory while expanding memory stream" when the buffer
// cannot be had, before any block is written. A name longer than its field
// is cut to the field, and its length byte says how much was kept.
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
