/*
 * Checks the bytes BuildReceiverImage makes of a satellite tree, mostly against numbers written
 * out by hand. OneSatellite builds the input, and most tests then read the image from offset 1024,
 * because block 0 holds only fill and the first satellite has block 1. Two layouts are covered: A
 * fills unused bytes with 0xFF and gives names 17 bytes, B fills with 0x00 and gives them 16, so
 * its longitude and LNB fields sit one byte lower. The other tests cover block sizes, cut names
 * and transponder lists, a failed allocation, and the output path.
 */
#include "image/image_builder.h"

#include <gtest/gtest.h>

#include <new>

#include "image/image_layout.h"
#include "platform/error.h"

namespace orbilog {
namespace {

SatelliteTree OneSatellite(TSatRecord record = NewSatRecord(), int transponders = 0) {
  SatelliteTree tree;
  SatNode& sat = tree.appendSatellite(record);
  for (int i = 0; i < transponders; ++i) {
    // Each transponder gets its own frequency and symbol rate, and the polarity alternates, so a
    // record written at the wrong index shows up. Number 191 has 10191, 20191 and 1.
    TTpRecord tp{1, "", 10000 + i, 20000 + i, i % 2};
    tree.appendTransponder(sat, tp);
  }
  return tree;
}

// The expected block of the default satellite, built from its description.
ImageBytes DefaultSatelliteImage(const ImageLayout& layout) {
  // Starts as two 1024-byte blocks of fill, so a byte not written below is expected to stay fill.
  ImageBytes want(2048, layout.Fill);
  auto at = [&](std::size_t item) -> std::uint8_t& { return want[1024 + layout.Offset[item]]; };
  at(kInUse) = 0x01;
  at(kNameLength) = 0x07;
  for (std::size_t i = 0; i < 7; ++i)
    want[1024 + layout.Offset[kName] + i] = static_cast<std::uint8_t>("No Name"[i]);
  // These are two-byte fields; in layout A the second byte would still hold 0xFF if only the first
  // were cleared.
  for (std::size_t item : {kLongitude, kCenterFreq}) {
    at(item) = 0;
    want[1024 + layout.Offset[item] + 1] = 0;
  }
  // 5150 is 0x141E and is stored low byte first, hence 0x1E and then 0x14.
  for (std::size_t item : {kLnbLow, kLnbHigh}) {
    at(item) = 0x1E;
    want[1024 + layout.Offset[item] + 1] = 0x14;
  }
  for (std::size_t item :
       {kTone22k, kModeOrBand, kDiseqc10Port, kDiseqc11Port, kIfChannel, kTpCount})
    at(item) = 0;
  return want;
}

TEST(BuildReceiverImage, DefaultSatelliteInLayoutAByteForByte) {
  ImageBytes image = BuildReceiverImage(OneSatellite(), DeviceModel::RX2135S, kUsbDisk);
  ASSERT_EQ(image.size(), 2048u);
  // Spelled out independently of the layout table.
  ImageBytes want(2048, 0xFF);
  // Bytes 0 to 8 of the block. Bytes 9 to 18 stay 0xFF, since the unused end of the name field
  // keeps the fill.
  const std::uint8_t block[] = {0x01, 0x07, 'N', 'o', ' ', 'N', 'a', 'm', 'e'};
  std::copy(std::begin(block), std::end(block), want.begin() + 1024);
  // Bytes 19 to 32: the longitude word, two LNB words of 5150, five single bytes, the center
  // frequency word and the transponder count.
  const std::uint8_t tail[] = {0x00, 0x00, 0x1E, 0x14, 0x1E, 0x14, 0x00,
                               0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
  std::copy(std::begin(tail), std::end(tail), want.begin() + 1024 + 19);
  EXPECT_EQ(image, want);
  EXPECT_EQ(image, DefaultSatelliteImage(kLayoutA));
  EXPECT_EQ(BuildReceiverImage(OneSatellite(), DeviceModel::RX4357S, kUsbDisk), want);
}

TEST(BuildReceiverImage, DefaultSatelliteInLayoutB) {
  ImageBytes image = BuildReceiverImage(OneSatellite(), DeviceModel::RX5173K, kUsbDisk);
  ImageBytes want(2048, 0x00);
  const std::uint8_t block[] = {0x01, 0x07, 'N', 'o', ' ', 'N', 'a', 'm', 'e'};
  std::copy(std::begin(block), std::end(block), want.begin() + 1024);
  // With a fill of zero, the zero-valued fields already match, and only the two LNB words are left
  // to set.
  for (std::size_t offset : {20u, 22u}) {
    want[1024 + offset] = 0x1E;
    want[1024 + offset + 1] = 0x14;
  }
  EXPECT_EQ(image, want);
  EXPECT_EQ(image, DefaultSatelliteImage(kLayoutB));
}

TEST(BuildReceiverImage, LongitudeWordCarriesTheWestBit) {
  // West counts only when it is exactly 1: both 2 and -1 leave the high byte at 0x00.
  struct {
    std::int32_t west;
    std::uint8_t high;
  } cases[] = {{1, 0x80}, {0, 0x00}, {2, 0x00}, {-1, 0x00}};
  for (const auto& c : cases) {
    TSatRecord sat = NewSatRecord();
    // 192 is 0xC0 and fits in the low byte, so the high byte shows the west bit alone.
    sat.Longitude = 192;
    sat.West = c.west;
    ImageBytes a = BuildReceiverImage(OneSatellite(sat), DeviceModel::RX2135S, kUsbDisk);
    EXPECT_EQ(a[1024 + 19], 0xC0);
    EXPECT_EQ(a[1024 + 20], c.high) << "West " << c.west;
    ImageBytes b = BuildReceiverImage(OneSatellite(sat), DeviceModel::RX5173K, kUsbDisk);
    EXPECT_EQ(b[1024 + 18], 0xC0);
    EXPECT_EQ(b[1024 + 19], c.high) << "West " << c.west;
  }
}

TEST(BuildReceiverImage, NegativeAndLargeValuesKeepTheirLowBits) {
  // The values follow the record's declaration order: 0x12345 and -2 are the LNB values, 0x7FFFF
  // is the longitude.
  TSatRecord sat{0, "N", 0x12345, -2, 0x7FFFF, 1, -1, -1, 0x1FF, -1, 300, 65536 + 7};
  ImageBytes image = BuildReceiverImage(OneSatellite(sat), DeviceModel::RX2135S, kUsbDisk);
  const std::uint8_t* b = &image[1024];
  EXPECT_EQ(b[19], 0xFF);
  EXPECT_EQ(b[20], 0xFF) << "0x7FFFF keeps 0xFFFF, west bit set";
  EXPECT_EQ(b[21], 0x45);
  EXPECT_EQ(b[22], 0x23);
  EXPECT_EQ(b[23], 0xFE);
  EXPECT_EQ(b[24], 0xFF);
  for (int offset : {25, 26, 28})
    EXPECT_EQ(b[offset], 0xFF) << "-1 at " << offset;
  EXPECT_EQ(b[27], 0xFF) << "0x1FF keeps 0xFF";
  // 300 is 0x12C, which leaves 0x2C. The center frequency 65543 likewise loses its 65536 and is
  // stored as 7, 0.
  EXPECT_EQ(b[29], 300 & 0xFF);
  EXPECT_EQ(b[30], 7);
  EXPECT_EQ(b[31], 0);
}

TEST(BuildReceiverImage, WritesAtMost192TranspondersInsideTheBlock) {
  for (DeviceModel model : {DeviceModel::RX2135S, DeviceModel::RX5173K}) {
    const ImageLayout& layout = LayoutFor(model);
    ImageBytes image = BuildReceiverImage(OneSatellite(NewSatRecord(), 200), model, kUsbDisk);
    ASSERT_EQ(image.size(), 2048u);
    const std::uint8_t* b = &image[1024];
    EXPECT_EQ(b[layout.Offset[kTpCount]], 192);
    for (std::size_t j : {0u, 1u, 191u}) {
      // Records are 5 bytes long, so number 191 starts 955 bytes after the first. Its frequency
      // 10191 is 0x27CF, stored as 0xCF, 0x27.
      std::size_t at = 5 * j;
      auto freq = 10000 + j;
      auto rate = 20000 + j;
      EXPECT_EQ(b[layout.Offset[kTpFreq] + at], freq & 0xFF);
      EXPECT_EQ(b[layout.Offset[kTpFreq] + at + 1], freq >> 8);
      EXPECT_EQ(b[layout.Offset[kTpPolarity] + at], j % 2);
      EXPECT_EQ(b[layout.Offset[kTpSymbolRate] + at], rate & 0xFF);
      EXPECT_EQ(b[layout.Offset[kTpSymbolRate] + at + 1], rate >> 8);
    }
    std::size_t end = layout.Offset[kTpFreq] + 5 * 192;
    for (std::size_t i = end; i < 1024; ++i) {
      ASSERT_EQ(b[i], layout.Fill) << "transponder 193 is absent; offset " << i;
    }
  }
  ImageBytes a =
      BuildReceiverImage(OneSatellite(NewSatRecord(), 200), DeviceModel::RX2135S, kUsbDisk);
  // Records start at byte 48 in layout A, so 192 of them end just before 48 + 960 = 1008, inside
  // the 1024-byte block.
  EXPECT_EQ(a[1024 + 1007], (20000 + 191) >> 8) << "the last byte written";
  EXPECT_EQ(a[1024 + 1008], 0xFF);
  // Nothing is written between the count at byte 32 and the first record at byte 48.
  for (std::size_t i = 33; i < 48; ++i)
    EXPECT_EQ(a[1024 + i], 0xFF) << "gap byte " << i;
}

TEST(BuildReceiverImage, EachSatelliteStartsOneBlockAfterTheLast) {
  for (int medium : {int{kUsbDisk}, int{kProgrammer}, 7, -1}) {
    // The first satellite carries more transponders than fit, so any overrun would land in the
    // second one's block.
    SatelliteTree tree = OneSatellite(NewSatRecord(), 200);
    TSatRecord second = NewSatRecord();
    second.Name = "Two";
    tree.appendSatellite(second);
    std::size_t block = BlockSize(medium);
    EXPECT_EQ(block, medium == kProgrammer ? 4096u : 1024u);
    ImageBytes image = BuildReceiverImage(tree, DeviceModel::RX2135S, medium);
    ASSERT_EQ(image.size(), 3 * block);
    for (std::size_t i = 0; i < block; ++i)
      ASSERT_EQ(image[i], 0xFF) << "block 0 at " << i;
    EXPECT_EQ(image[2 * block], 1);
    EXPECT_EQ(image[2 * block + 1], 3);
    EXPECT_EQ(image[2 * block + 2], 'T');
  }
}

TEST(BuildReceiverImage, LongNamesAreCutToTheirField) {
  for (DeviceModel model : {DeviceModel::RX2135S, DeviceModel::RX5173K}) {
    const ImageLayout& layout = LayoutFor(model);
    // The lengths straddle both field sizes, and 300 does not fit the one-byte length: the byte
    // must hold the kept 17 or 16, not 300's low byte 44.
    for (std::size_t length : {15u, 16u, 17u, 18u, 40u, 255u, 300u}) {
      TSatRecord sat = NewSatRecord();
      sat.Name = std::string(length, 'n');
      ImageBytes image = BuildReceiverImage(OneSatellite(sat), model, kUsbDisk);
      std::size_t kept = std::min(length, layout.NameField);
      const std::uint8_t* b = &image[1024];
      EXPECT_EQ(b[1], kept) << length;
      for (std::size_t i = 0; i < kept; ++i)
        ASSERT_EQ(b[2 + i], 'n');
      // The longitude word follows the field and must be the satellite's.
      EXPECT_EQ(b[layout.Offset[kLongitude]], 0) << length;
      EXPECT_EQ(b[layout.Offset[kLnbLow]], 0x1E) << length;
      // A 15-letter name leaves byte 17 unused in either layout, and it must still be fill.
      if (kept < layout.NameField) {
        EXPECT_EQ(b[2 + kept], layout.Fill);
      }
    }
  }
}

// Stands in for the builder's allocation step, so the failure comes at once and needs no huge
// image.
ImageBytes FailToAllocate(std::size_t, std::uint8_t) {
  throw std::bad_alloc();
}

TEST(BuildReceiverImage, AllocationFailureIsTheOutOfMemoryError) {
  try {
    BuildReceiverImage(OneSatellite(), DeviceModel::RX2135S, kUsbDisk, FailToAllocate);
    FAIL();
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "Out of memory while expanding memory stream");
  }
}

TEST(BuildReceiverImage, EmptyTreeIsOneBlockOfFill) {
  SatelliteTree tree;
  // With no satellites, block 0 is still written: 4096 bytes for the programmer, all zero in
  // layout B.
  EXPECT_EQ(BuildReceiverImage(tree, DeviceModel::RX5173K, kProgrammer), ImageBytes(4096, 0));
  EXPECT_EQ(ImageFileName(DeviceModel::RX4357S), "RX4357S.BIN");
}

// The window's Convert and the command line's put the image in one place.
TEST(ImagePathBeside, IsTheListsFolderAndTheModel) {
  // Everything up to the last slash is kept as typed, a doubled slash included; a path without a
  // slash gives the bare file name.
  const struct {
    const char* list;
    DeviceModel model;
    const char* image;
  } cases[] = {
      {"/home/u/lists/a.obw", DeviceModel::RX5173K, "/home/u/lists/RX5173K.BIN"},
      {"a.obw", DeviceModel::RX2135S, "RX2135S.BIN"},
      {"", DeviceModel::RX4357S, "RX4357S.BIN"},
      {"/a.obw", DeviceModel::RX2135S, "/RX2135S.BIN"},
      {"lists//a.obw", DeviceModel::RX2135S, "lists//RX2135S.BIN"},
      {"lists/.obw", DeviceModel::RX2135S, "lists/RX2135S.BIN"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ImagePathBeside(c.list, c.model), c.image) << c.list;
}

}  // namespace
}  // namespace orbilog
