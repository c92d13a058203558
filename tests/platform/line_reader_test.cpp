#include "platform/line_reader.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <span>
#include <string>
#include <vector>

#include "list/channel_list.h"
#include "platform/error.h"
#include "platform/native_files.h"
#include "platform/whole_file_writer.h"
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
  ScriptedInput(std::string text, int error, std::size_t step = 3, bool regular = true)
      : text_(std::move(text)), error_(error), step_(step), regular_(regular) {}
  int read(char* data, std::size_t size, std::size_t& got) override {
    if (at_ == text_.size() && error_ != 0)
      return error_;
    got = std::min({size, step_, text_.size() - at_});
    text_.copy(data, got, at_);
    at_ += got;
    ends += got == 0 ? 1 : 0;
    return 0;
  }
  bool regular() const override { return regular_; }
  int ends = 0;  // reads that gave the end

 private:
  std::string text_;
  int error_;
  std::size_t step_;
  bool regular_;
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

// Everything a parse gives, in one comparable text: each node's file line
// and record, and the lines passed over.
void DescribeSatellite(std::string& out, int line, const TSatRecord& sat) {
  out += std::to_string(line) + ": " + sat.Name + " " + std::to_string(sat.Longitude) + "\n";
}
void DescribeTransponder(std::string& out, int line, const TTpRecord& r) {
  out += "  " + std::to_string(line) + ": [" + r.Caption.str() + "] " + std::to_string(r.Freq) +
         " " + std::to_string(r.SymbolRate) + " " + std::to_string(r.Polarity) + "\n";
}
void DescribeSkipped(std::string& out, int line, std::size_t fields) {
  out += "skipped " + std::to_string(line) + " of " + std::to_string(fields) + "\n";
}

std::string Describe(const SatelliteTree& tree, const NodeLines& lines,
                     const std::vector<SkippedLine>& skipped) {
  std::string out;
  for (std::size_t s = 0; s < tree.satelliteCount(); ++s) {
    const SatNode& sat = tree.satellite(s);
    DescribeSatellite(out, lines.lineOf(s, -1), sat.Record);
    for (std::size_t t = 0; t < sat.Children.size(); ++t)
      DescribeTransponder(out, lines.lineOf(s, static_cast<int>(t)), sat.Children[t].Record);
  }
  for (const SkippedLine& line : skipped)
    DescribeSkipped(out, line.Line, line.Fields);
  return out;
}

// The list read the plain way, line by line and field by field, as a
// reference for the reader and the one-pass parser together.
std::string DescribeByFields(const std::string& text) {
  std::string nodes, passed;
  bool inSatellite = false;
  const std::vector<std::string_view> lines = SplitLines(text);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const int line = static_cast<int>(i) + 1;
    const std::vector<std::string_view> fields = SplitFields(lines[i]);
    if (fields.size() == 10) {
      DescribeSatellite(nodes, line, ParseSatelliteFields(fields));
      inSatellite = true;
    } else if (fields.size() == 3) {
      const TTpRecord tp = ParseTransponderFields(fields);
      if (inSatellite)
        DescribeTransponder(nodes, line, tp);
    } else if (!fields.empty()) {
      DescribeSkipped(passed, line, fields.size());
    }
  }
  return nodes + passed;
}

