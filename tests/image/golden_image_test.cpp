// Images written down byte by byte, so that a wrong offset, width or byte
// order fails here even when the layout table and the reader agree with
// the builder. Each golden block is the block's first 64 bytes as a hex
// dump; the rest of every block is the layout's fill byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "image/image_builder.h"
#include "image/image_layout.h"  // the media alone: the offsets are written down here
#include "image/image_reader.h"

namespace orbilog {
namespace {

// Two satellites of the example list: every satellite value set, one
// west, transponders of both polarities.
SatelliteTree TwoSatellites() {
  // The values are chosen so that mixed-up fields show. Astra's two ports and IF channel are 2, 3
  // and 4; its tone and mode are both 1, but Thor's are 0 and 1, which tells those two apart.
  SatelliteTree tree;
  TSatRecord astra = NewSatRecord();
  astra.Name = "Astra";
  astra.LnbLow = 9750;
  astra.LnbHigh = 10600;
  // Tenths of a degree without a sign: 192 with West 0 is 19.2E, and Thor's 8 with West 1 is 0.8W.
  astra.Longitude = 192;
  astra.West = 0;
  astra.Tone22k = 1;
  astra.ModeOrBand = 1;
  astra.Diseqc10Port = 2;
  astra.Diseqc11Port = 3;
  astra.IfChannel = 4;
  astra.CenterFreq = 1210;
  SatNode& a = tree.appendSatellite(astra);
  // The caption has to agree with the numbers after it, with H for polarity 1 and V for 0, because
  // the read-back test compares captions as well.
  tree.appendTransponder(a, {kTransponderKind, "11362 H 22000", 11362, 22000, 1});
  tree.appendTransponder(a, {kTransponderKind, "11778 V 27500", 11778, 27500, 0});
  // Starts as a copy, so the LNB frequencies and ModeOrBand stay Astra's; the fields that matter
  // for the comparison are set anew below.
  TSatRecord thor = astra;
  thor.Name = "Thor";
  thor.Longitude = 8;
  thor.West = 1;
  thor.Tone22k = 0;
  thor.Diseqc10Port = 1;
  thor.Diseqc11Port = 0;
  // Zeros matter where the fill is 0xFF: a field the builder left out would show as fill instead
  // of 0. Astra's values other than 0 do the same for the 0x00 fill.
  thor.IfChannel = 0;
  thor.CenterFreq = 0;
  SatNode& t = tree.appendSatellite(thor);
  tree.appendTransponder(t, {kTransponderKind, "10872 H 25000", 10872, 25000, 1});
  return tree;
}

// Layout A: name at 2, position at 19, the transponder count at 32, the
// first transponder at 48.
constexpr const char* kLayoutABlocks[] = {
    "01 05 41 73 74 72 61 FF FF FF FF FF FF FF FF FF "
    "FF FF FF C0 00 16 26 68 29 01 01 02 03 04 BA 04 "
    "02 FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF "
    "62 2C 01 F0 55 02 2E 00 6C 6B FF FF FF FF FF FF",

    "01 04 54 68 6F 72 FF FF FF FF FF FF FF FF FF FF "
    "FF FF FF 08 80 16 26 68 29 00 01 01 00 00 00 00 "
    "01 FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF "
    "78 2A 01 A8 61 FF FF FF FF FF FF FF FF FF FF FF",
};

// Layout B: position at 18, the count at 31, the first transponder at 32.
constexpr const char* kLayoutBBlocks[] = {
    "01 05 41 73 74 72 61 00 00 00 00 00 00 00 00 00 "
    "00 00 C0 00 16 26 68 29 01 01 02 03 04 BA 04 02 "
    "62 2C 01 F0 55 02 2E 00 6C 6B 00 00 00 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00",

    "01 04 54 68 6F 72 00 00 00 00 00 00 00 00 00 00 "
    "00 00 08 80 16 26 68 29 00 01 01 00 00 00 00 01 "
    "78 2A 01 A8 61 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00",
};

// Turns a dump into bytes, one per blank-separated group. The dump's rows are joined literals, so
// each row but the last needs its blank at the end: without it two groups would run together into
// one number, the cast would cut it to its low byte, and the block would come out a byte short.
ImageBytes Hex(const char* dump) {
  ImageBytes bytes;
  std::istringstream in(dump);
  // Read into an unsigned, since a stream would take a uint8_t as a single character. The loop
  // ends at the first group that is not hex, or at the end of the dump.
  for (unsigned value; in >> std::hex >> value;)
    bytes.push_back(static_cast<std::uint8_t>(value));
  return bytes;
}

struct GoldenCase {
  const char* name;
  DeviceModel model;
  int medium;
  std::size_t blockSize;
  std::uint8_t fill;
  // Two dumps, one for each satellite in tree order; the pointer carries no length, so the tests
  // rely on there being two.
  const char* const* blocks;
};

// GoogleTest finds this by the argument's type, which is why it sits in the same namespace;
// without it a failing case would be shown as raw bytes, pointers included.
void PrintTo(const GoldenCase& c, std::ostream* os) {
  *os << c.name;
}

class GoldenImage : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenImage, IsByteForByteAsWrittenDown) {
  const GoldenCase& c = GetParam();
  const ImageBytes image = BuildReceiverImage(TwoSatellites(), c.model, c.medium);
  // One block of fill and then one for each satellite, which makes 3072 bytes with blocks of 1024
  // and 12288 with blocks of 4096.
  ASSERT_EQ(image.size(), 3 * c.blockSize);
  for (std::size_t i = 0; i < c.blockSize; ++i)
    ASSERT_EQ(image[i], c.fill) << "block 0 is all fill, byte " << i;
  for (std::size_t k = 1; k <= 2; ++k) {
    // Satellites start at block 1 but the dumps at index 0, hence k - 1.
    const ImageBytes golden = Hex(c.blocks[k - 1]);
    // Catches a mistyped dump before the comparison, where it would look like a fault of the
    // builder.
    ASSERT_EQ(golden.size(), 64u);
    const auto block = image.begin() + static_cast<std::ptrdiff_t>(k * c.blockSize);
    EXPECT_EQ(ImageBytes(block, block + 64), golden) << "block " << k;
    // The dump covers the first 64 bytes; from there to the end of the block all must be fill.
    for (std::size_t i = 64; i < c.blockSize; ++i)
      ASSERT_EQ(block[static_cast<std::ptrdiff_t>(i)], c.fill) << "block " << k << ", byte " << i;
  }
}

// The image is put together from the dumps and not by BuildReceiverImage, so a mistake shared by
// builder and reader cannot cancel itself out.
TEST_P(GoldenImage, ReadsBackAsTheSatellitesItWasBuiltFrom) {
  const GoldenCase& c = GetParam();
  std::string image(3 * c.blockSize, static_cast<char>(c.fill));
  for (std::size_t k = 1; k <= 2; ++k) {
    const ImageBytes golden = Hex(c.blocks[k - 1]);
    std::copy(golden.begin(), golden.end(),
              image.begin() + static_cast<std::ptrdiff_t>(k * c.blockSize));
  }
  // The reader gets the same model and medium as the case, which together settle the layout and
  // the block size.
  const SatelliteTree read = ReadReceiverImage(image, c.model, c.medium);
  const SatelliteTree built = TwoSatellites();
  ASSERT_EQ(read.satelliteCount(), 2u);
  for (std::size_t row = 0; row < 2; ++row) {
    const TSatRecord& got = read.satellite(row).Record;
    const TSatRecord& want = built.satellite(row).Record;
    EXPECT_EQ(got.Name, want.Name);
    EXPECT_EQ(got.Longitude, want.Longitude) << want.Name;
    EXPECT_EQ(got.West, want.West) << want.Name;
    EXPECT_EQ(got.LnbLow, want.LnbLow) << want.Name;
    EXPECT_EQ(got.LnbHigh, want.LnbHigh) << want.Name;
    EXPECT_EQ(got.Tone22k, want.Tone22k) << want.Name;
    EXPECT_EQ(got.ModeOrBand, want.ModeOrBand) << want.Name;
    EXPECT_EQ(got.Diseqc10Port, want.Diseqc10Port) << want.Name;
    EXPECT_EQ(got.Diseqc11Port, want.Diseqc11Port) << want.Name;
    EXPECT_EQ(got.IfChannel, want.IfChannel) << want.Name;
    EXPECT_EQ(got.CenterFreq, want.CenterFreq) << want.Name;
    // An assertion that stops the test, because the loop below indexes the read children by the
    // built count.
    ASSERT_EQ(read.satellite(row).Children.size(), built.satellite(row).Children.size());
    for (std::size_t i = 0; i < built.satellite(row).Children.size(); ++i) {
      const TTpRecord& tp = read.satellite(row).Children[i].Record;
      const TTpRecord& wantTp = built.satellite(row).Children[i].Record;
      // The caption spells out frequency, polarity letter and symbol rate, as in 11362 H 22000, so
      // comparing it covers all three as text.
      EXPECT_EQ(tp.Caption, wantTp.Caption);
      EXPECT_EQ(tp.Polarity, wantTp.Polarity) << wantTp.Caption.str();
    }
  }
}

// Within a layout the medium changes only the block size, so the USB and programmer cases share
// their dumps; the fill goes with the layout, 0xFF for A and 0x00 for B.
INSTANTIATE_TEST_SUITE_P(BothLayoutsBothMedia, GoldenImage,
                         ::testing::Values(GoldenCase{"RX2135S_usb", DeviceModel::RX2135S, kUsbDisk,
                                                      1024, 0xFF, kLayoutABlocks},
                                           GoldenCase{"RX4357S_programmer", DeviceModel::RX4357S,
                                                      kProgrammer, 4096, 0xFF, kLayoutABlocks},
                                           GoldenCase{"RX5173K_usb", DeviceModel::RX5173K, kUsbDisk,
                                                      1024, 0x00, kLayoutBBlocks},
                                           GoldenCase{"RX5173K_programmer", DeviceModel::RX5173K,
                                                      kProgrammer, 4096, 0x00, kLayoutBBlocks}),
                         [](const ::testing::TestParamInfo<GoldenCase>& param) {
                           // GoogleTest takes only letters, digits and underscores here, and each
                           // name must be unique within the suite.
                           return std::string(param.param.name);
                         });

}  // namespace
}  // namespace orbilog
