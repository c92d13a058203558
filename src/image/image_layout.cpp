/*
 * Chooses the byte layout by receiver model and the block size by medium.
 */
#include "image_layout.h"

namespace orbilog {

const ImageLayout& LayoutFor(DeviceModel model) {
  return model == DeviceModel::RX5173K ? kLayoutB : kLayoutA;
}

std::size_t BlockSize(int medium) {
  return medium == kProgrammer ? 4096 : 1024;
}

}  // namespace orbilog
