// orbilog --sheet, read back with poppler's tools: what an installer finds
// on the page, against what orbilog-cli angles says of the same list.
#include "ui/picture_windows/sheet_command.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <sstream>

#include "test_support.h"
#include "ui/picture_windows/pdf_reader.h"

namespace orbilog {
namespace {

using testing::HavePdfTools;
using testing::PdfInfo;
using testing::PdfLines;
using testing::ScratchDir;
using testing::WriteFile;

// Both the sheet and orbilog-cli get this same text, so a difference in the angles cannot come
// from the place.
constexpr const char* kBerlin = "52.52N,13.40E";

// One satellite as orbilog-cli angles prints it.
struct CliAngles {
  // Kept as printed text and not as numbers, so the sheet has to agree with the command to the
  // last digit.
  QString Position, Name, Azimuth, Elevation, Skew;
  bool Below = false;
};

// Runs the command-line program as a process of its own and takes its output apart line by line.
// If it fails, the list comes back empty, which the caller has to check, or a loop over it would
// pass without testing anything.
std::vector<CliAngles> AnglesOf(const QString& list, const QString& at) {
  QProcess cli;
  cli.start(ORBILOG_CLI, {"angles", list, "--at", at});
  EXPECT_TRUE(cli.waitForFinished(60000));
  // The name is matched lazily up to the word azimuth, so it may contain spaces. Lines of another
  // shape, such as the empty one after the last line break, are skipped.
  const QRegularExpression line(
      R"(^(\S+)\s+(.*?)\s+azimuth\s+(\S+)\s+elevation\s+(\S+)\s+skew\s+(\S+)(\s+below horizon)?$)");
  std::vector<CliAngles> all;
  for (const QString& text : QString::fromUtf8(cli.readAllStandardOutput()).split('\n')) {
    const QRegularExpressionMatch m = line.match(text);
    // The sixth group is optional, and its captured length is 0 when the line does not end in
    // "below horizon".
    if (m.hasMatch())
      all.push_back({m.captured(1), m.captured(2), m.captured(3), m.captured(4), m.captured(5),
                     m.capturedLength(6) > 0});
  }
  return all;
}

// A list of count satellites round the arc, each on a port and with a
// transponder, every seventh Unicable.
std::string LongList(int count) {
  std::string list = "RX2135S\r\n";
  for (int i = 0; i < count; ++i) {
    // Spreads the satellites from west to east in tenths of a degree. With a count of 2000, i = 0
    // gives -1799 or 179.9W, i = 1000 gives 0 or 0.0E, and i = 1999 gives 1798 or 179.8E. The
    // product has to fit an int, which holds up to a count of about 596,000.
    const int tenths = (i * 3599 / count) - 1799;
    // The sign goes into the letter, so it is removed before dividing: -8 becomes 0.8W. Without
    // abs the remainder of a negative number would be negative too and put a second minus into the
    // text.
    const std::string position = std::to_string(std::abs(tenths) / 10) + "." +
                                 std::to_string(std::abs(tenths) % 10) + (tenths < 0 ? "W" : "E");
    char name[16];
    std::snprintf(name, sizeof name, "Sat %04d", i);
    // The ports run through 0 to 4 for DiSEqC 1.0 and 0 to 16 for 1.1, so satellites without a
    // port occur as well.
    list += std::string(name) + "\t9750\t10600\t" + position + "\t1\t" + (i % 7 == 0 ? "1" : "0") +
            "\t" + std::to_string(i % 5) + "\t" + std::to_string(i % 17) + "\t" +
            std::to_string(i % 8) + "\t1210\r\n";
    // The tab at the start makes this line a transponder of the satellite just written. The
    // frequencies run from 10700 to 12699 and then start again.
    list += "\t" + std::to_string(10700 + i % 2000) + "\t27500\tH\r\n";
  }
  return list;
}

class SheetCommandTest : public ::testing::Test {
 protected:
  // A skip in SetUp keeps the test's body from running, so a machine without the tools reports
  // skipped tests, not failed ones.
  void SetUp() override {
    if (!HavePdfTools())
      GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
  }
  QString put(const std::string& name, const std::string& bytes) {
    WriteFile(dir.file(name), bytes);
    return path(name);
  }
  QString path(const std::string& name) { return QString::fromStdString(dir.file(name)); }
  // Puts --sheet in front, so tests give only the arguments that follow it. The two streams are
  // kept apart because the sheet itself can go to the standard output.
  int run(const QStringList& args, std::string* said = nullptr, std::string* out = nullptr) {
    std::ostringstream o, e;
    const int status = RunSheetCommand(QStringList{"--sheet"} + args, o, e);
    if (said)
      *said = e.str();
    if (out)
      *out = o.str();
    return status;
  }
  // Makes a sheet for Berlin and returns its lines. The date is fixed so that the declination does
  // not drift with the day of the run. Extra arguments come last, so a second --date has to win
  // over this one. Each call writes the same sheet.pdf, which afterwards holds the latest sheet
  // only.
  QStringList sheet(const QString& list, const QStringList& more = {}) {
    const QString pdf = path("sheet.pdf");
    std::string said;
    EXPECT_EQ(
        run(QStringList{list, "--at", kBerlin, "-o", pdf, "--date", "2026-12-18"} + more, &said), 0)
        << said;
    return PdfLines(pdf);
  }

