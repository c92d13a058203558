// Reads a receiver image back into a satellite tree.
#pragma once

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

}  // namespace orbilog
