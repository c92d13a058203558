// The backup a save keeps of the list it replaces: whole, beside the list,
// or not at all and said so, with the list untouched.
#include "list/list_backup.h"

#include <gtest/gtest.h>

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
  KeepBackupOf(list);
  EXPECT_EQ(testing::ReadFile(backup), bytes);
  EXPECT_EQ(testing::ReadFile(list), bytes);
  EXPECT_EQ(testing::EntryCount(dir.path()), 2u) << "nothing else beside them";
}

TEST_F(ListBackupTest, ANewListHasNothingToKeep) {
  KeepBackupOf(list);
  EXPECT_EQ(testing::EntryCount(dir.path()), 0u);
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
