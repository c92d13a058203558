#include "data/line_reader.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "data/channel_list.h"
#include "data/error.h"
#include "data/native_files.h"
#include "data/whole_file_writer.h"
#include "test_support.h"

namespace orbilog {
namespace {

using Strings = std::vector<std::string>;

Strings ReadAll(LineReader& reader) {
  Strings lines;
  while (auto line = reader.next())
    lines.emplace_back(*line);
  return lines;
}

// Hands out text a few bytes at a time, then fails with error once it is
// used up (or ends, when error is 0).
class ScriptedInput : public NativeInput {
 public:
  ScriptedInput(std::string text, int error, std::size_t step = 3)
      : text_(std::move(text)), error_(error), step_(step) {}
  int read(char* data, std::size_t size, std::size_t& got) override {
    if (at_ == text_.size() && error_ != 0)
      return error_;
    got = std::min({size, step_, text_.size() - at_});
    text_.copy(data, got, at_);
    at_ += got;
    return 0;
  }

 private:
  std::string text_;
  int error_;
  std::size_t step_;
  std::size_t at_ = 0;
};

// Line ends on every side of a piece's edge: the lines must be those of
// the whole text split at once, for every piece size.
TEST(LineReader, GivesTheLinesOfTheWholeTextForEveryPieceSize) {
  const std::string texts[] = {
      "",
      "RX2135S\r\nAstra\t9750\r\n\t10700\t27500\tH\r\n\r\n",
      "a\rb\nc\r\nd",
      "a\n\rb\r\rc\r",
      "\r\n\r\n\n\r",
      std::string("a\r\nb\0c\r\nd", 10),
      std::string("\0RX2135S\r\n", 10),
      "one line longer than any small piece, without an end",
      "short\r\n" + std::string(100, 'x') + "\r\ntail\r",
  };
  testing::ScratchDir dir;
  const std::string path = dir.file("lines.obw");
  for (const std::string& text : texts) {
    WriteWholeFile(path, text);
    const std::vector<std::string_view> whole = SplitLines(text);
    const Strings expected(whole.begin(), whole.end());
    for (std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{5},
                              std::size_t{8}, LineReader::kPieceSize}) {
      LineReader reader(path, piece);
      EXPECT_EQ(ReadAll(reader), expected)
          << ::testing::PrintToString(text) << " in pieces of " << piece;
      EXPECT_FALSE(reader.next()) << "the end stays the end";
    }
    // Reads that come short of the piece, as from a pipe.
    LineReader trickle(path, std::make_unique<ScriptedInput>(text, 0), 4);
    EXPECT_EQ(ReadAll(trickle), expected) << ::testing::PrintToString(text);
  }
}

template <typename Read>
std::string ErrorOf(Read read) {
  try {
    read();
  } catch (const Error& e) {
    return e.what();
  }
  return "no error";
}

// Read whole, a file that fails part-way fails as unreadable, whatever its
// lines hold; read in pieces it must still.
TEST(LineReader, AReadErrorGoesBeforeWhatTheLinesHold) {
  using namespace std::literals;
  struct {
    std::string text;
    const char* why;
  } cases[] = {
      {"Astra\t9750\t10600\t19.2E\t1\t0\t1\t0\t0\t0\r\n"s, "lines that parse"},
      {"Astra\t97x0\t10600\t19.2E\t1\t0\t1\t0\t0\t0\r\n\t1\t2\tH\r\n"s, "a conversion error"},
      {"Astra\t9750\t10600\t19.2E\t1\t0\t1\t0\t0\t0\r\n\0 after a NUL"s, "a NUL"},
  };
  for (const auto& c : cases) {
    LineReader reader("/lists/failing.obw", std::make_unique<ScriptedInput>(c.text, EIO));
    const std::string error = ErrorOf([&] { ParseChannelLines(reader); });
    EXPECT_EQ(error.rfind("Cannot read file \"", 0), 0u) << c.why << ": " << error;
  }
  for (const std::string& first : {"XX1\r\n"s, ""s}) {
    LineReader reader("/lists/failing.obw", std::make_unique<ScriptedInput>(first, EIO));
    const std::string error = ErrorOf([&] { ReadListModel(reader); });
    EXPECT_EQ(error.rfind("Cannot read file \"", 0), 0u)
        << "a first line that names no model reads on to the read error: " << error;
  }
}

TEST(LineReader, AMissingFileIsACannotOpen) {
  testing::ScratchDir dir;
  try {
    LineReader reader(dir.file("none.obw"));
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Cannot open file \"", 0), 0u) << e.what();
  }
}

}  // namespace
}  // namespace orbilog
