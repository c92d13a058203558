/*
 * Runs the command line in-process on files of a scratch folder and compares the exit status, both
 * output streams and the files left behind. A test writes its inputs with Put, passes Run the
 * arguments that would follow the program name, and then reads out, err or the written file. Run
 * empties both streams, so they have to be checked before the next call. Status 0 also covers runs
 * with warnings, 1 stands for trouble with the files or their content, and 2 for wrong arguments.
 * The tests that need installed scan tables skip themselves where there are none.
 */
#include "cli/cli.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "cli_fixture.h"
#include "image/image_builder.h"
#include "image/image_layout.h"
#include "import/shipped_tables.h"
#include "list/channel_list.h"
#include "test_support.h"

namespace orbilog::cli {
namespace {

// Help and version go to standard output with status 0, while the usage that follows an error goes
// to standard error with status 2.
TEST_F(CliTest, HelpVersionAndUsageErrors) {
  EXPECT_EQ(Run({"--help"}), 0);
  EXPECT_NE(out.str().find("usage: orbilog-cli COMMAND"), std::string::npos);
  EXPECT_EQ(Run({"--version"}), 0);
  // A search that may only match at 0 tests for the beginning, so the version number itself is
  // left open.
  EXPECT_EQ(out.str().rfind("orbilog-cli ", 0), 0u);
  // The text is looked for anywhere in the error output, so a row can give just the part that
  // tells its error apart.
  struct {
    Args args;
    const char* says;
  } usage[] = {
      {{}, "usage:"},
      {{"frobnicate"}, "unknown command 'frobnicate'"},
      {{"check"}, "check needs at least one LIST"},
      {{"lint"}, "lint needs at least one LIST"},
      {{"lint", "a.obw", "--ignore", "if-range,bogus"}, "unknown code 'bogus' (if-range, "},
      {{"lint", "a.obw", "--ignore"}, "option --ignore needs a value"},
      {{"lint", "a.obw", "--ignore", ""}, "unknown code ''"},
      {{"lint", "a", "--ignore", "index", "--ignore", "index"}, "option --ignore given twice"},
      {{"check", "--bogus", "x"}, "unknown option --bogus"},
      {{"format", "a.obw"}, "format needs LIST and -o OUT"},
      {{"format", "a.obw", "-o"}, "option -o needs a value"},
      {{"convert", "a", "--medium", "floppy"}, "unknown medium 'floppy'"},
      {{"dump", "x.bin"}, "dump needs IMAGE and --model ID"},
      {{"dump", "x.bin", "--model", "RX9"}, "unknown model 'RX9'"},
      {{"format", "a.obw", "-o", "b", "-o", "c"}, "format: option -o given twice"},
      {{"dump", "x", "--model", "RX2135S", "--model", "RX5173K"}, "option --model given twice"},
      {{"convert", "a", "--medium", "usb", "--medium", "usb"}, "option --medium given twice"},
      {{"import", "--model", "RX2135S", "f", "-o", "l", "--only", "1E", "--only", "2E"},
       "option --only given twice"},
      {{"convert", "a", "b"}, "convert needs exactly one LIST"},
      {{"import", "--model", "RX2135S", "f"}, "import needs --model ID, at least one FILE"},
      {{"import", "--model", "RX2135S", "f", "-o", "l", "--only", "19.2"}, "not '19.2'"},
      {{"format", "--frob", "a", "-o", "b"}, "format: unknown option --frob"},
      {{"export", "a", "--to", "json", "-o", "b"}, "unknown format 'json' (satellites.xml or csv)"},
      {{"export", "a", "--to", "1", "-o", "b"}, "unknown format '1' (satellites.xml or csv)"},
  };
  // The test creates none of the files named in these rows. Status 2 instead of 1 shows that the
  // arguments are judged before a file is opened.
  for (const auto& u : usage) {
    EXPECT_EQ(Run(u.args), 2) << u.says;
    EXPECT_NE(err.str().find(u.says), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("usage:"), std::string::npos) << err.str();
  }
}

TEST_F(CliTest, EachCommandHasItsOwnHelp) {
  struct {
    const char* command;
    const char* option;  // one option that only this command has
  } cases[] = {{"check", "LIST"},   {"format", "-o"},     {"convert", "--medium"},
               {"dump", "--model"}, {"import", "--only"}, {"lint", "--ignore"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Run({c.command, "--help"}), 0) << c.command;
    EXPECT_NE(out.str().find(std::string("orbilog-cli ") + c.command), std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find(c.option), std::string::npos) << out.str();
    // Asking for help is no error, so nothing may appear on standard error.
    EXPECT_EQ(err.str(), "");
  }
  Run({"check", "--help"});
  EXPECT_EQ(out.str().find("--medium"), std::string::npos) << "convert's options are not check's";
}

TEST_F(CliTest, CheckReportsEachBadFileWithItsLine) {
  std::string good = Put("good.obw", kGoodList);
  // The blank after the model is the fault: the first line has to match exactly.
  std::string unknown = Put("unknown.obw", "RX2135S \r\n");
  // The position field is a bare W, so the number before the letter is empty, which the message
  // shows as ''.
  std::string bad = Put("bad.obw", "RX4357S\r\nA\t1\t2\tW\t0\t0\t0\t0\t0\t0\r\n");
  std::string empty = Put("empty.obw", "");
  EXPECT_EQ(Run({"check", good}), 0);
  EXPECT_EQ(out.str() + err.str(), "");
  // A bad file does not stop the run: the three messages come in the order of the arguments, and
  // one failure is enough for status 1. The empty file has no line to name, so its message carries
  // no line number.
  EXPECT_EQ(Run({"check", good, unknown, bad, empty}), 1);
  EXPECT_EQ(err.str(), unknown +
                           ":1: Unkown Device Type!: the first line is \"RX2135S \", which has "
                           "blanks after the model\n" +
                           bad + ":2: '' is not a valid floating point value\n" + empty +
                           ": List index out of bounds (0)\n");
  EXPECT_EQ(Run({"check", dir.file("none.obw")}), 1);
  EXPECT_EQ(err.str().rfind(dir.file("none.obw") + ": Cannot open file \"", 0), 0u) << err.str();
}

TEST_F(CliTest, CheckAndFormatTellOfEverySkippedLine) {
  std::string list =
      Put("skips.obw",
          "RX2135S\r\nAstra\t9750\t10600\t19.2E\t1\t0\t1\t0\t0\r\n"
          "\t11362\t22000\tH\r\n\r\n\t11362\t22000\r\nA\t1\t2\t3E\t0\t0\t0\t0\t0\t0\r\n");
  const std::string warnings = list +
                               ":2: warning: line skipped: 9 fields; its 1 transponder is left out "
                               "too, with no satellite above it\n" +
                               list + ":5: warning: line skipped: 2 fields\n";
  // Skipped lines are warnings, so the status stays 0.
  EXPECT_EQ(Run({"check", list}), 0);
  EXPECT_EQ(err.str(), warnings);
  // A satellite that lost a field hands its transponders to the one above.
  const std::string lost = Put("lost.obw",
                               "RX2135S\r\nA\t1\t2\t3.0E\t0\t0\t0\t0\t0\t0\r\n"
                               "Lost\t9750\t10600\t5.0E\t1\t0\r\n\t11362\t22000\tH\r\n"
                               "\t11494\t22000\tH\r\n");
  EXPECT_EQ(Run({"check", lost}), 0);
  EXPECT_EQ(err.str(),
            lost + ":3: warning: line skipped: 6 fields; its 2 transponders are now under A\n");
  EXPECT_EQ(Run({"format", list, "-o", dir.file("out.obw")}), 0);
  EXPECT_EQ(err.str(), warnings);
  // Every command that takes a list opens it the same way; convert tells
  // only of what the image loses.
  const std::string table = Put("Astra-19.2E",
                                "[T]\n\tDELIVERY_SYSTEM = DVBS\n\tFREQUENCY = 11362000\n"
                                "\tPOLARIZATION = HORIZONTAL\n\tSYMBOL_RATE = 22000000\n");
  const Args others[] = {
      {"lint", list},
      {"angles", list, "--at", "52.5N,13.4E"},
      {"update", list, "--from", table, "-o", dir.file("updated.obw")},
  };
  for (const Args& args : others) {
    // The status is not looked at, because lint also reports on what the list holds. Only the
    // start of the error output is compared, as a command may add lines of its own after the
    // warnings.
    Run(args);
    EXPECT_EQ(err.str().substr(0, warnings.size()), warnings) << args[0];
  }
  EXPECT_EQ(Run({"convert", list, "-o", dir.file("out.bin")}), 0);
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(Run({"check", Put("clean.obw", kGoodList)}), 0);
  EXPECT_EQ(err.str(), "") << "empty lines are no skipped lines";
}

TEST_F(CliTest, MessagesShowQuotedInputEscapedAndCut) {
  // What a test puts between the two lands in the LNB Low field, which must be an integer.
  const std::string head = "RX2135S\r\nA\t";
  const std::string tail = "\t2\t3E\t0\t0\t0\t0\t0\t0\r\n";
#ifdef _WIN32
  // Windows allows no control characters in file names.
  const std::string titleName = "title.obw", titleShown = titleName;
#else
  const std::string titleName = "title\x1B.obw", titleShown = "title\\x1B.obw";
#endif
  // This sequence sets the window title of many terminals, so it must not be echoed as it is.
  std::string title = Put(titleName, head + "\x1B]0;title\x07" + tail);
  // A field of about a million digits, made invalid by the x at its end; the message may show only
  // its first 80 characters and dots.
  std::string huge = Put("huge.obw", head + std::string(1 << 20, '7') + "x" + tail);
  EXPECT_EQ(Run({"check", title, huge}), 1);
  // The file name goes through the same escaping as the quoted field.
  EXPECT_EQ(err.str(), dir.file(titleShown) +
                           ":2: '\\x1B]0;title\\x07' is not a valid integer value\n" + huge +
                           ":2: '" + std::string(80, '7') + "...' is not a valid integer value\n");
  // The cut applies to arguments as well: 80 of the 100 letters are shown, and the control byte
  // behind them falls away.
  EXPECT_EQ(Run({"dump", "x.bin", "--model", std::string(100, 'M') + "\x07"}), 2);
  EXPECT_NE(err.str().find("unknown model '" + std::string(80, 'M') + "...'"), std::string::npos)
      << err.str();
  // Unescaped, this sequence would clear the screen of a terminal.
  EXPECT_EQ(Run({"\x1B[2Jcheck"}), 2);
  EXPECT_EQ(err.str().rfind("orbilog-cli: unknown command '\\x1B[2Jcheck'\n", 0), 0u) << err.str();
  // The same control as UTF-8 writes its C1 form, which a terminal obeys too.
  EXPECT_EQ(Run({std::string("\xC2\x9B") + "2Jcheck"}), 2);
  EXPECT_EQ(err.str().rfind("orbilog-cli: unknown command '\\xC2\\x9B2Jcheck'\n", 0), 0u)
      << err.str();
}

TEST_F(CliTest, FormatWritesWhatSaveWrites) {
  // Each oddity is read and then written in the list's own form: 01 becomes 1, 3E becomes 3.0E,
  // the hexadecimal $10 becomes 16, HH becomes H, and bare LF line ends become CRLF with an empty
  // line at the end.
  std::string in = Put("in.obw", "RX5173K\nA\t01\t2\t3E\t0\t0\t0\t0\t0\t$10\n\t3000\t1000\tHH\n");
  std::string outPath = dir.file("out.obw");
  EXPECT_EQ(Run({"format", in, "-o", outPath}), 0) << err.str();
  EXPECT_EQ(orbilog::testing::ReadFile(outPath),
            "RX5173K\r\nA\t1\t2\t3.0E\t0\t0\t0\t0\t0\t16\r\n\t3000\t1000\tH\r\n\r\n");
  // Missing folders are not created, and the message names the topmost one that is missing, not
  // the direct parent of the file.
  EXPECT_EQ(Run({"format", in, "-o", dir.file("no/such/out.obw")}), 1);
  EXPECT_EQ(err.str(), dir.file("no/such/out.obw") + ": Invalid filename: the folder \"" +
                           dir.file("no") + "\" does not exist\n");
}

TEST_F(CliTest, ConvertBesideTheListOrToOutputOnBothMedia) {
  std::string list = Put("channels.obw", kGoodList);
  // Without -o the image is named after the list's model and put into the list's folder; without
  // --medium it has the same size as for usb.
  EXPECT_EQ(Run({"convert", list}), 0) << err.str();
  EXPECT_EQ(orbilog::testing::ReadFile(dir.file("RX2135S.BIN")).size(), 2048u);
  std::string image = dir.file("prog.bin");
  EXPECT_EQ(Run({"convert", list, "-o", image, "--medium", "programmer"}), 0) << err.str();
  EXPECT_EQ(orbilog::testing::ReadFile(image).size(), 8192u);
  // Writes the shorter usb image over the 8192 bytes of the one before, so nothing of the old file
  // may remain behind it.
  EXPECT_EQ(Run({"convert", list, "--medium", "usb", "-o", image}), 0) << err.str();
  EXPECT_EQ(orbilog::testing::ReadFile(image).size(), 2048u);
}

TEST_F(CliTest, DashAsOutputWritesToStandardOutput) {
  std::string list = Put("list.obw", kGoodList);
  // Converted to a file first, to have the bytes that the same conversion must send to standard
  // output, and to give dump something to read.
  std::string image = dir.file("img.bin");
  ASSERT_EQ(Run({"convert", list, "-o", image}), 0) << err.str();
  std::string table = Put("Astra-19.2E", "S 11362000 H 22000000 5/6\n");
  // The dump row also shows the way back: the image made from kGoodList yields the same list
  // again. The import row has to stay last, because the check after the loop reads its error
  // output.
  struct {
    Args args;
    std::string written;
  } cases[] = {
      {{"format", list, "-o", "-"}, kGoodList},
      {{"convert", list, "-o", "-"}, orbilog::testing::ReadFile(image)},
      {{"dump", image, "--model", "RX2135S", "-o", "-"}, kGoodList},
      {{"import", "--model", "RX2135S", table, "-o", "-"},
       "RX2135S\r\nAstra\t9750\t10600\t19.2E\t0\t0\t0\t0\t0\t0\r\n\t11362\t22000\tH\r\n\r\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.args), 0) << c.args[0] << ": " << err.str();
    EXPECT_EQ(out.str(), c.written) << c.args[0];
  }
  // In other tests the summary is on standard output; when the list goes there, it has to move to
  // standard error or it would end up in the list.
  EXPECT_NE(err.str().find("Imported 1 satellites"), std::string::npos)
      << "the summary stays out of the list";
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "-"));
  // The three are the list, the image and the scan table, all made by the test itself.
  EXPECT_EQ(orbilog::testing::EntryCount(dir.path()), 3u) << "no file was written";
}

// Every file of the folder with its bytes, to see that nothing changed.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& dir) {
  // Sorted by path, so two snapshots compare equal whatever order the folder is walked in.
  std::map<std::string, std::string> files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
    // is_regular_file follows a symbolic link, so links are left out by a test of their own. A
    // hard link is a regular file and stays in.
    if (e.is_regular_file() && !e.is_symlink())
      files[e.path().string()] = orbilog::testing::ReadFile(e.path().string());
  }
  return files;
}

