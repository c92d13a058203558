/*
 * Reads a receiver image back into a satellite tree, from memory or from a file one block at a
 * time. Both ways check the size and block 0, then pass each later block to ReadSatellite, which
 * checks the block's own marks and lengths before it appends a satellite and its transponders.
 * BlockReader ties a block to its place in the image, so that errors name an offset in the whole
 * image. An error leaves by exception, and the tree built so far is dropped with it.
 */
#include "image_reader.h"

#include "platform/file_system.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "image_layout.h"
#include "list/channel_list.h"
#include "platform/error.h"
#include "platform/native_files.h"
#include "platform/native_path.h"
#include "rules/polarity.h"

namespace orbilog {
namespace {

[[noreturn]] void Refuse(const std::string& what, std::size_t offset) {
  throw Error(what + " at byte offset " + std::to_string(offset));
}

class BlockReader {
 public:
  // block holds one block, which starts at byte base of the image.
  BlockReader(std::string_view block, std::size_t base) : image_(block), base_(base) {}

  // Through unsigned char, so that a byte such as 0xC0 reads as 192 and not as a negative number.
  std::int32_t byte(std::size_t offset) const { return static_cast<unsigned char>(image_[offset]); }
  // Low byte first: 08 80 reads as 0x8008.
  std::int32_t word(std::size_t offset) const { return byte(offset) | (byte(offset + 1) << 8); }
  // Offset in the whole image, for messages: byte 1 of the block that starts at 2048 is 2049.
  std::size_t at(std::size_t offset) const { return base_ + offset; }
  std::string_view bytes(std::size_t offset, std::size_t size) const {
    return image_.substr(offset, size);
  }

