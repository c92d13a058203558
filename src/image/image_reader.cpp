#include "image_reader.h"

#include <cstdint>
#include <string>

#include "data/channel_list.h"
#include "data/error.h"
#include "image_layout.h"

namespace orbilog {
namespace {

[[noreturn]] void Refuse(const std::string& what, std::size_t offset) {
  throw Error(what + " at byte offset " + std::to_string(offset));
}

class BlockReader {
 public:
  BlockReader(std::string_view image, std::size_t base) : image_(image), base_(base) {}

  std::int32_t byte(std::size_t offset) const {
    return static_cast<unsigned char>(image_[base_ + offset]);
  }
  std::int32_t word(std::size_t offset) const { return byte(offset) | (byte(offset + 1) << 8); }
  std::size_t at(std::size_t offset) const { return base_ + offset; }
  std::string_view bytes(std::size_t offset, std::size_t size) const {
    return image_.substr(base_ + offset, size);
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

void CheckShape(std::string_view image, const ImageLayout& layout, std::size_t blockSize) {
  if (image.size() % blockSize != 0 || image.empty()) {
    throw Error("image size " + std::to_string(image.size()) + " is not a whole number of " +
                std::to_string(blockSize) + "-byte blocks");
  }
  for (std::size_t i = 0; i < blockSize; ++i) {
    if (static_cast<unsigned char>(image[i]) != layout.Fill) {
      throw Error("block 0 is not all fill at byte offset " + std::to_string(i) +
                  OtherLayoutNote(image.substr(0, blockSize)));
    }
  }
}

void ReadSatellite(SatelliteTree& tree, const BlockReader& block, const ImageLayout& layout) {
  const auto& at = layout.Offset;
  if (block.byte(at[kInUse]) != 1)
    Refuse("block is not marked in use", block.at(at[kInUse]));
  auto nameLength = static_cast<std::size_t>(block.byte(at[kNameLength]));
  if (nameLength > layout.NameField) {
    Refuse("name length " + std::to_string(nameLength) + " exceeds the " +
               std::to_string(layout.NameField) + "-byte name field",
           block.at(at[kNameLength]));
  }
  TSatRecord sat;
  sat.Name = std::string(block.bytes(at[kName], nameLength));
  std::int32_t longitude = block.word(at[kLongitude]);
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
    tp.Polarity = block.byte(at[kTpPolarity] + step);
    tp.SymbolRate = block.word(at[kTpSymbolRate] + step);
    tp.Caption = TransponderCaption(std::to_string(tp.Freq), tp.Polarity != 0 ? "H" : "V",
                                    std::to_string(tp.SymbolRate));
    tree.appendTransponder(node, std::move(tp));
  }
}

}  // namespace

SatelliteTree ReadReceiverImage(std::string_view image, DeviceModel model, int medium) {
  const ImageLayout& layout = LayoutFor(model);
  const std::size_t blockSize = BlockSize(medium);
  CheckShape(image, layout, blockSize);
  SatelliteTree tree;
  for (std::size_t base = blockSize; base < image.size(); base += blockSize) {
    ReadSatellite(tree, BlockReader(image, base), layout);
  }
  return tree;
}

}  // namespace orbilog