  ScratchDir dir;
};

// Finds, from line on, the row of a satellite: its name, then its position.
qsizetype RowOf(const QStringList& lines, const CliAngles& sat, qsizetype from) {
  // The search begins at from and not at the top, which lets the caller demand an order. A result
  // of -1 means there is no such row in the rest of the sheet.
  for (qsizetype i = from; i < lines.size(); ++i) {
    if (lines[i].startsWith(sat.Name + " " + sat.Position + " "))
      return i;
  }
  return -1;
}

TEST_F(SheetCommandTest, EverySatelliteStandsOnTheSheetAsAnglesPointsToIt) {
  struct {
    std::string name;
    std::string list;
    const char* paper;
    const char* size;
  } cases[] = {
      {"example.obw", testing::ReadFile(ORBILOG_SOURCE_DIR "/examples/channels.obw"), "a4",
       "842 x 595 pts (A4)"},
      {"long.obw", LongList(2000), "letter", "792 x 612 pts (letter)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString list = put(c.name, c.list);
    const QStringList lines = sheet(list, {"--paper", c.paper});
    const QString pdf = path("sheet.pdf");
    EXPECT_EQ(PdfInfo(pdf, "Page size"), c.size);
    const std::vector<CliAngles> angles = AnglesOf(list, kBerlin);
    ASSERT_FALSE(angles.empty());
    // Moves past each row found, so the satellites have to appear in the order of orbilog-cli, and
    // two with equal name and position each need a row of their own.
    qsizetype at = 0;
    for (const CliAngles& sat : angles) {
      const qsizetype row = RowOf(lines, sat, at);
      ASSERT_GE(row, 0) << sat.Name.toStdString() << " is missing or out of order";
      const QString& text = lines[row];
      if (sat.Below) {
        EXPECT_TRUE(text.endsWith("below the horizon")) << text.toStdString();
      } else {
        // AZIMUTH MAGNETIC ELEVATION SKEW end the row.
        const QStringList tail = text.split(' ').mid(text.split(' ').size() - 4);
        // The columns are counted from the end because a name may hold spaces and shift those at
        // the front. The magnetic azimuth, tail[1], is passed over here, as orbilog-cli does not
        // print it.
        ASSERT_EQ(tail.size(), 4);
        EXPECT_EQ(tail[0], sat.Azimuth) << text.toStdString();
        EXPECT_EQ(tail[2], sat.Elevation) << text.toStdString();
        EXPECT_EQ(tail[3], sat.Skew) << text.toStdString();
      }
      at = row + 1;
    }
    const int pages = PdfInfo(pdf, "Pages").toInt();
    // Both %2 are replaced by the same count, so the line looked for is the foot of the last page:
    // with 40 pages, "long.obw Page 40 of 40".
    EXPECT_TRUE(
        lines.contains(QString("%1 Page %2 of %2").arg(QString::fromStdString(c.name)).arg(pages)));
    if (c.name == "long.obw") {
      EXPECT_GT(pages, 20);
      // The table's head stands on each of its pages.
      EXPECT_GT(lines.filter(QRegularExpression("^Satellite Position")).size(), 20);
    }
  }
}

TEST_F(SheetCommandTest, TheMagneticAzimuthIsTheTrueOneLessTheDeclination) {
  const QStringList lines =
      sheet(put("a.obw", "RX2135S\r\nAstra\t9750\t10600\t19.2E\t1\t0\t1\t0\t0\t0\r\n"));
  // Matches an easterly declination only, which is what Berlin has. The number is captured so that
  // the sheet's own value can be used in the sum below.
  const QRegularExpression declination(R"(Magnetic declination: (\d+\.\d)° east)");
  const QStringList found = lines.filter(declination);
  ASSERT_EQ(found.size(), 1);
  const double d = declination.match(found[0]).captured(1).toDouble();
  EXPECT_NEAR(d, 5.2, 0.3);  // Berlin at the end of 2026
  const QStringList row = lines.filter(QRegularExpression("^Astra 19.2E "))[0].split(' ');
  const double trueAzimuth = row[row.size() - 4].toDouble();
  const double magnetic = row[row.size() - 3].toDouble();
  // Printed figures are rounded, so the sum may miss by a tenth: 171.46 less 5.24 is 166.22, shown
  // as 166.2, while the rounded 171.5 less 5.2 gives 166.3. The 0.11 admits that tenth and a
  // little floating-point error.
  EXPECT_NEAR(magnetic, trueAzimuth - d, 0.11);
}

TEST_F(SheetCommandTest, OutsideTheModelsYearsNoDeclinationIsGuessed) {
  const QString list = put("a.obw", "RX2135S\r\nAstra\t9750\t10600\t19.2E\t1\t0\t1\t0\t0\t0\r\n");
  // One day before the model's years and one after them. Both are passed behind the helper's own
  // date and have to override it.
  for (const char* date : {"2024-12-31", "2030-01-01"}) {
    const QStringList lines = sheet(list, {"--date", date});
    EXPECT_EQ(lines.filter(QString("Magnetic declination: not known on %1").arg(date)).size(), 1)
        << date;
    const QString row = lines.filter(QRegularExpression("^Astra 19.2E "))[0];
    // The third column from the end is the magnetic azimuth. It holds a dash instead of being left
    // out, so the columns counted from the end stay where they are.
    EXPECT_EQ(row.split(' ').at(row.split(' ').size() - 3), "–") << row.toStdString();
  }
}

TEST_F(SheetCommandTest, TheSwitchMapWarnsOfAPortSharedByTwoPositions) {
  // Port 1 is shared by two satellites at one position, which one dish feed can serve, so it needs
  // no warning. Port 2 serves 13.0E and 0.8W and does. Far also has port 2, but behind port 3 of a
  // 1.1 switch, which makes it another input.
  const QStringList lines = sheet(put("ports.obw",
                                      "RX2135S\r\n"
                                      "Astra\t9750\t10600\t19.2E\t1\t0\t1\t0\t0\t0\r\n"
                                      "Astra C\t5150\t5150\t19.2E\t0\t0\t1\t0\t0\t0\r\n"
                                      "Hotbird\t9750\t10600\t13.0E\t1\t0\t2\t0\t0\t0\r\n"
                                      "Thor\t9750\t10600\t0.8W\t1\t0\t2\t0\t0\t0\r\n"
                                      "Far\t9750\t10600\t30.0W\t1\t0\t2\t3\t0\t0\r\n"));
  EXPECT_TRUE(lines.contains("DiSEqC 1.0 port 1: 19.2E Astra, 19.2E Astra C"));
  EXPECT_TRUE(lines.contains("DiSEqC 1.0 port 2: 13.0E Hotbird, 0.8W Thor"));
  EXPECT_TRUE(lines.contains("DiSEqC 1.1 port 3, 1.0 port 2: 30.0W Far"));
  const QStringList warnings = lines.filter("is used for satellites at different positions");
  ASSERT_EQ(warnings.size(), 1);
  EXPECT_TRUE(warnings[0].startsWith("! DiSEqC 1.0 port 2 ")) << warnings[0].toStdString();
}

TEST_F(SheetCommandTest, TheTranspondersAndTheirIfStandOnTheSheetWhenAsked) {
  const QString list = put("tps.obw",
                           "RX2135S\r\n"
                           "Astra\t9750\t10600\t19.2E\t1\t0\t1\t0\t0\t0\r\n"
                           "\t11362\t22000\tH\r\n"
                           "\t12188\t27500\tV\r\n");
  const QStringList with = sheet(list, {"--transponders"});
  EXPECT_TRUE(with.contains("Transponders of 19.2E Astra"));
  // The last figure is the frequency less the LNB's oscillator: 11362 - 9750 = 1612 in the low
  // band, and 12188 - 10600 = 1588 in the high one. With the low oscillator the second would come
  // out as 2438.
  EXPECT_TRUE(with.contains("11362 H 22000 1612"));
  EXPECT_TRUE(with.contains("12188 V 27500 1588"));
  // The same list without the option must not show the table. The lines read before are a copy, so
  // writing the file anew does not affect them.
  EXPECT_TRUE(sheet(list).filter("Transponders of").isEmpty());
}

TEST_F(SheetCommandTest, TellsWhatIsWrongAndWritesNothing) {
  const QString list = put("list.obw", "RX2135S\r\nA\t9750\t10600\t19.2E\t1\t0\t1\t0\t0\t0\r\n");
  const QString pdf = path("out.pdf");
  // As with pictures, status 2 is for arguments that cannot be used, and 1 for a list that cannot
  // be read.
  struct {
    QStringList args;
    int status;
    std::string said;
  } cases[] = {
      {{list, "-o", pdf}, 2, "orbilog: --sheet needs LIST, --at LAT,LON and -o FILE.pdf\n"},
      {{list, "--at", "95N,13E", "-o", pdf},
       2,
       "orbilog: --at takes a place such as 52.52N,13.40E, not 95N,13E\n"},
      {{list, "--at", kBerlin, "-o", pdf, "--paper", "a3"},
       2,
       "orbilog: --paper takes a4 or letter, not a3\n"},
      {{list, "--at", kBerlin, "-o", path("out.png")},
       2,
       "orbilog: -o takes a .pdf file, or - for standard output\n"},
      {{list, "--at", kBerlin, "-o", pdf, "--date", "18.12.2026"},
       2,
       "orbilog: --date takes a day such as 2026-12-18, not 18.12.2026\n"},
      {{list, "--at", kBerlin, "-o", pdf, "--color"}, 2, "orbilog: unknown option --color\n"},
      {{list, "--at", kBerlin, "-o"}, 2, "orbilog: -o needs a value\n"},
      {{path("missing.obw"), "--at", kBerlin, "-o", pdf},
       1,
       dir.file("missing.obw") + ": Cannot open file"},
  };
  for (const auto& c : cases) {
    std::string said;
    EXPECT_EQ(run(c.args, &said), c.status) << c.said;
    // Only the beginning is compared, because the message about the missing file goes on after the
    // expected part. The other texts end in a line break, so for them the whole first line has to
    // match.
    EXPECT_EQ(said.substr(0, c.said.size()), c.said);
    // Checked after each case and not once at the end, so a failure names the arguments that left
    // a file behind.
    EXPECT_FALSE(std::filesystem::exists(dir.file("out.pdf"))) << c.said;
  }
}

TEST_F(SheetCommandTest, NeverReplacesItsListAndWritesToStandardOutput) {
  const std::string bytes = "RX2135S\r\nA\t9750\t10600\t19.2E\t1\t0\t1\t0\t0\t0\r\n";
  // The list is named .pdf so that its ending is accepted as an output, and the refusal has to
  // come from its being the input.
  const QString list = put("list.pdf", bytes);
  std::string said;
  EXPECT_EQ(run({list, "--at", kBerlin, "-o", list}, &said), 1);
  EXPECT_EQ(said, "orbilog: " + dir.file("list.pdf") + ": output would overwrite the input\n");
  EXPECT_EQ(testing::ReadFile(dir.file("list.pdf")), bytes);
  std::string out;
  ASSERT_EQ(run({list, "--at", kBerlin, "-o", "-"}, &said, &out), 0) << said;
  EXPECT_EQ(out.rfind("%PDF-", 0), 0u);
  // The captured bytes go into a file because the PDF is read back by path. Finding the
  // satellite's row shows that the stream carried a whole document and not just its header.
  WriteFile(dir.file("piped.pdf"), out);
  EXPECT_FALSE(PdfLines(path("piped.pdf")).filter(QRegularExpression("^A 19.2E ")).isEmpty());
}

#ifndef _WIN32
// The paper of the user's locale, as a user's session has it: a locale of
// Letter paper built for the test, since a machine may have none installed.
TEST_F(SheetCommandTest, ThePaperIsTheUsersLocalesUnlessAsked) {
  const QString locales = path("locales");
  std::filesystem::create_directories(dir.file("locales"));
  QProcess build;
  build.start("localedef", {"-i", "en_US", "-f", "UTF-8", locales + "/en_US.UTF-8"});
  if (!build.waitForFinished(60000) || build.exitCode() != 0)
    GTEST_SKIP() << "localedef cannot build en_US.UTF-8 (Debian's locales package)";
  const QString list = put("a.obw", "RX2135S\r\nA\t9750\t10600\t19.2E\t1\t0\t1\t0\t0\t0\r\n");
  // The last case asks for A4 under a locale of Letter paper, so the option has to win; it is
  // written in capitals, which has to be accepted too.
  struct {
    QString locale;
    QStringList paper;
    const char* size;
  } cases[] = {
      {"en_US.UTF-8", {}, "792 x 612 pts (letter)"},
      {"C.UTF-8", {}, "842 x 595 pts (A4)"},
      {"en_US.UTF-8", {"--paper", "A4"}, "842 x 595 pts (A4)"},
  };
  for (const auto& c : cases) {
    // The program runs as its own process because its locale comes from the environment it starts
    // with, which the running test could not change for itself.
    QProcess sheet;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LOCPATH", locales);
    env.insert("LC_ALL", c.locale);
    // Points the program at a settings folder within the scratch folder, so the settings of
    // whoever runs the test cannot affect the paper.
    env.insert("XDG_CONFIG_HOME", path("config"));
    // glibc keeps the LOCPATH it parses for good, which the sanitizer's leak
    // check would otherwise count against the program.
    env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":detect_leaks=0");
    sheet.setProcessEnvironment(env);
    const QString pdf = path("paper.pdf");
    sheet.start(ORBILOG_WINDOW, QStringList{"--sheet", list, "--at", kBerlin, "-o", pdf} + c.paper);
    ASSERT_TRUE(sheet.waitForFinished(60000));
    EXPECT_EQ(sheet.exitCode(), 0) << sheet.readAllStandardError().toStdString();
    EXPECT_EQ(PdfInfo(pdf, "Page size"), c.size) << c.locale.toStdString();
  }
}
#endif

}  // namespace
}  // namespace orbilog
