// export --to csv and import of the CSV, as a user runs them: the list
// comes back byte for byte, and a CSV that would make a list the program
// cannot read back is refused at its line.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli_fixture.h"
#include "export/list_export.h"
#include "platform/file_system.h"
#include "platform/line_reader.h"

namespace orbilog::cli {
namespace {

using namespace std::string_literals;

const std::string kRest = "\t9750\t10600\t19.2E\t1\t0\t1\t0\t0\t0\r\n";

std::string Csv(const std::string& rows) {
  return "\xEF\xBB\xBF" + std::string(kListCsvHeader) + "\r\n" + rows;
}

TEST_F(CliTest, AListExportedAsCsvImportsAsTheVeryList) {
  const std::string list =
      Put("list.obw", "RX2135S\r\n\"tab\tin\"" + kRest + "\t11362\t22000\tH\r\n=HYPERLINK(\"x\")" +
                          kRest + "'=x'" + kRest + "\t3000\t1000\tV\r\n\r\n");
  const std::string csv = dir.file("list.csv");
  ASSERT_EQ(Run({"check", list}), 0) << err.str();
  ASSERT_EQ(Run({"export", list, "--to", "csv", "-o", csv}), 0) << err.str();
  const std::string back = dir.file("back.obw");
  EXPECT_EQ(Run({"import", "--model", "RX2135S", csv, "-o", back}), 0) << err.str();
  EXPECT_EQ(out.str(), "Imported 3 satellites, 2 transponders, 0 warnings\n");
  EXPECT_EQ(orbilog::testing::ReadFile(back), orbilog::testing::ReadFile(list));
}

TEST_F(CliTest, AnImportOfACsvThatNoListCouldHoldWritesNothingAndTellsTheLine) {
  const std::string good = "1,A,19.2E,9750,10600,1,0,1,0,0,0,11362,22000,H\r\n";
  const struct {
    std::string rows;
    std::string message;
  } cases[] = {
      {good + "2,\"A\0B\",0.8W,9750,10600,0,0,0,0,0,0,,,\r\n"s,
       ":3: a NUL byte, which a list cannot hold\n"},
      {good + "2," + std::string(LineReader::kMaxLineBytes, 'B') + ",0.8W,1,2,0,0,0,0,0,0,,,\r\n",
       ":3: the satellite's line in a list would be longer than 16777216 bytes\n"},
      {good + "2,\"" + std::string(LineReader::kMaxLineBytes, 'B') +
           "\"x,0.8W,1,2,0,0,0,0,0,0,,,\r\n",
       ":3: column Name: text after the closing quote\n"},
      {good + "1,A,19.2E,9750,10600,1,0,1,0,0,0,11362,22000,Q\r\n",
       ":3: column Polarization: 'Q' is neither H nor V\n"},
  };
  const std::string back = dir.file("back.obw");
  for (const auto& c : cases) {
    const std::string csv = Put("in.csv", Csv(c.rows));
    EXPECT_EQ(Run({"import", "--model", "RX2135S", csv, "-o", back}), 1);
    EXPECT_EQ(err.str(), CutPathForMessage(csv, kTerminalQuoteLimit) + c.message);
    EXPECT_FALSE(std::filesystem::exists(back));
  }
}

// A name typed in a spreadsheet in letters the editor has no byte for
// comes in with "?" for them, and the import says so.
TEST_F(CliTest, AnImportOfACsvTellsOfNamesThatLostCharacters) {
  const std::string csv =
      Put("typed.csv", Csv("1,\xE6\x97\xA5\xE6\x9C\xAC,19.2E,9750,10600,1,0,1,0,0,0,"
                           "11362,22000,H\r\n1,\xE6\x97\xA5\xE6\x9C\xAC,19.2E,"
                           "9750,10600,1,0,1,0,0,0,11494,22000,H\r\n"));
  const std::string back = dir.file("back.obw");
  ASSERT_EQ(Run({"import", "--model", "RX2135S", csv, "-o", back}), 0) << err.str();
  EXPECT_EQ(err.str(), csv +
                           ":2: warning: name \"\xE6\x97\xA5\xE6\x9C\xAC\" has characters the "
                           "editor cannot hold; they became \"?\"\n");
  EXPECT_NE(out.str().find("1 warnings"), std::string::npos) << out.str();
  EXPECT_NE(orbilog::testing::ReadFile(back).find("\r\n??\t9750"), std::string::npos);
}

// A CSV of a list is at most about three times its size; the list reader
// takes a list of any size, and so import takes its CSV.
TEST_F(CliTest, ACsvOfAListOfAnySizeImports) {
  const std::size_t size = LineReader::kMaxLineBytes - kRest.size() + 2;
  // The byte 0x80, three bytes in UTF-8: the most a list's byte becomes.
  std::string euros = "\xE2\x82\xAC";
  while (euros.size() < 3 * size)
    euros += euros;
  euros.resize(3 * size);
  std::string list = "RX2135S\r\n";
  std::string rows;
  for (const char* number : {"1", "2", "3"}) {
    list.append(size, '\x80').append(kRest);
    rows.append(number).append(",").append(euros).append(",19.2E,9750,10600,1,0,1,0,0,0,,,\r\n");
  }
  list += "\r\n";
  const std::string csv = Put("big.csv", Csv(rows));
  ASSERT_GT(std::filesystem::file_size(csv), kMaxSourceBytes);
  const std::string back = dir.file("back.obw");
  EXPECT_EQ(Run({"import", "--model", "RX2135S", csv, "-o", back}), 0) << err.str();
  EXPECT_TRUE(ReadWholeFile(back, list.size() + 1) == list);
}

}  // namespace
}  // namespace orbilog::cli
