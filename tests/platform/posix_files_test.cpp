// The writer on a real POSIX file system: what stands at the target (links,
// devices, FIFOs), the permissions it had, and what a killed write leaves.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <random>
#include <thread>

#include "platform/error.h"
#include "platform/ordinary_user.h"
#include "platform/posix_files.h"
#include "platform/signal_cleanup.h"
#include "platform/whole_file_writer.h"
#include "test_support.h"

namespace orbilog {
namespace {

namespace fs = std::filesystem;

using testing::AsOrdinaryUser;
using testing::kNobody;

class PosixWriterTest : public ::testing::Test {
 protected:
  testing::ScratchDir dir;
  const std::string real = dir.file("real.obw");

  void SetUp() override { testing::WriteFile(real, "earlier"); }

  struct stat Stat(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info;
  }
};

TEST_F(PosixWriterTest, LinksAreFollowedToTheFileTheyNameAndStayLinks) {
  fs::create_directory(dir.file("sub"));
  const std::string inSub = dir.file("sub/list.obw");
  testing::WriteFile(inSub, "earlier");
  fs::create_symlink("../real.obw", dir.file("sub/up.obw"));  // relative to its own folder
  fs::create_symlink(dir.file("sub/up.obw"), dir.file("chain.obw"));
  fs::create_symlink("sub/list.obw", dir.file("down.obw"));
  fs::create_symlink("new-target.obw", dir.file("dangling.obw"));
  struct {
    std::string link;
    std::string file;
  } cases[] = {
      {dir.file("chain.obw"), real},
      {dir.file("down.obw"), inSub},
      {dir.file("dangling.obw"), dir.file("new-target.obw")},
  };
  for (const auto& c : cases) {
    WriteWholeFile(c.link, "new bytes for " + c.link);
    EXPECT_TRUE(fs::is_symlink(c.link)) << c.link;
    EXPECT_EQ(testing::ReadFile(c.file), "new bytes for " + c.link);
  }
  EXPECT_EQ(testing::EntryCount(dir.path()), 6u) << "nothing beside the files";
  EXPECT_EQ(testing::EntryCount(dir.file("sub")), 2u);
}

TEST_F(PosixWriterTest, ALoopOfLinksIsAnError) {
  fs::create_symlink(dir.file("b"), dir.file("a"));
  fs::create_symlink(dir.file("a"), dir.file("b"));
  EXPECT_THROW(WriteWholeFile(dir.file("a"), "x"), Error);
  EXPECT_TRUE(fs::is_symlink(dir.file("a")));
}

TEST_F(PosixWriterTest, DevicesAndFifosAreWrittenInPlace) {
  WriteWholeFile("/dev/null", "into the void");
  EXPECT_TRUE(S_ISCHR(Stat("/dev/null").st_mode));

  const std::string fifo = dir.file("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string received;
  std::thread reader([&] { received = testing::ReadFile(fifo); });
  const std::string bytes(300000, 'p');  // more than a pipe holds at once
  WriteWholeFile(fifo, bytes);
  reader.join();
  EXPECT_EQ(received, bytes);
  EXPECT_TRUE(S_ISFIFO(Stat(fifo).st_mode));
}

TEST_F(PosixWriterTest, TheReplacedFileKeepsItsModeAndANewFileFollowsTheUmask) {
  ASSERT_EQ(::chmod(real.c_str(), 0600), 0);
  WriteWholeFile(real, "new");
  EXPECT_EQ(Stat(real).st_mode & 07777, 0600u);
  ASSERT_EQ(::chmod(real.c_str(), 0754), 0);
  WriteWholeFile(real, "newer");
  EXPECT_EQ(Stat(real).st_mode & 07777, 0754u);

  mode_t old = ::umask(027);
  WriteWholeFile(dir.file("fresh.obw"), "fresh");
  ::umask(old);
  EXPECT_EQ(Stat(dir.file("fresh.obw")).st_mode & 07777, 0640u);
}

TEST_F(PosixWriterTest, TheReplacedFileKeepsItsOwnerWhereTheProcessMaySetIt) {
  if (::geteuid() != 0)
    GTEST_SKIP() << "only root may give a file to another owner";
  ASSERT_EQ(::chown(real.c_str(), kNobody, kNobody), 0);
  WriteWholeFile(real, "new");
  EXPECT_EQ(Stat(real).st_uid, kNobody);
  EXPECT_EQ(Stat(real).st_gid, kNobody);
}

TEST_F(PosixWriterTest, AReadOnlyFileIsNotReplacedBehindItsBack) {
  // The folder is writable, so only the file's own mode can refuse.
  ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
  ASSERT_EQ(::chmod(real.c_str(), 0444), 0);
  int result = AsOrdinaryUser([&] {
    try {
      WriteWholeFile(real, "replaced");
      return 1;
    } catch (const Error& e) {
      return std::string(e.what()) == "File access denied: \"" + real + "\" is read-only" ? 0 : 2;
    }
  });
  ASSERT_NE(result, testing::kNotOrdinary) << "could not become an ordinary user";
  EXPECT_EQ(result, 0);
  EXPECT_EQ(testing::ReadFile(real), "earlier");
  EXPECT_EQ(testing::EntryCount(dir.path()), 1u);
}

// A kill at the moment between naming the finished temporary and renaming
// it over the target (two calls, as no call links a file over another)
// leaves that temporary beside the target: whole, and under our own prefix.
// Nothing else may be left, and never a part of a file.
TEST_F(PosixWriterTest, AKilledWriteLeavesAWholeFileAndNothingPartBesideIt) {
  const std::string first(2 << 20, 'A');
  const std::string second(2 << 20, 'B');
  std::mt19937 random(12345);
  for (int round = 0; round < 12; ++round) {
    pid_t child = ::fork();
    if (child == 0) {
      for (;;) {
        WriteWholeFile(real, first);
        WriteWholeFile(real, second);
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 80000));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    std::string now = testing::ReadFile(real);
    EXPECT_TRUE(now == "earlier" || now == first || now == second)
        << "round " << round << ": " << now.size() << " bytes";
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
      if (entry.path() == real)
        continue;
      const std::string name = entry.path().filename().string();
      EXPECT_EQ(name.rfind(".orbilog-", 0), 0u) << "round " << round << ": " << name;
      const std::string left = testing::ReadFile(entry.path().string());
      EXPECT_TRUE(left == first || left == second)
          << "round " << round << ": " << name << " holds " << left.size() << " bytes";
      std::filesystem::remove(entry.path());
    }
  }
}

// The machine's files as FAT, exFAT and NTFS give them: no unnamed files,
// so every write goes through a named temporary.
class NamedTemporaries : public FileSystem {
 public:
  int inspect(const std::string& path, WriteTarget& target) override {
    return RealFileSystem().inspect(path, target);
  }
  int openInPlace(const std::string& path, std::unique_ptr<OutputFile>& file) override {
    return RealFileSystem().openInPlace(path, file);
  }
  int createTemporary(const std::string& path, std::unique_ptr<TemporaryFile>& file) override {
    return CreateNamedTemporary(path, file);
  }
};

TEST_F(PosixWriterTest, ASignalPartWayRemovesTheNamedTemporaryAndEndsAsTheSignalWould) {
  const std::string first(4 << 20, 'A');
  const std::string second(4 << 20, 'B');
  const int signals[] = {SIGINT, SIGTERM, SIGHUP};
  std::mt19937 random(4321);
  for (int round = 0; round < 12; ++round) {
    const int signal = signals[round % 3];
    pid_t child = ::fork();
    if (child == 0) {
      RemoveTemporariesOnSignals();
      NamedTemporaries named;
      try {
        for (;;) {
          WriteWholeFile(real, first, named);
          WriteWholeFile(real, second, named);
        }
      } catch (...) {
        ::_exit(1);  // the parent sees no signal, and the child runs no more tests
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(2000 + random() % 60000));
    ::kill(child, signal);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "round " << round;
    std::string now = testing::ReadFile(real);
    EXPECT_TRUE(now == "earlier" || now == first || now == second)
        << "round " << round << ": " << now.size() << " bytes";
    EXPECT_EQ(testing::EntryCount(dir.path()), 1u) << "round " << round;
  }
}

// The temporary's name must fit the folder whatever the target's own name:
// one of 255 bytes (85 characters of Chinese) is replaced again and again.
TEST_F(PosixWriterTest, ANameAtTheFoldersLimitIsReplacedAgain) {
  std::string name;
  while (name.size() + 3 <= 251)
    name += "\xE5\x8D\xAB";  // one CJK character
  name += ".obw";
  ASSERT_LE(name.size(), 255u);
  const std::string path = dir.file(name);
  NamedTemporaries named;
  for (FileSystem* files : {&RealFileSystem(), static_cast<FileSystem*>(&named)}) {
    for (const char* bytes : {"one", "two", "three"}) {
      WriteWholeFile(path, bytes, *files);
      EXPECT_EQ(testing::ReadFile(path), bytes);
    }
  }
  EXPECT_EQ(testing::EntryCount(dir.path()), 2u);
}

}  // namespace
}  // namespace orbilog