TEST_F(CliTest, AnOutputThatIsAnInputIsRefusedBeforeAnythingIsWritten) {
  std::string list = Put("list.obw", kGoodList);
  std::string image = dir.file("img.bin");
  ASSERT_EQ(Run({"convert", list, "-o", image}), 0) << err.str();
  std::filesystem::create_directory(dir.file("tables"));
  std::string table = Put("tables/Astra-19.2E", "S 11362000 H 22000000 5/6\n");
  // A list that already has the name convert picks for an RX2135S image. Without -o the output
  // would land on the list itself.
  std::string named = Put("RX2135S.BIN", kGoodList);
  // A second name for the same file: comparing the paths as text or with .. resolved would not
  // reveal it, only the identity of the file does.
  std::filesystem::create_hard_link(image, dir.file("hard.bin"));
  std::string respelled = dir.file("tables/../list.obw");
  struct Case {
    Args args;
    std::string output;  // as the message names it
  };
  // The last row passes a folder as input, so the output has to be compared with the files found
  // in it and not just with the arguments.
  std::vector<Case> cases = {
      {{"convert", list, "-o", list}, list},
      {{"convert", list, "-o", respelled}, respelled},
      {{"convert", named}, named},
      {{"dump", image, "--model", "RX2135S", "-o", dir.file("hard.bin")}, dir.file("hard.bin")},
      {{"import", "--model", "RX2135S", table, "-o", table}, table},
      {{"import", "--model", "RX2135S", dir.file("tables"), "-o", table}, table},
  };
#ifndef _WIN32
  // Making a symbolic link on Windows takes a privilege users seldom have.
  std::filesystem::create_symlink(list, dir.file("link.obw"));
  cases.push_back({{"convert", list, "-o", dir.file("link.obw")}, dir.file("link.obw")});
#endif
  // Taken after all links and files are set up, so that any later difference comes from a refused
  // command.
  auto before = Snapshot(dir.path());
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.args), 1) << c.output;
    // The message repeats the output as it was given, even where it is a link or another spelling
    // of the input.
    EXPECT_EQ(err.str(), "orbilog-cli: " + c.output + ": output would overwrite the input\n");
    EXPECT_EQ(Snapshot(dir.path()), before) << c.output;
  }
  // format is the exception: an output that is its own input gives status 0.
  EXPECT_EQ(Run({"format", list, "-o", list}), 0) << "formatting in place is allowed";
}

