// check, lint, convert and export read a list satellite by satellite, where the
// window loads it whole. Both ways must say and write the very same, so
// each list here goes both ways: through the commands, and through the
// whole tree as the window has it (LoadChannelList, CheckTree and
// BuildReceiverImage), with the commands' messages made from that.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "check/check.h"
#include "cli/cli.h"
#include "cli/image_output.h"
#include "cli/list_report.h"
#include "export/list_export.h"
#include "image/image_builder.h"
#include "image/image_layout.h"
#include "list/list_stream.h"
#include "platform/console_text.h"
#include "platform/line_reader.h"
#include "test_support.h"

namespace orbilog::cli {
namespace {

struct Outcome {
  int code = kSuccess;
  std::string out, err;
  bool wrote = false;
  std::string image;

  bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Outcome& o) {
  return os << "exit " << o.code << ", out " << o.out.size() << " bytes, err:\n"
            << o.err << (o.wrote ? "image of " + std::to_string(o.image.size()) : "no image");
}

std::optional<ChannelList> LoadWhole(const std::string& path, NodeLines& lines, std::ostream& err) {
  try {
    return LoadChannelList(path, &lines);
  } catch (const Error& e) {
    PrintError(err, path, e);
    return std::nullopt;
  }
}

void PrintFindings(std::ostream& stream, const std::string& path, const NodeLines& lines,
                   const std::vector<check::Finding>& findings) {
  for (const check::Finding& f : findings)
    PrintWarning(stream, path, lines.lineOf(f.Satellite, f.Transponder), FindingWarning(f));
}

Outcome WholeCheck(const std::string& path) {
  Outcome o;
  std::ostringstream err;
  NodeLines lines;
  if (auto list = LoadWhole(path, lines, err))
    PrintListWarnings(err, path, *list);
  else
    o.code = kFailure;
  o.err = err.str();
  return o;
}

Outcome WholeLint(const std::string& path) {
  Outcome o;
  std::ostringstream out, err;
  NodeLines lines;
  if (auto list = LoadWhole(path, lines, err)) {
    PrintListWarnings(err, path, *list);
    const auto findings = check::CheckTree(list->Tree, list->Model);
    PrintFindings(out, path, lines, findings);
    o.code = findings.empty() ? kSuccess : kFailure;
  } else {
    o.code = kFailure;
  }
  o.out = out.str();
  o.err = err.str();
  return o;
}

Outcome WholeConvert(const std::string& path, int medium, bool strict) {
  Outcome o;
  o.code = kFailure;
  std::ostringstream err;
  NodeLines lines;
  auto list = LoadWhole(path, lines, err);
  if (list && list->Tree.empty())
    err << EscapeControls(path) << ": No Data to Convert!\n";
  if (list && !list->Tree.empty()) {
    if (list->Nul)
      PrintWarning(err, path, list->Nul->Line, NulStopWarning(*list->Nul, "list"));
    const auto findings = check::CheckTree(list->Tree, list->Model, check::CodeSet::Image());
    PrintFindings(err, path, lines, findings);
    if (!(strict && (list->Nul || !findings.empty()))) {
      const ImageBytes image = BuildReceiverImage(list->Tree, list->Model, medium);
      o.code = kSuccess;
      o.wrote = true;
      o.image.assign(image.begin(), image.end());
    }
  }
  o.err = err.str();
  return o;
}

Outcome WholeExport(const std::string& path, bool csv) {
  Outcome o;
  std::ostringstream err;
  NodeLines lines;
  if (auto list = LoadWhole(path, lines, err)) {
    PrintListWarnings(err, path, *list);
    o.out = csv ? FormatListCsv(list->Tree) : FormatSatellitesXml(list->Tree);
  } else {
    o.code = kFailure;
  }
  o.err = err.str();
  return o;
}

class StreamedCommands : public ::testing::Test {
 protected:
  orbilog::testing::ScratchDir dir;
  const std::string image = dir.file("image.bin");

  Outcome Run(Args args) {
    std::filesystem::remove(image);
    std::ostringstream out, err;
    Outcome o;
    o.code = RunCli(std::move(args), out, err);
    o.out = out.str();
    o.err = err.str();
    o.wrote = std::filesystem::exists(image);
    if (o.wrote)
      o.image = orbilog::testing::ReadFile(image);
    return o;
  }

  std::string Put(const std::string& text) {
    const std::string path = dir.file("case.obw");
    orbilog::testing::WriteFile(path, text);
    return path;
  }

