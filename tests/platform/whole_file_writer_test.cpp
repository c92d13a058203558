#include "platform/whole_file_writer.h"

#include <gtest/gtest.h>

#include "failing_file_system.h"
#include "platform/error.h"
#include "system_errors.h"
#include "test_support.h"

namespace orbilog {
namespace {

using testing::FailingFileSystem;
using Step = FailingFileSystem::Step;

class WholeFileWriterTest : public ::testing::Test {
 protected:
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
    return "(no failure)";
  }

  void ExpectUntouched() {
    EXPECT_EQ(testing::ReadFile(target), earlier);
    EXPECT_EQ(testing::EntryCount(dir.path()), 1u) << "the temporary file is removed";
  }
};

// The message for an error number: what the user is to act on, then the
// system's own text.
std::string Expected(const std::string& prefix, int error) {
  return prefix + SystemErrorText(error);
}

std::string IoError(int error) {
  return Expected("I/O error " + std::to_string(error) + ": ", error);
}

// The earlier file stays until the new one is whole, so a full disk says
// how much room that takes, where a copy over the old file would succeed.
std::string NoRoomBeside(std::size_t size) {
  return IoError(testing::kNoSpace) +
         ". Replacing a file whole keeps the old one until the new one is complete, so the "
         "disk needs room for the new one beside it: " +
         std::to_string(size) + " bytes";
}

TEST_F(WholeFileWriterTest, FailureAtEveryByteOffsetKeepsTheEarlierFile) {
  for (std::size_t ok = 0; ok < bytes.size(); ++ok) {
    FailingFileSystem fs(Step::Write, testing::kNoSpace, ok);
    EXPECT_EQ(FailureMessage(fs), NoRoomBeside(bytes.size())) << "after " << ok;
    ExpectUntouched();
  }
}

TEST_F(WholeFileWriterTest, AFullDiskForANewFileIsThePlainError) {
  const std::string fresh = dir.file("fresh.bin");
  FailingFileSystem fs(Step::Write, testing::kNoSpace, 3);
  try {
    WriteWholeFile(fresh, bytes, fs);
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.what(), IoError(testing::kNoSpace));
  }
  EXPECT_FALSE(std::filesystem::exists(fresh));
}

#ifndef _WIN32
// FAT32 and exFAT hold no modes or owners: their drivers refuse fchmod in
// several ways, and the file is written with what they give it. Any other
// failure of the mode is still one.
TEST_F(WholeFileWriterTest, AFileSystemWithoutModesIsWrittenAnyway) {
  for (int unsupported : {ENOSYS, EPERM, ENOTSUP, EOPNOTSUPP, EINVAL}) {
    FailingFileSystem fs(Step::Attributes, unsupported);
    WriteWholeFile(target, bytes, fs);
    EXPECT_EQ(testing::ReadFile(target), bytes) << unsupported;
    EXPECT_EQ(testing::EntryCount(dir.path()), 1u);
    testing::WriteFile(target, earlier);
  }
  FailingFileSystem failing(Step::Attributes, testing::kDeviceFault);
  EXPECT_EQ(FailureMessage(failing), IoError(testing::kDeviceFault));
  ExpectUntouched();
}
#endif

TEST_F(WholeFileWriterTest, EachFailingStepKeepsTheEarlierFileAndGivesItsMessage) {
  using namespace testing;
  const std::string denied = "File access denied: ";
  struct {
    Step step;
    int error;
    std::string message;
  } cases[] = {
      {Step::Inspect, kDenied, Expected(denied, kDenied)},
      {Step::Create, kDenied, Expected(denied, kDenied)},
      {Step::Create, kReadOnlyDisk, Expected(denied, kReadOnlyDisk)},
      {Step::Create, kTooManyFiles, "Too many open files"},
      {Step::Sync, kDeviceFault, IoError(kDeviceFault)},
      {Step::Replace, kDenied, Expected(denied, kDenied)},
      {Step::Replace, kOtherDisk, IoError(kOtherDisk)},
      {Step::Write, kTooLarge, IoError(kTooLarge)},
  };
  for (const auto& c : cases) {
    FailingFileSystem fs(c.step, c.error);
    EXPECT_EQ(FailureMessage(fs), c.message) << static_cast<int>(c.step) << " " << c.error;
    ExpectUntouched();
  }
}

