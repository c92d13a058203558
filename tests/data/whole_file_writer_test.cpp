/*
 * Checks that WriteWholeFile leaves either the earlier file intact or the new bytes complete, and
 * no temporary file beside it. The fixture puts an earlier file into a scratch folder; a
 * FailingFileSystem then fails one chosen step with a chosen errno. FailureMessage runs the write
 * and returns the error's text, and ExpectUntouched then looks at what is left on disk.
 */
#include "data/whole_file_writer.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "data/error.h"
#include "data/failing_file_system.h"
#include "test_support.h"

namespace orbilog {
namespace {

using testing::FailingFileSystem;
using Step = FailingFileSystem::Step;

class WholeFileWriterTest : public ::testing::Test {
 protected:
  // Must stay above target, whose initializer calls dir.file: members are initialized in the order
  // of their declaration.
  testing::ScratchDir dir;
  const std::string target = dir.file("target.bin");
  const std::string earlier = "the earlier file, which must survive";
  const std::string bytes = "RX2135S\r\nA\t1\t2\t3.0E\t0\t0\t0\t0\t0\t0\r\n\r\n";

  void SetUp() override { testing::WriteFile(target, earlier); }

  std::string FailureMessage(FailingFileSystem& fs) {
    try {
      WriteWholeFile(target, bytes, fs);
    } catch (const Error& e) {
      return e.what();
    }
    // Returned as text, so that a write which unexpectedly succeeds shows up in the caller's
    // comparison.
    return "(no failure)";
  }

  void ExpectUntouched() {
    EXPECT_EQ(testing::ReadFile(target), earlier);
    // The target is the one entry allowed; a leftover temporary file would make it two.
    EXPECT_EQ(testing::EntryCount(dir.path()), 1u) << "the temporary file is removed";
  }
};

TEST_F(WholeFileWriterTest, FailureAtEveryByteOffsetKeepsTheEarlierFile) {
  // Stops one short of the full size, so at least one byte is still to be written when the disk is
  // full.
  for (std::size_t ok = 0; ok < bytes.size(); ++ok) {
    FailingFileSystem fs(Step::Write, ENOSPC, ok);
    EXPECT_EQ(FailureMessage(fs), "I/O error 28: No space left on device") << "after " << ok;
    ExpectUntouched();
  }
}

// The errno picks the form of the message: EACCES and EROFS read as access denied, EMFILE stands
// without a number, and the others here carry theirs, as in I/O error 5 for EIO. Numbers and
// wording are those of Linux.
TEST_F(WholeFileWriterTest, EachFailingStepKeepsTheEarlierFileAndGivesItsMessage) {
  struct {
    Step step;
    int error;
    const char* message;
  } cases[] = {
      {Step::Inspect, EACCES, "File access denied: Permission denied"},
      {Step::Create, EACCES, "File access denied: Permission denied"},
      {Step::Create, EROFS, "File access denied: Read-only file system"},
      {Step::Create, EMFILE, "Too many open files"},
      {Step::Sync, EIO, "I/O error 5: Input/output error"},
      {Step::Replace, EACCES, "File access denied: Permission denied"},
      {Step::Replace, EXDEV, "I/O error 18: Invalid cross-device link"},
      {Step::Write, EFBIG, "I/O error 27: File too large"},
  };
  for (const auto& c : cases) {
    FailingFileSystem fs(c.step, c.error);
    EXPECT_EQ(FailureMessage(fs), c.message) << static_cast<int>(c.step) << " " << c.error;
    ExpectUntouched();
  }
}

// The new file already stands under its name when the close fails, so no error may come out: an
// exception here would fail the test.
TEST_F(WholeFileWriterTest, AFailingCloseAfterTheFileIsInPlaceLosesNothing) {
  FailingFileSystem fs(Step::Close, EIO);
  WriteWholeFile(target, bytes, fs);
  EXPECT_EQ(testing::ReadFile(target), bytes);
  EXPECT_EQ(testing::EntryCount(dir.path()), 1u);
}

TEST_F(WholeFileWriterTest, SuccessReplacesTheFileWithExactlyTheBytes) {
  FailingFileSystem fs(Step::None, 0);
  WriteWholeFile(target, bytes, fs);
  EXPECT_EQ(testing::ReadFile(target), bytes);
  EXPECT_EQ(testing::EntryCount(dir.path()), 1u);
}

TEST_F(WholeFileWriterTest, AMissingFolderIsNamed) {
  // Created and removed again, so the path lies in the scratch folder but leads nowhere.
  const std::string gone = dir.file("gone");
  std::filesystem::create_directory(gone);
  std::filesystem::remove(gone);
  try {
    WriteWholeFile(gone + "/x.obw", bytes);
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.what(), "Invalid filename: the folder \"" + gone + "\" does not exist");
  }
}

TEST_F(WholeFileWriterTest, AFolderThatVanishesWhileWritingIsAnInvalidFilename) {
  // The folder exists when the message is made, so no folder can be named.
  FailingFileSystem fs(Step::Replace, ENOENT);
  EXPECT_EQ(FailureMessage(fs), "Invalid filename: No such file or directory");
  ExpectUntouched();
}

}  // namespace
}  // namespace orbilog