TEST_F(CliTest, ConvertOfABadOrEmptyListCreatesNothing) {
  std::string bad = Put("bad.obw", "RX2135S\r\nA\t1\t2\t3E\t0\t0\t0\t0\t0\t0\r\n\tx\t1\tV\r\n");
  EXPECT_EQ(Run({"convert", bad}), 1);
  EXPECT_EQ(err.str(), bad + ":3: 'x' is not a valid integer value\n");
  // A model and no satellite: the list can be read, but there is nothing to convert.
  std::string empty = Put("empty.obw", "RX5173K\r\n\r\n");
  EXPECT_EQ(Run({"convert", empty}), 1);
  EXPECT_EQ(err.str(), empty + ": No Data to Convert!\n");
  // Only the two lists the test wrote are there, so not even an empty image was left behind.
  EXPECT_EQ(orbilog::testing::EntryCount(dir.path()), 2u) << "no image was created";
}

TEST_F(CliTest, ImportBuildsAListFromScanTablesAndCountsWhatItDid) {
  // The satellite's name and position come from the file name. LEFT is circular, which a list
  // cannot express, so it becomes H with a warning.
  std::string astra = Put("Astra-19.2E",
                          "[A]\n\tDELIVERY_SYSTEM = DVBS\n\tFREQUENCY = 11362000\n"
                          "\tPOLARIZATION = LEFT\n\tSYMBOL_RATE = 22000000\n");
  // The position is in tenths of a degree with west negative, so -300 is 30.0W, and polarization 1
  // is V. Frequency and symbol rate come down by 1000: 11731000 to 11731 and 27500000 to 27500.
  std::string xml = Put("satellites.xml",
                        "<satellites><sat name=\"Hispasat\" position=\"-300\">"
                        "<transponder frequency=\"11731000\" symbol_rate=\"27500000\" "
                        "polarization=\"1\"/></sat></satellites>");
  std::string list = dir.file("out.obw");
  EXPECT_EQ(Run({"import", "--model", "RX5173K", astra, xml, "-o", list}), 0) << err.str();
  EXPECT_EQ(out.str(), "Imported 2 satellites, 2 transponders, 1 warnings\n");
  EXPECT_EQ(err.str(), astra + ":1: warning: circular polarization L taken as H\n");
  EXPECT_EQ(orbilog::testing::ReadFile(list),
            "RX5173K\r\nAstra\t9750\t10600\t19.2E\t0\t1\t0\t0\t0\t0\r\n\t11362\t22000\tH\r\n"
            "Hispasat\t9750\t10600\t30.0W\t0\t1\t0\t0\t0\t0\r\n\t11731\t27500\tV\r\n\r\n")
      << "Ku band on the RX5173K";
  // The warning about Astra's polarization goes away together with Astra, so the count is 0.
  EXPECT_EQ(Run({"import", "--model", "RX2135S", astra, xml, "--only", "30.0W", "-o", list}), 0);
  EXPECT_EQ(out.str(), "Imported 1 satellites, 1 transponders, 0 warnings\n");
  // Two tables of one place become one satellite, said on stderr.
  std::string astra1kr = Put("Astra-1KR-19.2E",
                             "[A]\n\tDELIVERY_SYSTEM = DVBS\n\tFREQUENCY = 12188000\n"
                             "\tPOLARIZATION = HORIZONTAL\n\tSYMBOL_RATE = 27500000\n");
  // The merged satellite takes its name from the first table and holds the transponders of both.
  // The line about the merge does not count as a warning; the 1 is the circular polarization
  // again.
  EXPECT_EQ(Run({"import", "--model", "RX2135S", astra, astra1kr, "--merge", "-o", list}), 0);
  EXPECT_EQ(out.str(), "Imported 1 satellites, 2 transponders, 1 warnings\n");
  EXPECT_EQ(err.str(), "orbilog-cli import: merged into \"Astra\" at 19.2E Ku: \"Astra\" (" +
                           astra + ":1) \"Astra-1KR\" (" + astra1kr + ":1)\n" + astra +
                           ":1: warning: circular polarization L taken as H\n");
  // An input that is neither kind of table fails the import with status 1, not with a warning.
  std::string notes = Put("notes.txt", "just words\n");
  EXPECT_EQ(Run({"import", "--model", "RX2135S", notes, "-o", list}), 1);
  EXPECT_EQ(err.str(), notes + ": not a DVB-S scan table or satellites.xml\n");
}

