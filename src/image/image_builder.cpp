/*
 * Turns satellite nodes into the fixed-size blocks a receiver image is made of. One path writes
 * each block: ImageBuilder refills its own buffer and hands out a view of it, while
 * BuildReceiverImage allocates the whole image and lets the same builder write straight into it.
 * Both end in WriteSatellite, which takes its offsets from the model's layout and relies on the
 * block holding fill bytes beforehand, because it leaves the gaps between fields untouched.
 * WriteReceiverImage then stores the finished bytes.
 */
#include "image_builder.h"

#include <algorithm>
#include <limits>
#include <new>
#include <string_view>

#include "image_layout.h"
#include "platform/error.h"
#include "platform/host_system.h"
#include "platform/whole_file_writer.h"
#include "rules/position.h"

namespace orbilog {
namespace {

// Writes the fields of one block. It holds a plain pointer, so that the
// stores of a block need not reload the image's buffer after each byte.
class BlockWriter {
 public:
  explicit BlockWriter(std::uint8_t* block) : block_(block) {}

  void byte(std::size_t offset, std::int32_t value) {
    // Keeps the low 8 bits, so 300 (0x12C) is stored as 0x2C.
    block_[offset] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) & 0xFF);
  }
  void word(std::size_t offset, std::uint32_t value) {
    block_[offset] = static_cast<std::uint8_t>(value & 0xFF);
    block_[offset + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
  }
  void word(std::size_t offset, std::int32_t value) {
    // The conversion to unsigned is modulo 2^32, so a negative value has defined bytes: -1 is
    // stored as FF FF.
    word(offset, static_cast<std::uint32_t>(value));
  }

 private:
  std::uint8_t* block_;
};

void WriteTransponders(BlockWriter block, const ImageLayout& layout, const SatNode& node) {
  const auto& at = layout.Offset;
  const std::size_t freqAt = at[kTpFreq], rateAt = at[kTpSymbolRate], polAt = at[kTpPolarity];
  const TpNode* tp = node.Children.data();
  const TpNode* const end = tp + node.Children.size();
  // step is a byte distance that grows by 5 for each entry written, so it also caps the entries:
  // it stops at 960, after 192 of them. In layout A the last entry then ends at byte 1007, inside
  // even a 1024-byte block.
  for (std::size_t step = 0; tp != end && step < kTransponderSize * kMaxTransponders; ++tp) {
    const TTpRecord& r = tp->Record;
    // A skipped node does not advance step, so the written entries stay next to each other.
    if (r.Kind != kTransponderKind)
      continue;
    // Read before writing: a byte store may alias anything.
    const std::int32_t freq = r.Freq, rate = r.SymbolRate, polarity = r.Polarity;
    block.word(freqAt + step, freq);
    block.word(rateAt + step, rate);
    block.byte(polAt + step, polarity);
    step += kTransponderSize;
  }
}

void WriteSatellite(BlockWriter block, const ImageLayout& layout, const SatNode& node) {
  const TSatRecord& sat = node.Record;
  const auto& at = layout.Offset;
  std::string_view name = sat.Name;
  // The longitude word follows the name field directly. In layout A 17 bytes from offset 2 reach
  // offset 18, and one more would run into the word at 19.
  if (name.size() > layout.NameField)
    name = name.substr(0, layout.NameField);
  block.byte(at[kInUse], 1);
  block.byte(at[kNameLength], static_cast<std::int32_t>(name.size()));
  for (std::size_t i = 0; i < name.size(); ++i) {
    block.byte(at[kName] + i, static_cast<unsigned char>(name[i]));
  }
  block.word(at[kLnbLow], sat.LnbLow);
  block.word(at[kLnbHigh], sat.LnbHigh);
  // The west flag shares this word as bit 15. A longitude of 8 in the west becomes 0x8008, stored
  // as 08 80.
  std::uint32_t longitude = static_cast<std::uint32_t>(sat.Longitude) & 0xFFFF;
  if (ImageWestBit(sat.West))
    longitude |= kWestBit;
  block.word(at[kLongitude], longitude);
  block.byte(at[kTone22k], sat.Tone22k);
  block.byte(at[kModeOrBand], sat.ModeOrBand);
  block.byte(at[kDiseqc10Port], sat.Diseqc10Port);
  block.byte(at[kDiseqc11Port], sat.Diseqc11Port);
  block.byte(at[kIfChannel], sat.IfChannel);
  block.word(at[kCenterFreq], sat.CenterFreq);

  std::size_t count = node.Children.size();
  block.byte(at[kTpCount],
             static_cast<std::int32_t>(count < kMaxTransponders ? count : kMaxTransponders));
  WriteTransponders(block, layout, node);
}

}  // namespace

ImageBytes AllocateImage(std::size_t size, std::uint8_t fill) {
  return ImageBytes(size, fill);
}

ImageBuilder::ImageBuilder(DeviceModel model, int medium)
    : layout_(LayoutFor(model)), block_(BlockSize(medium), layout_.Fill) {}

std::uint8_t ImageBuilder::fill() const {
  return layout_.Fill;
}

std::span<const std::uint8_t> ImageBuilder::firstBlock() {
  // The buffer is shared with satelliteBlock, so it may still hold a satellite.
  std::fill(block_.begin(), block_.end(), layout_.Fill);
  return block_;
}

std::span<const std::uint8_t> ImageBuilder::satelliteBlock(const SatNode& sat) {
  // Without the refill, a short name or a short transponder list would leave bytes of the previous
  // satellite behind it.
  std::fill(block_.begin(), block_.end(), layout_.Fill);
  writeSatellite(sat, block_.data());
  return block_;
}

void ImageBuilder::writeSatellite(const SatNode& sat, std::uint8_t* block) const {
  WriteSatellite(BlockWriter(block), layout_, sat);
}

ImageBytes BuildReceiverImage(const SatelliteTree& tree, DeviceModel model, int medium,
                              ImageAllocator allocate) {
  const ImageBuilder builder(model, medium);
  const std::size_t blockSize = builder.blockSize();
  std::size_t satellites = 0;
  for (const auto& sat : tree) {
    if (sat->Record.Kind == kSatelliteKind)
      ++satellites;
  }
  ImageBytes image;
  try {
    // Keeps the size below from wrapping: with satellites under max / blockSize, (satellites + 1)
    // * blockSize still fits in size_t. A larger count takes the same path as a failed allocation.
    if (satellites >= std::numeric_limits<std::size_t>::max() / blockSize)
      throw std::bad_alloc();
    image = allocate((satellites + 1) * blockSize, builder.fill());
  } catch (const std::bad_alloc&) {
    throw Error("Out of memory while expanding memory stream");
  }
  std::size_t block = 0;
  for (const auto& sat : tree) {
    // This must be the same test as in the count above, or the blocks written would not match the
    // blocks allocated.
    if (sat->Record.Kind != kSatelliteKind)
      continue;
    // Counted up before use, so the first satellite goes to block 1 and block 0 keeps its fill.
    ++block;
    builder.writeSatellite(*sat, image.data() + block * blockSize);
  }
  return image;
}

std::string ImageFileName(DeviceModel model) {
  return std::string(ModelId(model)) + ".BIN";
}

std::string ImagePathBeside(std::string_view listPath, DeviceModel model) {
  return std::string(FolderPart(listPath)) + ImageFileName(model);
}

void WriteReceiverImage(const std::string& path, const ImageBytes& image) {
  // The view carries its size, so zero bytes in the image do not end it early.
  WriteWholeFile(path, std::string_view(reinterpret_cast<const char*>(image.data()), image.size()));
}

}  // namespace orbilog
