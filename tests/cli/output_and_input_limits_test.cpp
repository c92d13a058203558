// What the command line does where its output cannot be written and where
// its input is a list cut by a NUL, a name that looks like an option, or a
// file or device too large to be a list or an image.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <streambuf>

#ifndef _WIN32
#include <sys/stat.h>
#endif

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
  // The image would hold only the part before the NUL.
  const std::string image = dir.file("cut.bin");
  EXPECT_EQ(Run({"convert", list, "-o", image}), 0);
  EXPECT_EQ(err.str(), warning);
  EXPECT_TRUE(std::filesystem::exists(image));
  const std::string strict = dir.file("strict.bin");
  EXPECT_EQ(Run({"convert", list, "-o", strict, "--strict"}), kFailure);
  EXPECT_EQ(err.str(), warning);
  EXPECT_FALSE(std::filesystem::exists(strict));
}

// Writing a list over itself drops what its reader passed over for good:
// the lines skipped and the bytes after a NUL. Elsewhere it loses nothing.
TEST_F(CliTest, AListThatLosesLinesIsNotWrittenOverItself) {
  const std::string sat = "B\t1\t2\t3.0E\t0\t0\t0\t0\t0\t0\r\n";
  const std::string lists[] = {kGoodList + sat + std::string(1, '\0') + sat,
                               kGoodList + "Lost\t9750\t10600\t5.0E\t1\t0\r\n" + sat};
  const std::string source = dir.file("sats.xml");
  ASSERT_EQ(Run({"export", Put("good.obw", kGoodList), "--to", "satellites.xml", "-o", source}), 0)
      << err.str();
  for (const std::string& bytes : lists) {
    const std::string list = Put("lossy.obw", bytes);
    const Args commands[] = {{"format", list, "-o", list},
                             {"update", list, "--from", source, "-o", list}};
    for (const Args& args : commands) {
      EXPECT_EQ(Run(args), kFailure) << args[0];
      EXPECT_NE(err.str().find(": would overwrite the input and lose what it does not read"),
                std::string::npos)
          << err.str();
      EXPECT_EQ(orbilog::testing::ReadFile(list), bytes) << args[0];
    }
    EXPECT_EQ(Run({"format", list, "-o", dir.file("elsewhere.obw")}), 0) << err.str();
  }
}

TEST_F(CliTest, ExportTakesItsFormatsInEitherCase) {
  const std::string list = Put("list.obw", kGoodList);
  const std::string csv = dir.file("list.csv");
  ASSERT_EQ(Run({"export", list, "--to", "CSV", "-o", csv}), 0) << err.str();
  const std::string xml = dir.file("satellites.xml");
  ASSERT_EQ(Run({"export", list, "--to", "Satellites.XML", "-o", xml}), 0) << err.str();
  EXPECT_EQ(orbilog::testing::ReadFile(csv).rfind("<?xml", 0), std::string::npos);
  EXPECT_EQ(orbilog::testing::ReadFile(xml).rfind("<?xml", 0), 0u);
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

// A FIFO that nobody writes reads as empty at once; opening it used to wait
// for a writer for good, so that each of these never returned.
TEST_F(CliTest, AFifoWithNoWriterEndsEveryCommand) {
  const std::string list = Put("list.obw", kGoodList);
  const std::string fifo = dir.file("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const Args commands[] = {
      {"check", fifo},
      {"lint", fifo},
      {"format", fifo, "-o", dir.file("f.obw")},
      {"convert", fifo, "-o", dir.file("c.bin")},
      {"export", fifo, "--to", "csv", "-o", dir.file("e.csv")},
      {"angles", fifo, "--at", "52.52N,13.40E"},
      {"diff", list, fifo},
      {"dump", fifo, "--model", "RX2135S"},
      {"import", "--model", "RX2135S", fifo, "-o", dir.file("i.obw")},
      {"update", list, "--from", fifo, "-o", dir.file("u.obw")},
  };
  for (const Args& args : commands) {
    EXPECT_NE(Run(args), kSuccess) << args[0];
    EXPECT_NE(err.str(), "") << args[0];
  }
}
#endif

}  // namespace
}  // namespace orbilog::cli