// Read in pieces of any size, a list parses as its whole text split at
// once: the same records, the same lines, the same lines passed over.
TEST(LineReader, ParsesAListInPiecesAsTheWholeText) {
  const std::string satellite = "Astra\t9750\t10600\t19.2E\t1\t0\t1\t0\t0\t0";
  const std::string texts[] = {
      "RX2135S\r\n" + satellite + "\r\n\t10700\t27500\tH\r\n\t10701\t27500\tV\r\n\r\n",
      "RX2135S\n\t1\t2\tH\n" + satellite + "\n\t1\t2\tH\n\t 3\t4\tV\n\t5\t6\n\t7\t8\tVx",
      "RX2135S\r" + satellite + "\r\t1\t2\tH\r\r\t3\t4\tV\r" + satellite + "\r\t9\t9\tH\r",
      "RX2135S\r\n" + satellite + "\r\n\t1\t2\tH\n\r\t3\t4\t\"H\"\r\n\t1234567890\t1\tH",
      "RX2135S\r\n" + satellite + "\r\n\t1\t2\tpolarity of many bytes\r\n",
      "RX2135S\r\n" + satellite + "\r\n\t1\t2\tH\r\n\r\n\t3\t4\tV\r\n" + satellite +
          "\r\n\t5\t6\tH\r\n",
      std::string("RX2135S\r\n") + satellite + "\r\n\t1\t2\tH\r\n\t3\t4\tV" + '\0' +
          "\r\n\t5\t6\tH\r\n",
  };
  testing::ScratchDir dir;
  const std::string path = dir.file("list.obw");
  for (const std::string& text : texts) {
    const std::string described = DescribeByFields(text);
    WriteWholeFile(path, text);
    for (std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{7},
                              std::size_t{16}, LineReader::kPieceSize}) {
      LineReader reader(path, piece);
      ASSERT_TRUE(ReadListModel(reader));
      NodeLines lines;
      std::vector<SkippedLine> skipped;
      const SatelliteTree tree = ParseChannelLines(reader, 2, &skipped, &lines);
      EXPECT_EQ(Describe(tree, lines, skipped), described)
          << ::testing::PrintToString(text) << " in pieces of " << piece;
    }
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

// A terminal gives the end once for each time it is asked: the reader must
// not ask again, for every way a list can end.
TEST(LineReader, AsksForTheEndOnlyOnce) {
  using namespace std::literals;
  for (const std::string& text : {"RX2135S\r\n"s, "RX2135S\r\nA\t1\r\n"s, "XX\r\n"s, ""s,
                                  "RX2135S\r\nA\t1\t2\t3E\t0\t0\t0\t0\t0\tx\r\n"s}) {
    auto input = std::make_unique<ScriptedInput>(text, 0);
    ScriptedInput& terminal = *input;
    LineReader reader("/dev/tty", std::move(input));
    try {
      if (ReadListModel(reader))
        ParseChannelLines(reader);
    } catch (const Error&) {
    }
    EXPECT_EQ(terminal.ends, 1) << ::testing::PrintToString(text);
  }
}

// A plain file that knows its size: what follows a NUL is counted, never
// read, however large (a disk image opened by mistake).
class SizedFile : public NativeInput {
 public:
  SizedFile(std::string head, std::uint64_t size) : head_(std::move(head)), size_(size) {}
  int read(char* data, std::size_t size, std::size_t& got) override {
    if (at_ == head_.size()) {
      ++readsPast;  // the rest of a file this size would take minutes
      return EIO;
    }
    got = head_.copy(data, size, at_);
    at_ += got;
    return 0;
  }
  bool regular() const override { return true; }
  std::optional<std::uint64_t> rest() override { return size_ - at_; }
  int readsPast = 0;

 private:
  std::string head_;
  std::uint64_t size_;
  std::size_t at_ = 0;
};

TEST(LineReader, CountsWhatFollowsANulFromTheFilesSize) {
  const std::string head = "RX2135S\r\nA\t1\t2\t3.0E\t0\t0\t0\t0\t0\t0\r\n" + std::string(1, '\0');
  const std::uint64_t size = std::uint64_t{64} << 30;
  auto input = std::make_unique<SizedFile>(head, size);
  SizedFile& file = *input;
  LineReader reader("/dev/disk.img", std::move(input));
  ASSERT_TRUE(ReadListModel(reader));
  ParseChannelLines(reader);
  reader.drain();  // once more, as a caller may: nothing is counted twice
  const std::optional<NulStop> stop = reader.nulStop(3);
  ASSERT_TRUE(stop && stop->BytesAfter);
  EXPECT_EQ(*stop->BytesAfter, size - head.size());
  EXPECT_EQ(file.readsPast, 0);
}

// A format that refuses a NUL must know the line it ends, in every piece
// size: the line just given, or the one after a line end.
TEST(LineReader, TellsWhetherANulEndedTheLineItGave) {
  const struct {
    const char* text;
    std::size_t size;
    bool cut;  // after the first line
  } cases[] = {
      {"ab\0cd", 5, true}, {"ab\r\n\0cd", 7, false}, {"ab\r\0", 4, false}, {"ab", 2, false}};
  for (const auto& c : cases) {
    for (std::size_t piece : {2u, 3u, 1024u}) {
      LineReader reader("text", TextAsInput({c.text, c.size}), piece);
      ASSERT_EQ(reader.next(), "ab");
      EXPECT_EQ(reader.lineEndedAtNul(), c.cut) << c.size << " in pieces of " << piece;
    }
  }
}

TEST(LineReader, AFormatOfLongerLinesGivesItsOwnLimit) {
  const std::string text = "abcd\nabcde\n";
  LineReader reader("text", TextAsInput(text), 2, 4);
  EXPECT_EQ(reader.next(7), "abcd");
  try {
    reader.next(8);
    ADD_FAILURE() << "a line of 5 bytes was given";
  } catch (const LineTooLong& e) {
    EXPECT_STREQ(e.what(), "line longer than 4 bytes");
    EXPECT_EQ(e.line(), 8);
  }
  LineReader wide("text", TextAsInput(text), 2, 5);
  EXPECT_EQ(ReadAll(wide), (Strings{"abcd", "abcde"}));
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