TEST_F(WholeFileWriterTest, AFailingCloseAfterTheFileIsInPlaceLosesNothing) {
  FailingFileSystem fs(Step::Close, testing::kDeviceFault);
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

// Cut for a terminal, a long path keeps its end, where the topmost missing
// folder is named.
TEST_F(WholeFileWriterTest, ALongMissingFolderIsCutInItsMiddle) {
  const std::string deep = dir.file(std::string(60, 'd') + "/" + std::string(60, 'e') + "/gone");
  try {
    WriteWholeFile(deep + "/x.obw", bytes);
    FAIL();
  } catch (const Error& e) {
    const std::string shown = e.shown(kTerminalQuoteLimit, true);
    EXPECT_NE(shown.find(std::string(30, 'd') + "\" does not exist"), std::string::npos) << shown;
    EXPECT_NE(shown.find("..."), std::string::npos) << shown;
    EXPECT_LT(shown.size(), 140u) << shown;
  }
}

TEST_F(WholeFileWriterTest, AFolderThatVanishesWhileWritingIsAnInvalidFilename) {
  // The folder exists when the message is made, so no folder can be named.
  FailingFileSystem fs(Step::Replace, testing::kNotFound);
  EXPECT_EQ(FailureMessage(fs), Expected("Invalid filename: ", testing::kNotFound));
  ExpectUntouched();
}

// Pieces as an image comes, block by block, across the writer's own
// chunks, and one piece larger than a chunk.
std::string PiecesOf(std::size_t blocks) {
  std::string all;
  for (std::size_t i = 0; i < blocks; ++i)
    all += std::string(1024, static_cast<char>('A' + i % 26));
  return all;
}

void WritePieces(WholeFileWriter& writer, const std::string& all) {
  const std::size_t big = 3 << 20;
  writer.write(std::string_view(all).substr(0, big));
  for (std::size_t at = big; at < all.size(); at += 1024)
    writer.write(std::string_view(all).substr(at, 1024));
}

TEST_F(WholeFileWriterTest, PiecesBecomeExactlyTheFileOnlyAtCommit) {
  const std::string all = PiecesOf(5000);
  {
    WholeFileWriter writer(target);
    WritePieces(writer, all);
    EXPECT_EQ(testing::ReadFile(target), earlier) << "nothing is in place before the commit";
    writer.commit();
  }
  EXPECT_EQ(testing::ReadFile(target), all);
  EXPECT_EQ(testing::EntryCount(dir.path()), 1u);
}

TEST_F(WholeFileWriterTest, AWriterLeftWithoutACommitLeavesTheTargetAndNothingBeside) {
  {
    WholeFileWriter writer(target);
    WritePieces(writer, PiecesOf(5000));
  }
  ExpectUntouched();
}

// A disk that fills part way through the pieces fails only at the commit,
// with the size of everything given, as if it had been given at once.
TEST_F(WholeFileWriterTest, AFailureAmongThePiecesIsTheCommitsWithTheWholeSize) {
  const std::string all = PiecesOf(5000);
  for (std::size_t ok : {std::size_t{0}, std::size_t{1} << 20, std::size_t{4} << 20}) {
    FailingFileSystem fs(Step::Write, testing::kNoSpace, ok);
    WholeFileWriter writer(target, fs);
    WritePieces(writer, all);
    try {
      writer.commit();
      FAIL() << ok;
    } catch (const Error& e) {
      EXPECT_EQ(e.what(), NoRoomBeside(all.size())) << ok;
    }
    ExpectUntouched();
  }
}

}  // namespace
}  // namespace orbilog
