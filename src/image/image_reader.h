// Reads a receiver image back into a satellite tree.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/records.h"
#include "data/satellite_tree.h"

namespace orbilog {

// The inverse of BuildReceiverImage for what an image can hold: values come
// back as stored (unsigned bytes and words, West from bit 15 of the
// longitude word, the caption rebuilt from the numbers). Throws Error naming
// what is wrong and its byte offset: a size that is not a whole number of
// blocks, a block 0 that is not all fill, a block not marked in use, a name
// or transponder count larger than its room.
SatelliteTree ReadReceiverImage(std::string_view image, DeviceModel model, int medium);

// The largest image read: a million satellites in 1024-byte blocks. Ten
// million list lines make an image of 51 MB; a larger file is no image.
inline constexpr std::uint64_t kMaxImageBytes = std::uint64_t{1} << 30;

// The same from the file at path, read a block at a time, so that what is
// no image is refused at its first wrong block, a file's size before any
// of it is read, and a device such as /dev/zero within a block or two.
// Throws the errors above, 'image size N is more than ...' past
// kMaxImageBytes, and the read errors of path.
SatelliteTree ReadReceiverImageFile(const std::string& path, DeviceModel model, int medium);

// Whether a path names an image as Convert names them: it ends in ".BIN",
// in either case.
bool HasImageName(std::string_view path);

}  // namespace orbilog
