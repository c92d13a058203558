// The machine's own files, through the system's own calls: names outside
// ASCII, a second save over the first, a file another program holds open.
#include <gtest/gtest.h>

#include <cstdlib>

#ifdef _WIN32
#include <windows.h>

#include "platform/windows_text.h"
#endif

#include "image/image_builder.h"
#include "image/image_layout.h"
#include "list/channel_list.h"
#include "platform/error.h"
#include "platform/file_system.h"
#include "platform/host_system.h"
#include "platform/whole_file_writer.h"
#include "test_support.h"

namespace orbilog {
namespace {

const std::string kList =
    "RX2135S\r\nT\xC3\xBCrksat\t9750\t10600\t42.0E\t1\t0\t1\t0\t0\t0\r\n\t11096\t30000\tV\r\n\r\n";

class NativeFilesTest : public ::testing::Test {
 protected:
  testing::ScratchDir dir;
  // "Schüssel/Türksat 42E.obw", in UTF-8 as the program holds names.
  const std::string folder = dir.file("Sch\xC3\xBCssel");
  const std::string path = folder + "/T\xC3\xBCrksat 42E.obw";

  void SetUp() override { std::filesystem::create_directory(NativePath(folder)); }
};

TEST_F(NativeFilesTest, AListWithAUnicodeNameLoadsSavesTwiceAndConverts) {
  WriteWholeFile(path, kList);
  ChannelList list = LoadChannelList(path);
  ASSERT_EQ(list.Tree.satelliteCount(), 1u);
  list.Tree.satellite(0).Children[0].Record.Freq = 11097;
  WriteChannelList(list.Tree, list.Model, path);
  WriteChannelList(list.Tree, list.Model, path);
  EXPECT_EQ(LoadChannelList(path).Tree.satellite(0).Children[0].Record.Freq, 11097);
  const std::string image = folder + "/" + ImageFileName(list.Model);
  WriteReceiverImage(image, BuildReceiverImage(list.Tree, list.Model, kUsbDisk));
  EXPECT_EQ(ReadWholeFile(image).size(),
            BuildReceiverImage(list.Tree, list.Model, kUsbDisk).size());
  EXPECT_EQ(testing::EntryCount(NativePath(folder)), 2u) << "no temporary file left behind";
  EXPECT_TRUE(IsSameFile(path, dir.file("Sch\xC3\xBCssel/./T\xC3\xBCrksat 42E.obw")));
  EXPECT_TRUE(IsSpecialFile(folder));
  EXPECT_FALSE(IsSpecialFile(path));
}

TEST_F(NativeFilesTest, AMissingFileIsNamedInUnicode) {
  try {
    ReadWholeFile(folder + "/none.obw");
    FAIL();
  } catch (const Error& e) {
    EXPECT_NE(std::string(e.what()).find("Sch\xC3\xBCssel"), std::string::npos) << e.what();
  }
}

// The Windows tests run under wine through a script that names wine's
// prefix; nothing else sets it.
TEST(RunningUnderWine, IsTrueExactlyUnderWine) {
  EXPECT_EQ(RunningUnderWine(), std::getenv("WINEPREFIX") != nullptr);
}

TEST(SystemErrorText, IsTheSystemsTextOnOneLine) {
#ifdef _WIN32
  const int errors[] = {ERROR_FILE_NOT_FOUND, ERROR_ACCESS_DENIED, ERROR_DISK_FULL,
                        ERROR_SHARING_VIOLATION};
#else
  const int errors[] = {ENOENT, EACCES, ENOSPC, EBUSY};
  EXPECT_EQ(SystemErrorText(ENOSPC), "No space left on device");
  EXPECT_EQ(SystemErrorText(EACCES), "Permission denied");
#endif
  for (int error : errors) {
    const std::string text = SystemErrorText(error);
    EXPECT_FALSE(text.empty()) << error;
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos) << error << ": " << text;
    EXPECT_NE(text.back(), ' ') << error;
    EXPECT_EQ(text.find("Unknown error"), std::string::npos) << error;
  }
}

#ifdef _WIN32
// An editor or a virus scanner that holds the list open without sharing it
// for deletion makes the replace fail; the list must survive it whole.
TEST_F(NativeFilesTest, AFileHeldOpenByAnotherProgramIsRefusedAndKept) {
  WriteWholeFile(path, kList);
  HANDLE held = CreateFileW(Widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  try {
    WriteWholeFile(path, "new bytes");
    ADD_FAILURE() << "replaced a file held open";
  } catch (const Error& e) {
    EXPECT_EQ(std::string(e.what()).rfind("File access denied: ", 0), 0u) << e.what();
  }
  CloseHandle(held);
  EXPECT_EQ(ReadWholeFile(path), kList);
  EXPECT_EQ(testing::EntryCount(NativePath(folder)), 1u) << "the temporary file is removed";
  WriteWholeFile(path, "new bytes");
  EXPECT_EQ(ReadWholeFile(path), "new bytes");
}

// A list kept elsewhere and linked into the folder the user works in: the
// save goes to the list, and the link stays a link.
TEST_F(NativeFilesTest, ALinkIsFollowedToItsFileAndStaysALink) {
  WriteWholeFile(path, kList);
  const std::string link = dir.file("linked.obw");
  const DWORD unprivileged = 0x2;  // SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE
  if (!CreateSymbolicLinkW(Widen(link).c_str(), Widen(path).c_str(), unprivileged) || !IsLink(link))
    GTEST_SKIP() << "this system makes no symbolic links for this user";
  WriteWholeFile(link, "saved through the link");
  EXPECT_TRUE(IsLink(link));
  EXPECT_EQ(ReadWholeFile(path), "saved through the link");
  EXPECT_EQ(testing::EntryCount(NativePath(folder)), 1u) << "no temporary file left behind";
}
#endif

}  // namespace
}  // namespace orbilog
