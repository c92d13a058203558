// orbilog-cli dump: an image back into a list that loads.
#include <gtest/gtest.h>

#include "cli_fixture.h"
#include "image/image_builder.h"
#include "image/image_layout.h"
#include "list/channel_list.h"

namespace orbilog::cli {
namespace {

// Runs dump through the command line on images made here, by convert or by BuildReceiverImage, and
// compares the list text, messages and exit status. A built image must come back as its own list,
// and names that would break the list's lines must come back altered, with warnings. The last two
// tests give dump images it must refuse: one of a wrong size, one read with a model of the other
// layout. Run leaves only its own output in out and err, so each check must come before the next
// Run.
TEST_F(CliTest, DumpOfABuiltImageReadsBackAsTheSameList) {
  for (const char* model : {"RX2135S", "RX5173K"}) {
    // Both model names are 7 characters long, so substr(7) swaps the header's model and keeps the
    // rest of the list.
    std::string text = std::string(model) + kGoodList.substr(7);
    std::string list = Put("list.obw", text);
    std::string image = dir.file("img.bin");
    ASSERT_EQ(Run({"convert", list, "-o", image, "--medium", "programmer"}), 0) << err.str();
    EXPECT_EQ(Run({"dump", image, "--model", model, "--medium", "programmer"}), 0) << err.str();
    EXPECT_EQ(out.str(), text);
    std::string back = dir.file("back.obw");
    EXPECT_EQ(Run({"dump", image, "--model", model, "--medium", "programmer", "-o", back}), 0);
    EXPECT_EQ(orbilog::testing::ReadFile(back), text);
  }
}

TEST_F(CliTest, DumpedNamesThatWouldBreakTheListAreMadeSafeAndTheListLoadsBack) {
  // The length 5 keeps the NUL inside the first name; without it the string would end at "na".
  const std::string names[] = {
      std::string("na\0me", 5), "Int'l", "a\tb", "cr\rlf\n", "", "\"quoted",
      "\x1B]0;x\x07",           "Fine"};
  SatelliteTree tree;
  for (const std::string& name : names) {
    TSatRecord sat = NewSatRecord();
    sat.Name = name;
    SatNode& node = tree.appendSatellite(std::move(sat));
    // Two transponders under each of the 8 names, so a name that split its line or lost its
    // satellite would upset the counts checked below.
    for (std::int32_t freq : {11362, 12051}) {
      TTpRecord tp = NewTpRecord();
      tp.Freq = freq;
      tp.SymbolRate = 27500;
      tree.appendTransponder(node, std::move(tp));
    }
  }
  std::string image = dir.file("names.bin");
  // Built for kUsbDisk, and the dump below gives no --medium, so this also covers dump's default.
  WriteReceiverImage(image, BuildReceiverImage(tree, DeviceModel::RX2135S, kUsbDisk));
  std::string list = dir.file("names.obw");
  ASSERT_EQ(Run({"dump", image, "--model", "RX2135S", "-o", list}), 0) << err.str();
  ChannelList back = LoadChannelList(list);
  EXPECT_EQ(back.Tree.satelliteCount(), tree.satelliteCount());
  EXPECT_EQ(back.Tree.transponderCount(), tree.transponderCount());
  // A raw TAB or line end left in a name would change the fields of its line, which the reader
  // could then pass over.
  EXPECT_TRUE(back.Skipped.empty());
  EXPECT_EQ(back.Tree.satellite(0).Record.Name, "na?me");
  // Index 4 here is "satellite 5" in the warnings, which count from 1.
  EXPECT_EQ(back.Tree.satellite(4).Record.Name, "No Name");
  EXPECT_EQ(back.Tree.satellite(7).Record.Name, "Fine");
  const char* warned[] = {"satellite 1 (\"na\\x00me\") has control bytes",
                          "satellite 2 (\"Int'l\") has a quote without its partner",
                          "satellite 3 (\"a\\x09b\") has a TAB, CR or LF",
                          "satellite 4 (\"cr\\x0Dlf\\x0A\") has a TAB, CR or LF",
                          "satellite 5 (\"\") is empty",
                          "satellite 6 (\"\"quoted\") has a quote",
                          "satellite 7 (\"\\x1B]0;x\\x07\") has control bytes"};
  // The warnings carry the path of the image, not of the list written from it.
  for (const char* w : warned)
    EXPECT_NE(err.str().find(image + ": warning: " + w), std::string::npos) << w << "\n"
                                                                            << err.str();
  EXPECT_EQ(err.str().find("satellite 8"), std::string::npos) << err.str();
}

TEST_F(CliTest, DumpRefusesADamagedImage) {
  // 1500 is 1024 + 476, so the size alone condemns the image, before its bytes matter.
  std::string image = Put("bad.bin", std::string(1500, '\xFF'));
  EXPECT_EQ(Run({"dump", image, "--model", "RX2135S"}), 1);
  EXPECT_EQ(err.str(), image + ": image size 1500 is not a whole number of 1024-byte blocks\n");
  EXPECT_EQ(out.str(), "");
}

TEST_F(CliTest, DumpWithAModelOfTheOtherLayoutNamesTheLayoutsModels) {
  std::string list = Put("list.obw", kGoodList);
  // built heads the list that is converted, dumped is the --model given to dump, and says is the
  // end of the expected message.
  struct {
    const char* built;
    const char* dumped;
    const char* says;
  } cases[] = {
      {"RX2135S", "RX5173K", "its fill byte 0xFF is that of the RX2135S and RX4357S layout"},
      {"RX5173K", "RX4357S", "its fill byte 0x00 is that of the RX5173K layout"},
  };
  for (const auto& c : cases) {
    std::string text = std::string(c.built) + kGoodList.substr(7);
    Put("list.obw", text);
    std::string image = dir.file("img.bin");
    ASSERT_EQ(Run({"convert", list, "-o", image}), 0) << err.str();
    EXPECT_EQ(Run({"dump", image, "--model", c.dumped}), 1);
    // The wrong layout shows at the very first byte, since block 0 must hold nothing but the
    // layout's own fill byte.
    EXPECT_EQ(err.str(), image + ": block 0 is not all fill at byte offset 0: " + c.says + "\n");
  }
}

}  // namespace
}  // namespace orbilog::cli
