// What the command line does where its output cannot be written and where
// its input is a list cut by a NUL, a name that looks like an option, or a
// file or device too large to be a list or an image.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <streambuf>

#include "cli_fixture.h"

namespace orbilog::cli {
namespace {

// Standard output on a disk that fills after room bytes, failing as the C
// library's writes do: a short write with errno set.
class FullDisk : public std::streambuf {
 public:
  explicit FullDisk(std::size_t room) : room_(room) {}
  std::string kept;

 protected:
  std::streamsize xsputn(const char* data, std::streamsize size) override {
    const std::size_t fits = std::min(room_ - kept.size(), static_cast<std::size_t>(size));
    kept.append(data, fits);
    if (fits < static_cast<std::size_t>(size))
      errno = ENOSPC;
    return static_cast<std::streamsize>(fits);
  }
  int_type overflow(int_type c) override {
    char byte = static_cast<char>(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
  }

 private:
  std::size_t room_;
};

TEST_F(CliTest, AFailingStandardOutputFailsTheCommand) {
  const std::string list = Put("list.obw", kGoodList);
  const std::string image = dir.file("image.bin");
  ASSERT_EQ(Run({"convert", list, "-o", image}), 0) << err.str();
  const Args commands[] = {
      {"convert", list, "-o", "-"},
      {"format", list, "-o", "-"},
      {"dump", image, "--model", "RX2135S"},
  };
  for (const Args& args : commands) {
    FullDisk disk(20);
    std::ostream stick(&disk);
    err.str("");
    EXPECT_EQ(RunCli(args, stick, err), kFailure) << args[0];
    EXPECT_EQ(err.str(), "orbilog-cli: -: I/O error " + std::to_string(ENOSPC) + ": " +
                             std::generic_category().message(ENOSPC) + "\n")
        << args[0];
  }
}

TEST_F(CliTest, ANulThatEndsAListIsToldByEveryCommandThatReadsIt) {
  const std::string sat = "B\t1\t2\t3.0E\t0\t0\t0\t0\t0\t0\r\n";
  const std::string list = Put("cut.obw", kGoodList + sat + std::string(1, '\0') + sat + sat);
  const std::string warning = list + ":6: warning: the list ends at a NUL byte; " +
                              std::to_string(2 * sat.size()) + " bytes after it are not read\n";
  EXPECT_EQ(Run({"check", list}), 0);
  EXPECT_EQ(err.str(), warning);
  EXPECT_EQ(Run({"format", list, "-o", dir.file("out.obw")}), 0);
  EXPECT_EQ(err.str(), warning);
  Run({"lint", list});
  EXPECT_EQ(err.str(), warning);
}

TEST_F(CliTest, TwoDashesEndTheOptions) {
  const std::string list = Put("-o", kGoodList);
  const auto before = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  EXPECT_EQ(Run({"check", "--", "-o"}), 0) << err.str();
  EXPECT_EQ(Run({"format", "-o", "copy.obw", "--", "-o"}), 0) << err.str();
  EXPECT_EQ(orbilog::testing::ReadFile(dir.file("copy.obw")), kGoodList);
  EXPECT_EQ(Run({"check", "--"}), kUsage) << "-- is no list";
  std::filesystem::current_path(before);
}

TEST_F(CliTest, AnImageLargerThanAnyModelMakesIsRefusedUnread) {
  const std::string huge = dir.file("huge.bin");
  {
    std::ofstream file(huge, std::ios::binary);
    file.seekp((std::streamoff{4} << 30) - 1);  // 4 GiB, sparse
    file.put('\0');
  }
  EXPECT_EQ(Run({"dump", huge, "--model", "RX2135S"}), kFailure);
  EXPECT_NE(err.str().find("image size 4294967296 is more than"), std::string::npos) << err.str();
  std::filesystem::remove(huge);
}

#ifndef _WIN32
TEST_F(CliTest, EndlessDevicesEndWithAMessage) {
  const std::string list = Put("list.obw", kGoodList);
  const Args commands[] = {
      {"dump", "/dev/zero", "--model", "RX2135S"},
      {"check", "/dev/zero"},
      {"check", "/dev/urandom"},
      {"import", "--model", "RX2135S", "/dev/zero", "-o", dir.file("i.obw")},
      {"update", list, "--from", "/dev/zero", "-o", dir.file("u.obw")},
  };
  for (const Args& args : commands) {
    EXPECT_EQ(Run(args), kFailure) << args[0] << " " << args[1];
    EXPECT_NE(err.str(), "") << args[0];
  }
}
#endif

}  // namespace
}  // namespace orbilog::cli
