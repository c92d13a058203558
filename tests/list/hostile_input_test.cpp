// Lists that no program writes but that a damaged disk or a text editor can
// make: each loads or fails with its message, in time linear in its size.
#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "image/image_builder.h"
#include "list/channel_list.h"
#include "platform/error.h"
#include "test_support.h"

namespace orbilog {
namespace {

const std::string kHead = "RX2135S\r\n";

// Loads a list file; returns the start of the error message, or "" when it
// loads.
std::string LoadMessage(const std::string& path) {
  try {
    ChannelList list = LoadChannelList(path);
    // An image takes a kilobyte a satellite; a few thousand show the point.
    if (list.Tree.satelliteCount() < 5000)
      BuildReceiverImage(list.Tree, list.Model, 1);
    return "";
  } catch (const Error& e) {
    return std::string(e.what()).substr(0, 40);
  }
}

std::string LoadMessage(const testing::ScratchDir& dir, const std::string& text) {
  const std::string path = dir.file("hostile.obw");
  testing::WriteFile(path, text);
  return LoadMessage(path);
}

// The best of three loads, in seconds, so that one slow moment of a busy
// machine does not count.
double BestLoadSeconds(const std::string& path, const std::string& message, const char* name) {
  double best = 1e9;
  for (int run = 0; run < 3; ++run) {
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(LoadMessage(path), message) << name;
    best = std::min(
        best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

struct Hostile {
  const char* name;
  std::function<std::string(std::size_t)> make;  // the text for size n
  const char* message;                           // its start, or "" when it loads
};

const Hostile kHostile[] = {
    {"one long line", [](std::size_t n) { return kHead + std::string(n, 'a'); }, ""},
    {"tabs", [](std::size_t n) { return kHead + std::string(n, '\t'); }, ""},
    {"double quotes", [](std::size_t n) { return kHead + std::string(n, '"'); }, ""},
    {"single quotes", [](std::size_t n) { return kHead + std::string(n, '\''); }, ""},
    {"mixed quotes",
     [](std::size_t n) {
       std::string s = kHead;
       for (std::size_t i = 0; i < n; ++i)
         s += "\"'"[i % 2];
       return s;
     },
     ""},
    {"line ends", [](std::size_t n) { return kHead + std::string(n, '\r'); }, ""},
    {"a huge number",
     [](std::size_t n) {
       return kHead + "A\t" + std::string(n, '9') + "\t1\t1E\t0\t0\t0\t0\t0\t0";
     },
     "'999999999999999999999999999999999999999"},
    {"a huge decimal",
     [](std::size_t n) {
       return kHead + "A\t1\t2\t0." + std::string(n, '5') + "E\t0\t0\t0\t0\t0\t0";
     },
     ""},
    {"many satellites",
     [](std::size_t n) {
       std::string s = kHead;
       while (s.size() < n)
         s += "S\t1\t2\t3.0E\t0\t0\t0\t0\t0\t0\r\n\t1\t2\tV\r\n";
       return s;
     },
     ""},
};

TEST(HostileInput, LoadsOrFailsWithItsMessageInLinearTime) {
#ifdef __GLIBC__
  // Keep freed memory, so that the times count the work and not how often
  // this machine hands fresh pages to a large buffer.
  mallopt(M_MMAP_THRESHOLD, 1 << 30);
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
#endif
  testing::ScratchDir dir;
  for (const Hostile& h : kHostile) {
    // Large enough that the caches do not flatter the smaller one.
    const std::size_t small = 1 << 20;
    const std::string path1 = dir.file("small.obw");
    const std::string path8 = dir.file("large.obw");
    testing::WriteFile(path1, h.make(small));
    testing::WriteFile(path8, h.make(8 * small));
    double t1 = BestLoadSeconds(path1, h.message, h.name);
    double t8 = BestLoadSeconds(path8, h.message, h.name);
    // Linear work grows 8 times; quadratic work would grow 64 times.
    std::printf("%s: %.4f s, 8 times the size: %.4f s\n", h.name, t1, t8);
    EXPECT_LT(t8, 32 * t1 + 0.05) << h.name << ": " << t1 << " s, then " << t8 << " s";
  }
}

// No list has such lines; a file of random bytes or zeros without a line
// end would hold the whole file as one line.
TEST(HostileInput, FiftyMegabytesOnOneLineEndTheRead) {
  testing::ScratchDir dir;
  EXPECT_EQ(LoadMessage(dir, kHead + std::string(50 << 20, 'x') + "\r\n"),
            "line longer than 16777216 bytes");
  EXPECT_EQ(LoadMessage(dir, kHead + std::string(16 << 20, 'x') + "\r\n"), "")
      << "a line of the limit itself is read";
  EXPECT_EQ(LoadMessage(dir, kHead + std::string(1000000, '\t')), "");
  EXPECT_EQ(LoadMessage(dir, kHead + std::string(1000000, '"')), "");
}

TEST(HostileInput, NulAsTheFirstByteIsAnEmptyFile) {
  testing::ScratchDir dir;
  EXPECT_EQ(LoadMessage(dir, std::string("\0RX2135S\r\n", 10)), "List index out of bounds (0)");
}

TEST(HostileInput, EightBitBytesInNamesSurviveByteForByte) {
  testing::ScratchDir dir;
  std::string name;
  for (int b = 0x80; b <= 0xFF; ++b)
    name.push_back(static_cast<char>(b));
  name += "\x01\x1F\x7F";
  const std::string text = kHead + name + "\t1\t2\t3.0E\t0\t0\t0\t0\t0\t0\r\n\r\n";
  const std::string path = dir.file("bytes.obw");
  testing::WriteFile(path, text);
  ChannelList list = LoadChannelList(path);
  ASSERT_EQ(list.Tree.satelliteCount(), 1u);
  EXPECT_EQ(list.Tree.satellite(0).Record.Name, name);
  EXPECT_EQ(FormatChannelList(list.Tree, list.Model), text);
}

TEST(HostileInput, EveryNumberAtItsLimit) {
  testing::ScratchDir dir;
  const std::string text = kHead +
                           "Max\t2147483647\t-2147483648\t214748364.7W\t$FFFFFFFF\t$80000000\t"
                           "-2147483648\t2147483647\t0x7FFFFFFF\t-$7FFFFFFF\r\n"
                           "\t2147483647\t-2147483648\tH\r\n";
  const std::string path = dir.file("limits.obw");
  testing::WriteFile(path, text);
  ChannelList list = LoadChannelList(path);
  const TSatRecord& r = list.Tree.satellite(0).Record;
  EXPECT_EQ(r.Longitude, 2147483647);
  EXPECT_EQ(r.Tone22k, -1);
  EXPECT_EQ(r.ModeOrBand, INT32_MIN);
  EXPECT_EQ(r.CenterFreq, -2147483647);
  ImageBytes image = BuildReceiverImage(list.Tree, list.Model, 1);
  EXPECT_EQ(image[1024 + 19], 0xFF);
  EXPECT_EQ(image[1024 + 20], 0xFF) << "low 16 bits 0xFFFF, with the west bit";
  EXPECT_EQ(LoadMessage(dir, kHead + "Over\t2147483648\t0\t0E\t0\t0\t0\t0\t0\t0"),
            "'2147483648' is not a valid integer valu");
}

}  // namespace
}  // namespace orbilog