TEST_F(CliTest, AnImportThatFindsNoSatelliteFailsAndWritesNothing) {
  // A valid scan table for terrestrial television. It is skipped with a warning, and only the
  // empty result makes the run fail.
  std::string dvbt =
      Put("ad-Andorra", "[CHANNEL]\n\tDELIVERY_SYSTEM = DVBT\n\tFREQUENCY = 530000000\n");
  std::string astra = Put("Astra-19.2E", "S 11362000 H 22000000 5/6\n");
  std::string list = dir.file("out.obw");
  const std::string nothing =
      "orbilog-cli: " + list + ": no satellite to import; nothing written\n";
  EXPECT_EQ(Run({"import", "--model", "RX2135S", dvbt, "-o", list}), 1);
  EXPECT_EQ(err.str(), dvbt + ": warning: no DVB-S transponder, file skipped\n" + nothing);
  // The table itself is fine, but neither position is in it. Each gets its own warning before the
  // closing error.
  EXPECT_EQ(Run({"import", "--model", "RX2135S", astra, "--only", "99.9E,1.5W", "-o", list}), 1);
  EXPECT_EQ(err.str(),
            "orbilog-cli import: warning: --only: no satellite at 99.9E\n"
            "orbilog-cli import: warning: --only: no satellite at 1.5W\n" +
                nothing);
  // Has to come before the next run, which does write this file.
  EXPECT_FALSE(std::filesystem::exists(list));
  // One position that matches is enough for status 0; the other is still told of and counted among
  // the warnings.
  EXPECT_EQ(Run({"import", "--model", "RX2135S", astra, "--only", "99.9E,19.2E", "-o", list}), 0);
  EXPECT_EQ(err.str(), "orbilog-cli import: warning: --only: no satellite at 99.9E\n");
  EXPECT_EQ(out.str(), "Imported 1 satellites, 1 transponders, 1 warnings\n");
}

