/*
 * Checks that ReadReceiverImage undoes BuildReceiverImage, and that a failed write spares the
 * image already on disk. The round trip builds random trees, turns them into images, reads those
 * back and compares both the records and the formatted lists. Damaged images are made by changing
 * a good one in a single place, and each must be refused with an exact message. The write test
 * puts a failing file system under WriteWholeFile and rereads the file after every failure.
 */
#include "image/image_reader.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <random>

#include "image/image_builder.h"
#include "image/image_layout.h"
#include "list/channel_list.h"
#include "platform/error.h"
#include "platform/failing_file_system.h"
#include "platform/system_errors.h"
#include "platform/whole_file_writer.h"
#include "test_support.h"

namespace orbilog {
namespace {

// The view copies nothing, so the image must outlive it. The explicit size keeps zero bytes, which
// images are full of.
std::string_view AsText(const ImageBytes& image) {
  return std::string_view(reinterpret_cast<const char*>(image.data()), image.size());
}

// Random trees of values the image holds whole: unsigned bytes and words,
// a 15-bit longitude, West 0 or 1, names that fit the field.
SatelliteTree RandomImageTree(std::mt19937& rng, const ImageLayout& layout) {
  // The longitude stops at 0x7FFF because bit 15 of its word carries West.
  std::uniform_int_distribution<std::int32_t> word(0, 0xFFFF), byte(0, 0xFF), lon(0, 0x7FFF);
  std::uniform_int_distribution<int> count(0, 5);
  SatelliteTree tree;
  // One to six satellites, so the tree is never empty.
  for (int s = count(rng) + 1; s > 0; --s) {
    TSatRecord r;
    // The remainder runs from 0 to NameField, so empty names and names that exactly fill the field
    // both occur. The letters may be any byte, zero included.
    std::size_t length = static_cast<std::size_t>(byte(rng)) % (layout.NameField + 1);
    for (std::size_t i = 0; i < length; ++i)
      r.Name += static_cast<char>(byte(rng));
    r.Longitude = lon(rng);
    r.West = byte(rng) % 2;
    r.LnbLow = word(rng);
    r.LnbHigh = word(rng);
    r.Tone22k = byte(rng);
    r.ModeOrBand = byte(rng);
    r.Diseqc10Port = byte(rng);
    r.Diseqc11Port = byte(rng);
    r.IfChannel = byte(rng);
    r.CenterFreq = word(rng);
    SatNode& sat = tree.appendSatellite(r);
    // About one satellite in six gets the full 192 transponders; the others get a multiple of 7
    // from 0 to 35.
    int tps = count(rng) == 5 ? 192 : count(rng) * 7;
    for (int t = 0; t < tps; ++t) {
      TTpRecord tp{1, "", word(rng), word(rng), byte(rng) % 2};
      // The reader makes captions from the numbers, so the source tree needs the same ones for the
      // records to compare equal.
      tp.Caption = TransponderCaption(std::to_string(tp.Freq), tp.Polarity ? "H" : "V",
                                      std::to_string(tp.SymbolRate));
      tree.appendTransponder(sat, tp);
    }
  }
  return tree;
}

TEST(ReadReceiverImage, GivesBackEveryValueTheImageHolds) {
  // The fixed seed repeats the same trees on every run with a given standard library, so a failing
  // round can be reproduced.
  std::mt19937 rng(7);
  for (int round = 0; round < 60; ++round) {
    auto model = static_cast<DeviceModel>(round % kDeviceModelCount);
    int medium = round % 2 ? kProgrammer : kUsbDisk;
    SatelliteTree tree = RandomImageTree(rng, LayoutFor(model));
    ImageBytes image = BuildReceiverImage(tree, model, medium);
    SatelliteTree back = ReadReceiverImage(AsText(image), model, medium);
    EXPECT_EQ(FormatChannelList(back, model), FormatChannelList(tree, model)) << round;
    // This must be an ASSERT: the loop indexes back by the source tree's count, as the inner loop
    // does with the transponders.
    ASSERT_EQ(back.satelliteCount(), tree.satelliteCount());
    for (std::size_t s = 0; s < tree.satelliteCount(); ++s) {
      EXPECT_EQ(back.satellite(s).Record, tree.satellite(s).Record);
      ASSERT_EQ(back.satellite(s).Children.size(), tree.satellite(s).Children.size());
      for (std::size_t t = 0; t < tree.satellite(s).Children.size(); ++t) {
        EXPECT_EQ(back.satellite(s).Children[t].Record, tree.satellite(s).Children[t].Record);
      }
    }
  }
}

// A polarity byte but 0 is H, in the record as in its caption, as the
// list saved from the image says.
TEST(ReadReceiverImage, ReadsAnyPolarityByteButZeroAsH) {
  SatelliteTree tree;
  SatNode& sat = tree.appendSatellite(NewSatRecord());
  for (std::int32_t polarity : {0, 1, 2, 255}) {
    TTpRecord tp{1, "", 11362, 22000, polarity};
    tree.appendTransponder(sat, tp);
  }
  const ImageBytes image = BuildReceiverImage(tree, DeviceModel::RX2135S, kUsbDisk);
  const SatelliteTree back = ReadReceiverImage(AsText(image), DeviceModel::RX2135S, kUsbDisk);
  ASSERT_EQ(back.satellite(0).Children.size(), 4u);
  // 2 and 255 come back as 1, so the original byte is not kept. The captions went in empty and
  // come back filled.
  const std::pair<std::int32_t, const char*> want[] = {
      {0, "11362 V 22000"}, {1, "11362 H 22000"}, {1, "11362 H 22000"}, {1, "11362 H 22000"}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(back.satellite(0).Children[i].Record.Polarity, want[i].first) << i;
    EXPECT_EQ(back.satellite(0).Children[i].Record.Caption.str(), want[i].second) << i;
  }
}

TEST(ReadReceiverImage, RefusesDamagedImagesSayingWhereAndWhat) {
  SatelliteTree tree;
  tree.appendSatellite(NewSatRecord());
  const ImageBytes good = BuildReceiverImage(tree, DeviceModel::RX2135S, kUsbDisk);
  // Each case does one kind of damage: 2047 is one byte short, and 18 and 193 are one past their
  // limits. Size 0 is refused although it is a multiple of 1024. Offsets count from the start of
  // the image, so the count byte is at 1024 + 32 = 1056.
  struct {
    const char* what;
    std::function<void(ImageBytes&)> damage;
    std::string message;
  } cases[] = {
      {"short", [](ImageBytes& b) { b.pop_back(); },
       "image size 2047 is not a whole number of 1024-byte blocks"},
      {"empty", [](ImageBytes& b) { b.clear(); },
       "image size 0 is not a whole number of 1024-byte blocks"},
      {"block 0", [](ImageBytes& b) { b[17] = 0; }, "block 0 is not all fill at byte offset 17"},
      {"in use", [](ImageBytes& b) { b[1024] = 2; },
       "block is not marked in use at byte offset 1024"},
      {"name", [](ImageBytes& b) { b[1025] = 18; },
       "name length 18 exceeds the 17-byte name field at byte offset 1025"},
      {"count", [](ImageBytes& b) { b[1024 + 32] = 193; },
       "transponder count 193 exceeds 192 at byte offset 1056"},
  };
  for (const auto& c : cases) {
    // A fresh copy for each case keeps one case's damage out of the next.
    ImageBytes bad = good;
    c.damage(bad);
    try {
      ReadReceiverImage(AsText(bad), DeviceModel::RX2135S, kUsbDisk);
      // ADD_FAILURE lets the remaining cases run, where FAIL would leave the test.
      ADD_FAILURE() << c.what;
    } catch (const Error& e) {
      EXPECT_EQ(std::string(e.what()), c.message) << c.what;
    }
  }
}

TEST(WriteReceiverImage, FailedWriteLeavesTheEarlierImageByteForByte) {
  testing::ScratchDir dir;
  const std::string path = dir.file("RX2135S.BIN");
  SatelliteTree tree;
  tree.appendSatellite(NewSatRecord());
  ImageBytes earlier = BuildReceiverImage(tree, DeviceModel::RX2135S, kUsbDisk);
  WriteReceiverImage(path, earlier);
  // The second satellite makes the new image 3072 bytes against 2048, so the two files differ in
  // size as well as content.
  tree.appendSatellite(NewSatRecord());
  ImageBytes next = BuildReceiverImage(tree, DeviceModel::RX2135S, kUsbDisk);
  // The last value is one below the 3072 bytes of the new image, the latest point at which its
  // write can fall short.
  for (std::size_t ok : {0u, 1u, 1024u, 3071u}) {
    testing::FailingFileSystem fs(testing::FailingFileSystem::Step::Write, testing::kNoSpace, ok);
    EXPECT_THROW(WriteWholeFile(path, AsText(next), fs), Error);
    EXPECT_EQ(testing::ReadFile(path), std::string(AsText(earlier)));
  }
  WriteReceiverImage(path, next);
  EXPECT_EQ(testing::ReadFile(path), std::string(AsText(next)));
  // After four failed writes and two good ones, the image is the only entry, so no partial file
  // was left beside it.
  EXPECT_EQ(testing::EntryCount(dir.path()), 1u);
}

}  // namespace
}  // namespace orbilog