  // The commands and the whole tree agree on path, and nothing but the
  // image is ever left in the folder.
  void ExpectBothWaysAlike(const std::string& path, const std::string& what) {
    const std::size_t entries = orbilog::testing::EntryCount(dir.path());
    EXPECT_EQ(Run({"check", path}), WholeCheck(path)) << what;
    EXPECT_EQ(Run({"lint", path}), WholeLint(path)) << what;
    for (bool strict : {false, true}) {
      for (int medium : {kUsbDisk, kProgrammer}) {
        Args args{"convert", path,       "-o",
                  image,     "--medium", medium == kUsbDisk ? "usb" : "programmer"};
        if (strict)
          args.push_back("--strict");
        EXPECT_EQ(Run(args), WholeConvert(path, medium, strict))
            << what << (strict ? " strict " : " ") << medium;
      }
    }
    // To standard output the image is the output itself.
    Outcome whole = WholeConvert(path, kUsbDisk, false);
    std::swap(whole.out, whole.image);
    whole.wrote = false;
    EXPECT_EQ(Run({"convert", path, "-o", "-"}), whole) << what << " to standard output";
    for (bool csv : {false, true}) {
      whole = WholeExport(path, csv);
      const char* to = csv ? "csv" : "satellites.xml";
      EXPECT_EQ(Run({"export", path, "--to", to, "-o", "-"}), whole) << what << " " << to;
      // Into a file, the same bytes, and none where the list fails.
      whole.wrote = whole.code == kSuccess;
      std::swap(whole.out, whole.image);
      EXPECT_EQ(Run({"export", path, "--to", to, "-o", image}), whole) << what << " " << to;
    }
    std::filesystem::remove(image);
    EXPECT_EQ(orbilog::testing::EntryCount(dir.path()), entries) << what;
  }
};

std::string Sat(const std::string& name, const char* position = "19.2E") {
  return name + "\t9750\t10600\t" + position + "\t1\t0\t1\t0\t0\t0\r\n";
}

std::string Tps(int count, int from = 10700) {
  std::string text;
  for (int i = 0; i < count; ++i)
    text += "\t" + std::to_string(from + i) + "\t27500\t" + (i % 2 ? "H" : "V") + "\r\n";
  return text;
}

// Lists in the shapes that each part of the two ways handles on its own.
TEST_F(StreamedCommands, EveryShapeOfListGoesBothWaysAlike) {
  const std::string head = "RX2135S\r\n";
  struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"two clean satellites", head + Sat("Astra") + Tps(3) + Sat("Hot Bird", "13.0E") + Tps(2)},
      {"the other layout", "RX5173K\r\n" + Sat("Astra") + Tps(3) + Sat("Thor", "0.8W") + Tps(1)},
      {"no satellite", head},
      {"only lines passed over", head + "a\tb\r\n" + Tps(2) + "c\r\n"},
      {"an empty file", ""},
      {"an unknown model", "RX9999\r\n" + Sat("Astra") + Tps(1)},
      {"lines passed over, above and under satellites",
       head + "a\tb\tc\td\te\r\n" + Tps(2) + Sat("Astra") + Tps(1) + "x\ty\r\n" + Tps(2) +
           "1\t2\t3\t4\t5\t6\r\n" + Tps(1) + Sat("Hot Bird") + Tps(1)},
      {"a repeat after a line passed over, so its line does not follow",
       head + Sat("Astra") + Tps(2) + "x\ty\r\n" + Tps(2)},
      {"findings of every kind", head + Sat("A name too long for the image") + Tps(200) +
                                     Sat("Lnb", "200.0E") +
                                     "\t99999\t1\tH\r\n\t10700\t27500\tV\r\n\t10700\t27500\tV\r\n"},
      {"a NUL part way",
       head + Sat("Astra") + Tps(2) + std::string("\t1\0\t2\tH\r\n", 10) + Tps(3)},
      {"a bad number after findings", head + Sat("A name too long for the image") + Tps(2) +
                                          Sat("B") + "\t1x\t27500\tH\r\n" + Sat("C") + Tps(1)},
      {"a bad satellite line after good ones",
       head + Sat("A") + Tps(1) + "B\t1\t2\t3\t4\t5\t6\t7\t8\tx\r\n"},
      {"lone CRs and LFs",
       "RX2135S\rA\t9750\t10600\t19.2E\t1\t0\t1\t0\t0\t0\n\t11362\t22000\tH\r\t1\t2\tV"},
      {"quoted fields",
       head + "\"Sat\tOne\"\t9750\t10600\t19.2E\t1\t0\t1\t0\t0\t0\r\n\t1\t2\t'H\tV'\r\n"},
  };
  for (const auto& c : cases)
    ExpectBothWaysAlike(Put(c.text), c.what);
}

