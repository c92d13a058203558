// Sources as they come from other tools: satellites.xml in UTF-16, as
// Windows programs write it, and a scan table cut short by a NUL byte.
#include <gtest/gtest.h>

#include "import/scan_import.h"
#include "platform/error.h"
#include "test_support.h"

namespace orbilog {
namespace {

// The name holds byte FC, outside ASCII, so a wrong decoding shows in Name. The body carries no
// XML declaration, as each test form puts its own in front.
const std::string kXmlBody =
    "<satellites>\n"
    "<sat name=\"T\xFCrksat 42E\" flags=\"0\" position=\"420\">\n"
    "  <transponder frequency=\"11096000\" symbol_rate=\"30000000\" polarization=\"1\"/>\n"
    "</sat>\n</satellites>\n";

// Latin-1 text as UTF-16 in either byte order, with or without its
// byte-order mark.
std::string Utf16(const std::string& latin1, bool little, bool marked) {
  // FF FE marks little-endian text and FE FF big-endian; unmarked text starts straight with its
  // first character.
  std::string text = !marked ? "" : little ? "\xFF\xFE" : "\xFE\xFF";
  for (char c : latin1) {
    // Latin-1 codes equal the first 256 Unicode code points, so the high byte is always zero: FC
    // becomes FC 00 in little order and 00 FC in big.
    text += little ? c : '\0';
    text += little ? '\0' : c;
  }
  return text;
}

TEST(UnusualSources, SatellitesXmlInUtf16ReadsAsInUtf8) {
  testing::ScratchDir dir;
  const std::string utf8 = dir.file("utf8.xml");
  // The reference is the same body at one byte per character, under a declaration that names its
  // encoding.
  testing::WriteFile(utf8, "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n" + kXmlBody);
  ImportWarnings expectedWarnings;
  const auto expected = ReadScanFile(utf8, expectedWarnings);
  ASSERT_EQ(expected.size(), 1u);
  const struct {
    bool little, marked;
    const char* declaration;
  } forms[] = {
      {true, true, "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n"},
      {false, true, "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n"},
      {true, true, ""},
      {false, true, ""},
      {true, false, "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n"},
      {false, false, "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n"},
  };
  // Each form has a byte-order mark, a declaration or both; none lacks both.
  for (const auto& [little, marked, declaration] : forms) {
    const std::string path = dir.file("utf16.xml");
    testing::WriteFile(path, Utf16(declaration + kXmlBody, little, marked));
    ImportWarnings warnings;
    const auto read = ReadScanFile(path, warnings);
    ASSERT_EQ(read.size(), 1u) << little << marked << declaration;
    EXPECT_EQ(read[0].Name, expected[0].Name) << little << marked;
    EXPECT_EQ(read[0].Position, expected[0].Position);
    ASSERT_EQ(read[0].Transponders.size(), 1u);
    EXPECT_EQ(read[0].Transponders[0].FrequencyKhz, expected[0].Transponders[0].FrequencyKhz);
  }
}

TEST(UnusualSources, ANulHalfWayThroughATableIsTold) {
  testing::ScratchDir dir;
  const std::string first = "S 11362000 H 22000000 5/6\n";
  const std::string second = "S 11494000 H 22000000 2/3\n";
  const std::string path = dir.file("Astra-19.2E");
  // The NUL is added as a counted string, because a plain literal would be cut at it.
  testing::WriteFile(path, first + std::string(1, '\0') + second);
  ImportWarnings warnings;
  const auto read = ReadScanFile(path, warnings);
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].Transponders.size(), 1u) << "the NUL still ends the table";
  ASSERT_FALSE(warnings.empty());
  EXPECT_EQ(warnings[0].where, path + ":2");
  EXPECT_EQ(warnings[0].message, "the table ends at a NUL byte; " + std::to_string(second.size()) +
                                     " bytes after it are not read");
}

TEST(UnusualSources, AnEndlessSourceIsRefusedWithItsSize) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no endless device files";
#else
  ImportWarnings warnings;
  try {
    // This device never reports an end of file, so only the size limit, 128 MiB, lets the call
    // return.
    ReadScanFile("/dev/zero", warnings);
    FAIL();
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "Cannot read file \"/dev/zero\". It holds more than 134217728 bytes");
  }
#endif
}

}  // namespace
}  // namespace orbilog
