// The backup a save keeps of the list it replaces: whole, beside the list,
// or not at all and said so, with the list untouched.
#include "list/list_backup.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "platform/error.h"
#include "platform/failing_file_system.h"
#include "platform/system_errors.h"
#include "test_support.h"

namespace orbilog {
namespace {

using testing::FailingFileSystem;

class ListBackupTest : public ::testing::Test {
 protected:
  testing::ScratchDir dir;
  const std::string list = dir.file("channels.obw");
  const std::string backup = dir.file("channels.obw.bak");
};

TEST_F(ListBackupTest, CopiesTheListWholeOverAnEarlierBackup) {
  EXPECT_EQ(BackupPathOf(list), backup);
  const std::string bytes = "RX2135S\r\nA\t1\t2\t3.0E\t0\t0\t0\t0\t0\t0\r\n\r\n";
  testing::WriteFile(list, bytes);
  testing::WriteFile(backup, "an earlier backup, longer than the list it is replaced by");
  EXPECT_EQ(KeepBackupOf(list), Backup::Kept);
  EXPECT_EQ(testing::ReadFile(backup), bytes);
  EXPECT_EQ(testing::ReadFile(list), bytes);
  EXPECT_EQ(testing::EntryCount(dir.path()), 2u) << "nothing else beside them";
}

TEST_F(ListBackupTest, ANewListHasNothingToKeep) {
  EXPECT_EQ(KeepBackupOf(list), Backup::NoList);
  EXPECT_EQ(testing::EntryCount(dir.path()), 0u);
}

// A link where the backup goes is replaced by the backup itself: what it
// names, another file or nothing yet, is never written.
TEST_F(ListBackupTest, ALinkInTheBackupsPlaceIsReplacedNeverWrittenThrough) {
  const std::string other = dir.file("other.txt");
  const struct {
    const char* name;
    bool otherExists;
  } cases[] = {{"to another file", true}, {"dangling", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::WriteFile(list, "the list");
    std::filesystem::remove(NativePath(other));
    if (c.otherExists)
      testing::WriteFile(other, "another file");
    std::filesystem::remove(NativePath(backup));
    std::error_code ec;
    std::filesystem::create_symlink(NativePath("other.txt"), NativePath(backup), ec);
    if (ec)
      GTEST_SKIP() << "no symbolic links here: " << ec.message();
    EXPECT_EQ(KeepBackupOf(list), Backup::Kept);
    EXPECT_FALSE(IsLink(backup));
    EXPECT_EQ(testing::ReadFile(backup), "the list");
    EXPECT_EQ(std::filesystem::exists(NativePath(other)), c.otherExists);
    if (c.otherExists) {
      EXPECT_EQ(testing::ReadFile(other), "another file");
    }
  }
}

#ifndef _WIN32
// A FIFO there would hold the save until something read from it.
TEST_F(ListBackupTest, AFifoInTheBackupsPlaceIsReplacedNotWrittenInto) {
  testing::WriteFile(list, "the list");
  ASSERT_EQ(::mkfifo(backup.c_str(), 0600), 0);
  EXPECT_EQ(KeepBackupOf(list), Backup::Kept);
  EXPECT_FALSE(IsSpecialFile(backup));
  EXPECT_EQ(testing::ReadFile(backup), "the list");
}
#endif

// A name of 252 bytes or more leaves no room for ".bak" where names hold
// 255: the save may go on without a backup, and is told so.
TEST_F(ListBackupTest, ANameWithNoRoomForTheBackupsEndingGetsNone) {
  const struct {
    std::size_t length;
    Backup result;
  } cases[] = {{251, Backup::Kept}, {252, Backup::NameTooLong}, {255, Backup::NameTooLong}};
  for (const auto& c : cases) {
    testing::ScratchDir folder;
    const std::string name = folder.file(std::string(c.length - 4, 'n') + ".obw");
    testing::WriteFile(name, "the list");
    ASSERT_EQ(testing::ReadFile(name), "the list") << c.length;
    EXPECT_EQ(KeepBackupOf(name), c.result) << c.length;
    EXPECT_EQ(testing::EntryCount(folder.path()), c.result == Backup::Kept ? 2u : 1u) << c.length;
  }
}

// A stick without room for the backup: the earlier backup stays, and the
// caller learns why before it writes the list.
TEST_F(ListBackupTest, ABackupWithoutRoomIsToldAndKeepsTheEarlierOne) {
  testing::WriteFile(list, "the list");
  testing::WriteFile(backup, "the earlier backup");
  FailingFileSystem full(FailingFileSystem::Step::Write, testing::kNoSpace, 3);
  try {
    KeepBackupOf(list, full);
    ADD_FAILURE() << "a backup without room was reported as made";
  } catch (const Error& e) {
    const std::string said = e.what();
    EXPECT_EQ(said.rfind("Cannot keep the earlier list as a backup in \"" + backup + "\": ", 0), 0u)
        << said;
    EXPECT_NE(said.find(SystemErrorText(testing::kNoSpace)), std::string::npos) << said;
  }
  EXPECT_EQ(testing::ReadFile(backup), "the earlier backup");
  EXPECT_EQ(testing::ReadFile(list), "the list");
  EXPECT_EQ(testing::EntryCount(dir.path()), 2u) << "no temporary file left behind";
}

}  // namespace
}  // namespace orbilog
