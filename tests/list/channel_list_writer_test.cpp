/*
 * Checks the text that a satellite tree is written as, and that writing it to a file is all or
 * nothing. The first tests compare the formatted text byte for byte. The round-trip test then
 * writes random trees, loads each one back and compares every record. The last ones make a write
 * fail and check the error, the earlier contents and that no extra file stays in the folder.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <random>
#include <string>

#include "list/channel_list.h"
#include "platform/error.h"
#include "test_support.h"

#ifndef _WIN32
#include <sys/stat.h>

#include "platform/ordinary_user.h"
#endif

namespace orbilog {
namespace {

TEST(FormatChannelList, WritesTheFourLineExampleByteForByte) {
  SatelliteTree tree;
  // The new records' default values are part of what is checked. A transponder line starts with a
  // TAB, and an empty line closes the list.
  SatNode& sat = tree.appendSatellite(NewSatRecord());
  tree.appendTransponder(sat, NewTpRecord());
  EXPECT_EQ(FormatChannelList(tree, DeviceModel::RX2135S),
            "RX2135S\r\n"
            "No Name\t5150\t5150\t0.0E\t0\t0\t0\t0\t0\t0\r\n"
            "\t3000\t1000\tV\r\n"
            "\r\n");
}

TEST(FormatChannelList, WritesEachFieldForm) {
  SatelliteTree tree;
  // The lowest 32-bit number is written as a subtraction because 2147483648 alone does not fit an
  // int. Longitude 705 with West 1 gives 70.5W.
  TSatRecord rec{0, "West", -1, 65535, 705, 1, 5, -1, 4, 16, 99, -2147483647 - 1};
  SatNode& west = tree.appendSatellite(rec);
  // Any polarity other than 0 is written as H, here 7, just as a West of -1 is written as W below.
  // The empty caption leaves no trace in the line.
  tree.appendTransponder(west, TTpRecord{1, "", 12000, 27500, 7});
  tree.appendSatellite(TSatRecord{0, "E", 0, 0, -15, 0, 0, 0, 0, 0, 0, 0});
  tree.appendSatellite(TSatRecord{0, "W2", 0, 0, 0, -1, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(FormatChannelList(tree, DeviceModel::RX5173K),
            "RX5173K\r\n"
            "West\t-1\t65535\t70.5W\t5\t-1\t4\t16\t99\t-2147483648\r\n"
            "\t12000\t27500\tH\r\n"
            "E\t0\t0\t-1.5E\t0\t0\t0\t0\t0\t0\r\n"
            "W2\t0\t0\t0.0W\t0\t0\t0\t0\t0\t0\r\n"
            "\r\n");
}

TEST(FormatChannelList, EmptyTreeIsTheModelAndTheClosingLine) {
  SatelliteTree tree;
  EXPECT_EQ(FormatChannelList(tree, DeviceModel::RX4357S), "RX4357S\r\n\r\n");
}

// Trees of random values that the file can hold: names without TABs, line
// ends or quotes; West 0 or 1; any 32-bit number anywhere else.
SatelliteTree RandomTree(std::mt19937& rng) {
  std::uniform_int_distribution<std::int32_t> any(INT32_MIN, INT32_MAX);
  std::uniform_int_distribution<int> small(0, 4);
  const std::int32_t edges[] = {INT32_MIN, -5, 0, 2147483647, -1, 5, 16};
  // About one draw in five comes from the edge values, which a draw over the whole range would
  // hardly ever hit.
  auto value = [&] { return small(rng) == 0 ? edges[small(rng)] : any(rng); };
  SatelliteTree tree;
  int sats = small(rng) + 1;
  for (int s = 0; s < sats; ++s) {
    TSatRecord r;
    // Starting at 0x20 keeps out TABs, line ends and NUL. Quotes are dropped below, since an
    // unclosed one would swallow the fields after it.
    std::uniform_int_distribution<int> byte(0x20, 0xFF);
    // Lengths run from 1 to 21. An empty name would vanish as an empty field and leave the line
    // with nine.
    int length = small(rng) * 5 + 1;
    while (static_cast<int>(r.Name.size()) < length) {
      char c = static_cast<char>(byte(rng));
      if (c != '"' && c != '\'')
        r.Name += c;
    }
    r.LnbLow = value();
    r.LnbHigh = value();
    r.Longitude = value();
    r.West = small(rng) % 2;
    r.Tone22k = value();
    r.ModeOrBand = value();
    r.Diseqc10Port = value();
    r.Diseqc11Port = value();
    r.IfChannel = value();
    r.CenterFreq = value();
    SatNode& sat = tree.appendSatellite(r);
    int tps = small(rng) * 3;
    for (int t = 0; t < tps; ++t) {
      TTpRecord tp{1, "", value(), value(), small(rng) % 2};
      // The reader builds the caption from the texts in the file, so it must be built alike here
      // for the records to compare equal.
      tp.Caption = TransponderCaption(std::to_string(tp.Freq), tp.Polarity ? "H" : "V",
                                      std::to_string(tp.SymbolRate));
      tree.appendTransponder(sat, tp);
    }
  }
  return tree;
}

// A failed ASSERT leaves only this function, so the caller has to ask for failures itself.
void ExpectSameTree(const SatelliteTree& a, const SatelliteTree& b) {
  ASSERT_EQ(a.satelliteCount(), b.satelliteCount());
  for (std::size_t s = 0; s < a.satelliteCount(); ++s) {
    const SatNode& x = a.satellite(s);
    const SatNode& y = b.satellite(s);
    EXPECT_EQ(x.Record, y.Record);
    ASSERT_EQ(x.Children.size(), y.Children.size());
    for (std::size_t t = 0; t < x.Children.size(); ++t) {
      EXPECT_EQ(x.Children[t].Record, y.Children[t].Record);
    }
  }
}

TEST(WriteChannelList, WrittenTreesReadBackUnchanged) {
  testing::ScratchDir dir;
  // A fixed seed gives the same trees on every run with the same standard library, so a failing
  // round can be repeated.
  std::mt19937 rng(20261216);
  for (int round = 0; round < 200; ++round) {
    SatelliteTree tree = RandomTree(rng);
    // Takes the models in turn.
    auto model = static_cast<DeviceModel>(round % kDeviceModelCount);
    // One path serves all rounds, so each write after the first replaces an existing file.
    const std::string path = dir.file("list.obw");
    WriteChannelList(tree, model, path);
    ChannelList back = LoadChannelList(path);
    EXPECT_EQ(back.Model, model);
    ExpectSameTree(tree, back.Tree);
    if (::testing::Test::HasFailure()) {
      ADD_FAILURE() << "round " << round << ":\n" << testing::ReadFile(path);
      return;
    }
  }
  EXPECT_EQ(testing::EntryCount(dir.path()), 1u) << "no temporary file left behind";
}

TEST(WriteChannelList, ReplacesAnEarlierFileWhole) {
  testing::ScratchDir dir;
  const std::string path = dir.file("list.obw");
  // The earlier file is far longer than the 11 bytes that replace it, so any leftover tail would
  // show.
  testing::WriteFile(path, std::string(100000, 'x'));
  SatelliteTree tree;
  WriteChannelList(tree, DeviceModel::RX2135S, path);
  EXPECT_EQ(testing::ReadFile(path), "RX2135S\r\n\r\n");
}

TEST(WriteChannelList, FailureKeepsTheEarlierFileAndSaysWhy) {
  testing::ScratchDir dir;
  SatelliteTree tree;
  tree.appendSatellite(NewSatRecord());
  std::filesystem::create_directory(dir.file("folder"));
  struct {
    std::string path;
    std::string message;
  } cases[] = {
      {dir.file("missing/deeper/list.obw"),
       "Invalid filename: the folder \"" + dir.file("missing") + "\" does not exist"},
      {dir.file("folder"), "File access denied: \"" + dir.file("folder") + "\" is a folder"},
      {"", "File not found"},
  };
  for (const auto& c : cases) {
    try {
      WriteChannelList(tree, DeviceModel::RX2135S, c.path);
      ADD_FAILURE() << "wrote " << c.path;
    } catch (const Error& e) {
      EXPECT_EQ(e.what(), c.message) << c.path;
    }
  }
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("folder")));
  EXPECT_EQ(testing::EntryCount(dir.path()), 1u) << "no temporary file left behind";
}

TEST(WriteChannelList, ReadOnlyFolderIsAccessDeniedAndKeepsTheFile) {
#ifdef _WIN32
  GTEST_SKIP() << "a folder's read-only flag does not stop Windows from writing in it";
#else
  testing::ScratchDir dir;
  const std::string path = dir.file("list.obw");
  testing::WriteFile(path, "earlier");
  // Anyone may write the file and look into the folder, no one may write in
  // it, so only the folder can refuse; the write runs as an ordinary user,
  // whom the permissions bind even when the tests run as root.
  ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
  ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
  // The result tells the outcomes apart: 0 for the expected refusal, 1 for a write that went
  // through, 2 for another error, whose text goes to cerr.
  int result = testing::AsOrdinaryUser([&] {
    try {
      WriteChannelList(SatelliteTree(), DeviceModel::RX2135S, path);
      return 1;
    } catch (const Error& e) {
      if (std::string(e.what()) == "File access denied: Permission denied")
        return 0;
      std::cerr << "another error: " << e.what() << "\n";
      return 2;
    }
  });
  // Checked first, so that failing to switch users is not mistaken for a wrong result of the
  // write.
  ASSERT_NE(result, testing::kNotOrdinary) << "could not become an ordinary user";
  EXPECT_EQ(result, 0) << "1: wrote into the read-only folder; 2: another error";
  EXPECT_EQ(testing::ReadFile(path), "earlier");
  EXPECT_EQ(testing::EntryCount(dir.path()), 1u);
#endif
}

}  // namespace
}  // namespace orbilog
