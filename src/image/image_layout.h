// Where each item sits in a satellite block of the receiver image.
//
// The image is (N + 1) blocks of B bytes, every byte first set to the
// layout's fill byte. Block 0 stays all fill; satellite k (1..N, in tree
// order) fills block k. Inside a block, by item:
//
//   item  content                      width  layout A  layout B
//    0    entry in use, value 1          1        0         0
//    1    name length in bytes           1        1         1
//    2    name bytes, no terminator      len      2         2
//    3    longitude word (bit 15 west)   2       19        18
//    4    LnbLow                         2       21        20
//    5    LnbHigh                        2       23        22
//    6    Tone22k                        1       25        24
//    7    ModeOrBand                     1       26        25
//    8    Diseqc10Port                   1       27        26
//    9    Diseqc11Port                   1       28        27
//   10    IfChannel                      1       29        28
//   11    CenterFreq                     2       30        29
//   12    transponder count (max 192)    1       32        31
//   13    first transponder Freq         2       48        32
//   14    first transponder Polarity     1       50        34
//   15    first transponder SymbolRate   2       51        35
//         fill byte                             0xFF      0x00
//
// Transponder j has its items 13 to 15 at their offsets plus 5 * j. Words are
// little-endian and hold the low 16 bits of the field; bytes the low 8 bits.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "data/records.h"

namespace orbilog {

enum ImageItem : std::size_t {
  kInUse,
  kNameLength,
  kName,
  kLongitude,
  kLnbLow,
  kLnbHigh,
  kTone22k,
  kModeOrBand,
  kDiseqc10Port,
  kDiseqc11Port,
  kIfChannel,
  kCenterFreq,
  kTpCount,
  kTpFreq,
  kTpPolarity,
  kTpSymbolRate,
  kImageItemCount
};

struct ImageLayout {
  std::array<std::size_t, kImageItemCount> Offset;
  std::uint8_t Fill;
  std::size_t NameField;  // bytes of room for the name
};

inline constexpr std::size_t kMaxTransponders = 192;
inline constexpr std::size_t kTransponderSize = 5;
inline constexpr std::uint16_t kWestBit = 0x8000;

inline constexpr ImageLayout kLayoutA{
    {0, 1, 2, 19, 21, 23, 25, 26, 27, 28, 29, 30, 32, 48, 50, 51}, 0xFF, 17};
inline constexpr ImageLayout kLayoutB{
    {0, 1, 2, 18, 20, 22, 24, 25, 26, 27, 28, 29, 31, 32, 34, 35}, 0x00, 16};

// Layout A for RX2135S and RX4357S, layout B for RX5173K.
const ImageLayout& LayoutFor(DeviceModel model);

// The target medium, by its position in the window's target list.
enum TargetMedium : int { kProgrammer = 0, kUsbDisk = 1 };

// "Programmer" takes 4096-byte blocks; any other medium 1024.
std::size_t BlockSize(int medium);

}  // namespace orbilog