TEST_F(CliTest, ImportOfDebiansDvbTTablesFindsNoSatellite) {
  if (!std::filesystem::is_directory("/usr/share/dvb/dvb-t"))
    GTEST_SKIP() << "dtv-scan-tables is not installed";
  std::string list = dir.file("out.obw");
  // Only the common ending is looked for, since the number of files depends on what is installed.
  EXPECT_EQ(Run({"import", "--model", "RX2135S", "/usr/share/dvb/dvb-t", "-o", list}), 1);
  EXPECT_NE(err.str().find("more files, all skipped"), std::string::npos) << err.str();
  EXPECT_FALSE(std::filesystem::exists(list));
  // The parent folder with the satellite tables beside the terrestrial ones must succeed, so
  // skipping the latter does not spoil the import.
  EXPECT_EQ(Run({"import", "--model", "RX2135S", "/usr/share/dvb", "--only", "19.2E", "-o", list}),
            0);
  EXPECT_EQ(out.str().rfind("Imported ", 0), 0u) << err.str();
}

// "shipped" stands for the scan tables that come with Orbilog, wherever
// they are (here Debian's, as nothing lies beside the tests), in import
// and update alike.
TEST_F(CliTest, ShippedIsTheScanTablesThatComeWithOrbilog) {
  // The same search gives the folder that the word is compared with, so the test holds wherever
  // the tables lie.
  const std::optional<ShippedTables> tables = FindShippedTables(ShippedPlacesHere());
  if (!tables)
    GTEST_SKIP() << "no scan tables come with Orbilog here (dtv-scan-tables)";
  const std::string byWord = dir.file("word.obw");
  const std::string byFolder = dir.file("folder.obw");
  // The word and the folder must give the same summary and the same list, byte for byte.
  ASSERT_EQ(Run({"import", "--model", "RX2135S", "shipped", "--only", "19.2E", "-o", byWord}), 0)
      << err.str();
  const std::string imported = out.str();
  ASSERT_EQ(
      Run({"import", "--model", "RX2135S", tables->Folder, "--only", "19.2E", "-o", byFolder}), 0);
  EXPECT_EQ(out.str(), imported);
  EXPECT_EQ(testing::ReadFile(byWord), testing::ReadFile(byFolder));
  // With --dry-run the list stays as it is, so both updates start from the same state and their
  // reports can be compared.
  ASSERT_EQ(Run({"update", byFolder, "--from", tables->Folder, "--keep-missing", "--dry-run"}), 0);
  const std::string report = out.str();
  ASSERT_EQ(Run({"update", byFolder, "--from", "shipped", "--keep-missing", "--dry-run"}), 0)
      << err.str();
  EXPECT_EQ(out.str(), report);
}

}  // namespace
}  // namespace orbilog::cli