 private:
  std::string_view image_;
  std::size_t base_;
};

// The models whose layout fills with fill: "RX2135S and RX4357S".
std::string ModelsFilledWith(std::uint8_t fill) {
  std::string models;
  for (int i = 0; i < kDeviceModelCount; ++i) {
    auto model = static_cast<DeviceModel>(i);
    if (LayoutFor(model).Fill != fill)
      continue;
    models += models.empty() ? "" : " and ";
    models += ModelId(model);
  }
  return models;
}

// An image built for a model of the other layout has a block 0 all of that
// layout's fill byte; saying so beats a bare offset.
std::string OtherLayoutNote(std::string_view block0) {
  // Called once block 0 has failed against the expected fill, so a block of one repeated byte here
  // holds some other value. If no model fills with that value, there is no note.
  auto fill = static_cast<unsigned char>(block0.front());
  if (block0.find_first_not_of(static_cast<char>(fill)) != std::string_view::npos)
    return "";
  std::string models = ModelsFilledWith(fill);
  if (models.empty())
    return "";
  static constexpr char kHex[] = "0123456789ABCDEF";
  return std::string(": its fill byte 0x") + kHex[fill >> 4] + kHex[fill & 0xF] +
         " is that of the " + models + " layout";
}

void CheckSize(std::uint64_t size, std::size_t blockSize) {
  if (size > kMaxImageBytes) {
    throw Error("image size " + std::to_string(size) + " is more than the " +
                std::to_string(kMaxImageBytes) + " bytes of the largest image read");
  }
  // Zero needs its own test, since 0 % blockSize is 0. With 1024-byte blocks, 2500 bytes leave 452
  // over and are refused.
  if (size % blockSize != 0 || size == 0) {
    throw Error("image size " + std::to_string(size) + " is not a whole number of " +
                std::to_string(blockSize) + "-byte blocks");
  }
}

void CheckBlock0(std::string_view block0, const ImageLayout& layout) {
  for (std::size_t i = 0; i < block0.size(); ++i) {
    if (static_cast<unsigned char>(block0[i]) != layout.Fill) {
      throw Error("block 0 is not all fill at byte offset " + std::to_string(i) +
                  OtherLayoutNote(block0));
    }
  }
}

// Reads up to block.size() bytes; gives how many came before the end.
std::size_t ReadBlock(NativeInput& input, const std::string& path, std::string& block) {
  std::size_t have = 0;
  // One read may give fewer bytes than asked for, so it goes on until the block is full or a read
  // gives nothing. A count short of the block therefore means the end of the input.
  while (have < block.size()) {
    std::size_t got = 0;
    if (int error = input.read(block.data() + have, block.size() - have, got))
      ThrowReadError(path, true, error);
    if (got == 0)
      break;
    have += got;
  }
  return have;
}

void ReadSatellite(SatelliteTree& tree, const BlockReader& block, const ImageLayout& layout) {
  const auto& at = layout.Offset;
  // Offsets within the block need no check of their own, because the callers pass whole blocks
  // only.
  if (block.byte(at[kInUse]) != 1)
    Refuse("block is not marked in use", block.at(at[kInUse]));
  auto nameLength = static_cast<std::size_t>(block.byte(at[kNameLength]));
  // Checked before the name is taken, as a longer one would draw in the bytes of the longitude and
  // the fields after it.
  if (nameLength > layout.NameField) {
    Refuse("name length " + std::to_string(nameLength) + " exceeds the " +
               std::to_string(layout.NameField) + "-byte name field",
           block.at(at[kNameLength]));
  }
  TSatRecord sat;
  sat.Name = std::string(block.bytes(at[kName], nameLength));
  std::int32_t longitude = block.word(at[kLongitude]);
  // Splits the word into its low 15 bits and the west flag: 0x8008 gives longitude 8 and West 1.
  sat.Longitude = longitude & ~kWestBit;
  sat.West = (longitude & kWestBit) != 0 ? 1 : 0;
  sat.LnbLow = block.word(at[kLnbLow]);
  sat.LnbHigh = block.word(at[kLnbHigh]);
  sat.Tone22k = block.byte(at[kTone22k]);
  sat.ModeOrBand = block.byte(at[kModeOrBand]);
  sat.Diseqc10Port = block.byte(at[kDiseqc10Port]);
  sat.Diseqc11Port = block.byte(at[kDiseqc11Port]);
  sat.IfChannel = block.byte(at[kIfChannel]);
  sat.CenterFreq = block.word(at[kCenterFreq]);
  auto count = static_cast<std::size_t>(block.byte(at[kTpCount]));
  // The byte can say up to 255, but entries past 192 would run on beyond the transponder area.
  // Checked before the satellite is appended.
  if (count > kMaxTransponders) {
    Refuse("transponder count " + std::to_string(count) + " exceeds " +
               std::to_string(kMaxTransponders),
           block.at(at[kTpCount]));
  }
  SatNode& node = tree.appendSatellite(std::move(sat));
  for (std::size_t j = 0; j < count; ++j) {
    std::size_t step = kTransponderSize * j;
    TTpRecord tp;
    tp.Freq = block.word(at[kTpFreq] + step);
    tp.Polarity = PolarityOfImageByte(block.byte(at[kTpPolarity] + step));
    tp.SymbolRate = block.word(at[kTpSymbolRate] + step);
    // Built from the values just read, with the polarity already mapped, so the caption agrees
    // with the record.
    tp.Caption = TransponderCaption(std::to_string(tp.Freq), PolarityLetter(tp.Polarity),
                                    std::to_string(tp.SymbolRate));
    tree.appendTransponder(node, std::move(tp));
  }
}

}  // namespace

SatelliteTree ReadReceiverImage(std::string_view image, DeviceModel model, int medium) {
  const ImageLayout& layout = LayoutFor(model);
  const std::size_t blockSize = BlockSize(medium);
  // Has to come first: it makes sure that block 0 exists and that each substr below yields a full
  // block.
  CheckSize(image.size(), blockSize);
  CheckBlock0(image.substr(0, blockSize), layout);
  SatelliteTree tree;
  // Starts behind block 0, so an image of one block gives an empty tree.
  for (std::size_t base = blockSize; base < image.size(); base += blockSize) {
    ReadSatellite(tree, BlockReader(image.substr(base, blockSize), base), layout);
  }
  return tree;
}

SatelliteTree ReadReceiverImageFile(const std::string& path, DeviceModel model, int medium) {
  const ImageLayout& layout = LayoutFor(model);
  const std::size_t blockSize = BlockSize(medium);
  std::unique_ptr<NativeInput> input;
  if (int error = OpenNativeInput(path, input))
    ThrowReadError(path, false, error);
  // Only a regular file has a size to ask for beforehand. For other inputs, or when the size
  // cannot be had, the running total below does the checking.
  if (input->regular()) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(NativePath(path), ec);
    if (!ec)
      CheckSize(size, blockSize);
  }
  std::string block(blockSize, '\0');
  std::uint64_t total = ReadBlock(*input, path, block);
  // Fewer bytes than one block, or none, never make a whole number of blocks, so this call throws.
  if (total < blockSize)
    CheckSize(total, blockSize);
  CheckBlock0(block, layout);
  SatelliteTree tree;
  for (;;) {
    const std::size_t got = ReadBlock(*input, path, block);
    total += got;
    // A short read is either the end, where the total is whole and passes, or a cut block, which
    // throws: 3000 bytes in 1024-byte blocks end with 952. Past this check, got is zero or a full
    // block.
    if (got != blockSize || total > kMaxImageBytes)
      CheckSize(total, blockSize);
    if (got == 0)
      return tree;
    // total already includes this block, so its start is one block back: 1024 for the first
    // satellite when blocks are 1024 bytes. The buffer is reused by the next read, which is why
    // ReadSatellite copies the name out.
    ReadSatellite(tree, BlockReader(block, total - blockSize), layout);
  }
}

bool HasImageName(std::string_view path) {
  return HasEnding(path, ".BIN");
}

}  // namespace orbilog
