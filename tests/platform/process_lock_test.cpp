// The locks that tell a living window's files from a crashed one's: each
// name is had by one lock at a time, in one process as across processes.
#include "platform/process_lock.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace orbilog {
namespace {

TEST(ProcessLock, ANameIsHeldByOneLockAtATimeUntilItIsLetGo) {
  testing::ScratchDir dir;
  const std::string path = dir.file("window.lock");
  auto held = CreateLock(path);
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(CreateLock(path), nullptr) << "the name is had";
  EXPECT_EQ(TakeFreeLock(path), nullptr) << "its owner lives";
  held.reset();  // as the system does for a process that ends
  auto taken = TakeFreeLock(path);
  ASSERT_NE(taken, nullptr) << "a lock nobody holds";
  EXPECT_EQ(TakeFreeLock(path), nullptr);
  taken->removeFile();
  taken.reset();
  EXPECT_FALSE(std::filesystem::exists(NativePath(path)));
  EXPECT_NE(TakeFreeLock(path), nullptr) << "a lock whose file is gone is made anew";
}

}  // namespace
}  // namespace orbilog