// Many pieces of the reader: lines cut at every place a piece can end,
// satellites whose transponders span pieces, findings and passed-over lines
// all through.
TEST_F(StreamedCommands, AListOfManyPiecesGoesBothWaysAlike) {
  std::string text = "RX4357S\r\n";
  for (int sat = 0; sat < 600; ++sat) {
    text += Sat("Satellite " + std::to_string(sat) + (sat % 7 ? "" : " with a long name"));
    text += Tps(50 + sat % 190, 10700 + sat % 3);
    if (sat % 11 == 0)
      text += "passed\tover\r\n" + Tps(2);
    if (sat % 13 == 0)
      text += "\t10701\t27500\tH\n";  // a repeat, ended by LF alone
  }
  ASSERT_GT(text.size(), 1u << 20);
  ExpectBothWaysAlike(Put(text), "many pieces");
  // All that was found on the way is dropped for the error on the last line.
  ExpectBothWaysAlike(Put(text + Sat("Last") + "\t10700\t27500x\tH\r\n"), "an error at the end");
}

TEST_F(StreamedCommands, ALineLongerThanAnyListsFailsAlike) {
  const std::string text =
      "RX2135S\r\n" + Sat("Astra") + Tps(2) + std::string((16 << 20) + 10, '7');
  ExpectBothWaysAlike(Put(text), "a line of 16 MB");
}

// What one reading of a list through the commands' receivers gives: the
// warnings, the findings and the image, or the error alone (what was held
// then is never told).
struct Reading {
  std::string warnings, findings, image, error;
  std::size_t satellites = 0;
  bool operator==(const Reading&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Reading& r) {
  return os << r.satellites << " satellites, " << r.warnings.size() << " bytes of warnings, "
            << r.findings.size() << " of findings, an image of " << r.image.size() << ", error '"
            << r.error << "'";
}

Reading ReadThrough(const std::string& path, const std::string& image, StreamOptions options) {
  Reading r;
  ImageOutput output(path, image, kUsbDisk);
  ListReport report(path, SkippedLines::Warn, check::CodeSet::All());
  report.passOn(output);
  try {
    const StreamedList list = StreamChannelList(path, report, options);
    r.satellites = list.Satellites;
    std::ostringstream out, err;
    EXPECT_TRUE(output.finish(out, err)) << err.str();
    r.image = orbilog::testing::ReadFile(image);
    r.warnings = report.warnings();
    r.findings = report.findings();
  } catch (const Error& e) {
    r.error = std::to_string(e.line()) + ": " + e.what();
  }
  return r;
}

// Pieces of any size read in slices on any number of threads give what
// one thread gives, line numbers, order and errors alike.
TEST_F(StreamedCommands, SlicesOnSeveralThreadsReadAsOneThreadDoes) {
  std::string text = "RX2135S\r\n";
  for (int sat = 0; sat < 900; ++sat) {
    text += Sat("Satellite " + std::to_string(sat) + (sat % 9 ? "" : " with a long name"));
    text += Tps(30 + sat * 7 % 170, 10700 + sat % 3);
    if (sat % 17 == 0)
      text += "passed\tover\r\n" + Tps(1) + "\t10701\t27500\tH\n";
  }
  const std::string broken =
      text.substr(0, text.size() * 2 / 3) + "\t1x\t2\tH\r\n" + text.substr(text.size() * 2 / 3);
  const std::string cut = text.substr(0, text.size() / 2) + std::string(1, '\0') + text;
  for (const auto& [what, list] :
       {std::pair{"clean", text}, {"an error", broken}, {"a NUL", cut}}) {
    const std::string path = Put(list);
    const Reading alone = ReadThrough(path, image, {LineReader::kPieceSize, 1});
    ASSERT_GT(alone.satellites + alone.error.size(), 0u) << what;
    for (std::size_t piece :
         {std::size_t{256} << 10, std::size_t{300} << 10, std::size_t{1} << 20}) {
      for (std::size_t jobs : {2u, 3u, 8u}) {
        EXPECT_EQ(ReadThrough(path, image, {piece, jobs}), alone)
            << what << ", pieces of " << piece << ", " << jobs << " threads";
      }
    }
  }
}

#ifdef ORBILOG_SOURCE_DIR
// The example list and every input the fuzzers kept, lists or not.
TEST_F(StreamedCommands, TheExampleAndEveryFuzzInputGoBothWaysAlike) {
  namespace fs = std::filesystem;
  const fs::path source(ORBILOG_SOURCE_DIR);
  std::vector<fs::path> inputs{source / "examples" / "channels.obw"};
  for (const auto& entry : fs::recursive_directory_iterator(source / "fuzz" / "corpus")) {
    if (entry.is_regular_file())
      inputs.push_back(entry.path());
  }
  ASSERT_GT(inputs.size(), 20u);
  for (const fs::path& input : inputs)
    ExpectBothWaysAlike(input.string(), input.string());
}
#endif

}  // namespace
}  // namespace orbilog::cli
