/*
 * Drives the window through opening, saving, converting, dropping a file and starting with a path
 * on the command line, and checks what it shows, what it writes and what a failure leaves
 * untouched. A button runs its dialog before click() returns, so a test queues the chosen file or
 * the answer first and clicks after. Message boxes collect in prompts.shown; expectOnly checks the
 * single box and empties the record, so details are read before it. Label1 follows a Save, while
 * sourcePath stays with the opened list and decides where Convert writes.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QUrl>
#include <new>

#include "image/image_builder.h"
#include "image/image_layout.h"
#include "list/channel_list.h"
#include "platform/line_reader.h"
#include "platform/native_path.h"
#include "ui/window_fixture.h"

namespace orbilog {
namespace {

using testing::ReadFile;
using testing::WindowTest;

// Given to the window as its image allocator, it fails as a real allocation does, without the test
// having to use up memory.
ImageBytes FailToAllocate(std::size_t, std::uint8_t) {
  throw std::bad_alloc();
}

// What the window shows, to prove that a refused Open changed none of it.
struct Snapshot {
  // Of fills these members in the order they are declared, so a new one needs its value at the
  // matching place there.
  QString title, label1, label2, source, edit1, model;
  std::string list;
  bool saveEnabled, bandShown;

  static Snapshot Of(TForm1& w) {
    auto& u = w.ui();
    return {w.windowTitle(),
            u.Label1->text(),
            u.Label2->text(),
            w.sourcePath(),
            u.Edit1->text(),
            u.ComboBox3->currentText(),
            FormatChannelList(w.tree(), w.deviceModel()),
            u.Button3->isEnabled(),
            !u.ComboBox9->isHidden()};
  }
  // Compares member by member, so a member added above takes part without more code.
  bool operator==(const Snapshot&) const = default;
  // GoogleTest finds this by argument-dependent lookup and prints both snapshots with it when an
  // EXPECT_EQ fails.
  friend void PrintTo(const Snapshot& s, std::ostream* os) {
    *os << s.title.toStdString() << " | " << s.label1.toStdString() << " | "
        << s.source.toStdString() << " | " << s.edit1.toStdString() << " | "
        << s.model.toStdString() << " | save " << s.saveEnabled << " band " << s.bandShown << "\n"
        << s.list;
  }
};

TEST_F(WindowTest, OpenFillsTreeCaptionPanelButtonsAndPath) {
  for (const char* id : {"RX2135S", "RX4357S", "RX5173K"}) {
    // Swaps the model in the first line: the identifiers are 7 characters long, as is the one cut
    // off kListA.
    std::string text = std::string(id) + testing::kListA.substr(7);
    std::string path = put(std::string(id) + ".obw", text);
    open(path);
    prompts.expectNone();
    EXPECT_EQ(prompts.filters.back(), "Support File(*.obd;*.obw)|*.obd;*.obw");
    EXPECT_EQ(shownTitle().toStdString(), std::string("Orbilog  [ ") + id + " ]");
    EXPECT_EQ(ui.ComboBox3->currentText(), id);
    EXPECT_EQ(ui.Label1->text().toStdString(), path);
    EXPECT_EQ(window->sourcePath().toStdString(), path);
    for (QPushButton* b : {ui.Button1, ui.Button3, ui.Button6, ui.Button7, ui.Button8, ui.Button9})
      EXPECT_TRUE(b->isEnabled());
    ASSERT_EQ(window->model().rowCount(), 2);
    EXPECT_EQ(at(0).data().toString(), "Astra");
    EXPECT_EQ(at(0, 1).data().toString(), "11778 V 27500");
    EXPECT_EQ(FormatChannelList(window->tree(), window->deviceModel()), text);
  }
  // Three lists of two satellites were opened; the first replaced nothing, and the second and
  // third released two each, which makes 4.
  EXPECT_EQ(window->releasedSatellites(), 4) << "each Open released the earlier list";
}

TEST_F(WindowTest, CancelledOpenChangesNothing) {
  openList();
  Snapshot before = Snapshot::Of(*window);
  // An empty file name is what a cancelled dialog hands back.
  prompts.files.push_back("");
  ui.Button2->click();
  EXPECT_EQ(Snapshot::Of(*window), before);
  prompts.expectNone();
}

TEST_F(WindowTest, RefusedOpenLeavesEverythingAsItWas) {
  // Starts from RX5173K, whose band box is showing, because the refused files name other models
  // too: a half-done switch to RX2135S would show in the snapshot.
  openList(std::string("RX5173K") + testing::kListA.substr(7));
  click(at(1));
  Snapshot before = Snapshot::Of(*window);
  struct {
    std::string name;
    std::string bytes;
    QString text;
    QString caption;
    Owner owner;
    QString details;  // where the value that failed stands, in the panels' words
  } cases[] = {
      {"empty.obw", "", "List index out of bounds (0)", "Orbilog", Owner::Application, ""},
      {"blank.obw", "RX2135S \r\nA\t1\t2\t3.0E\t0\t0\t0\t0\t0\t0\r\n", "Unkown Device Type!",
       "ERROR", Owner::MainWindow,
       "Unkown Device Type!: the first line is \"RX2135S \", which has blanks after the model"},
      {"line5.obw",
       "RX2135S\r\nA\t1\t2\t3.0E\t0\t0\t0\t0\t0\t0\r\n\t1\t2\tV\r\n\t1\t2\tV\r\n\t1\tz\tV\r\n",
       "'z' is not a valid integer value.", "Orbilog", Owner::Application, "line 5, symbol rate"},
      {"lnb.obw",
       "RX2135S\r\nA\t1\t2\t3.0E\t0\t0\t0\t0\t0\t0\r\nB\t9750\t1O600\t3.0E\t0\t0\t0\t0\t0\t0\r\n",
       "'1O600' is not a valid integer value.", "Orbilog", Owner::Application, "line 3, LNB High"},
      {"position.obw", "RX4357S\r\nA\t1\t2\t3,5E\t0\t0\t0\t0\t0\t0\r\n",
       "'3,5' is not a valid floating point value.", "Orbilog", Owner::Application,
       "line 2, Longitude"},
      {"band.obw", "RX5173K\r\nA\t1\t2\t3.0E\t0\tKu\t0\t0\t0\t0\r\n",
       "'Ku' is not a valid integer value.", "Orbilog", Owner::Application, "line 2, Band Type"},
      {"mode.obw", "RX2135S\r\nA\t1\t2\t3.0E\t0\tA\t0\t0\t0\t0\r\n",
       "'A' is not a valid integer value.", "Orbilog", Owner::Application, "line 2, DisEqC Mode"},
      {"freq.obw", "RX2135S\r\nA\t1\t2\t3.0E\t0\t0\t0\t0\t0\t0\r\n\t11.7\t27500\tV\r\n",
       "'11.7' is not a valid integer value.", "Orbilog", Owner::Application, "line 3, Freq"},
      {"long.obw",
       "RX2135S\r\nA\t1\t2\t3.0E\t0\t0\t0\t0\t0\t0\r\n" +
           std::string(LineReader::kMaxLineBytes + 1, '7'),
       "line longer than 16777216 bytes.", "Orbilog", Owner::Application, "line 3"},
  };
  for (const auto& c : cases) {
    open(put(c.name, c.bytes));
    ASSERT_FALSE(prompts.shown.empty()) << c.name;
    EXPECT_EQ(prompts.shown[0].details, c.details) << c.name;
    prompts.expectOnly(c.text, c.caption, Icon::Error, c.owner);
    EXPECT_EQ(Snapshot::Of(*window), before) << c.name;
  }
  open(dir.file("missing.obw"));
  ASSERT_EQ(prompts.shown.size(), 1u);
  EXPECT_TRUE(prompts.shown[0].text.startsWith(
      "Cannot open file \"" + QString::fromStdString(dir.file("missing.obw")) + "\". "));
  prompts.shown.clear();
  EXPECT_EQ(Snapshot::Of(*window), before);
  EXPECT_EQ(window->releasedSatellites(), 0) << "the loaded list was never touched";
}

TEST_F(WindowTest, SaveAppliesTheExtensionRuleAndWritesTheList) {
  openList();
  struct {
    const char* chosen;
    const char* written;
  } cases[] = {{"a.obw", "a.obw"}, {"b", "b.obw"}, {"c.obd", "c.obd.obw"}, {"d.OBW", "d.OBW"}};
  // A name ending in .obw, in small or capital letters, is kept; the others get .obw added, even
  // c.obd, which becomes c.obd.obw.
  for (const auto& c : cases) {
    prompts.files.push_back(QString::fromStdString(dir.file(c.chosen)));
    ui.Button3->click();
    prompts.expectNone();
    EXPECT_EQ(prompts.filters.back(), "Save File(*.obw)|*.obw");
    EXPECT_EQ(ui.Label1->text().toStdString(), dir.file(c.written));
    EXPECT_EQ(ReadFile(dir.file(c.written)), testing::kListA) << c.written;
  }
  EXPECT_EQ(window->sourcePath().toStdString(), dir.file("list.obw")) << "Save keeps SourcePath";
}

TEST_F(WindowTest, SaveOfAnEmptyTreeOrCancelledDoesNothing) {
  openList("RX2135S\r\n");
  ui.Button3->click();
  // The one filter recorded is from opening the list; a save dialog would have added a second.
  EXPECT_TRUE(prompts.filters.size() == 1u) << "no dialog for an empty tree";
  openList();
  prompts.files.push_back("");
  ui.Button3->click();
  EXPECT_EQ(ui.Label1->text().toStdString(), dir.file("list.obw"));
}

TEST_F(WindowTest, FailedSaveShowsTheErrorAndKeepsTheNewPath) {
  openList();
  prompts.files.push_back(QString::fromStdString(dir.file("nowhere/x")));
  ui.Button3->click();
  // The path in the message has .obw added already: the extension rule runs before the folder is
  // looked at.
  prompts.expectOnly(QString::fromStdString("Cannot save \"" + dir.file("nowhere/x.obw") +
                                            "\". Invalid filename: the folder \"" +
                                            dir.file("nowhere") + "\" does not exist."),
                     "Orbilog", Icon::Error, Owner::Application);
  // Label1 takes the new path even though the write failed, so it can name a file that does not
  // exist.
  EXPECT_EQ(ui.Label1->text().toStdString(), dir.file("nowhere/x.obw"));
}

TEST_F(WindowTest, ConvertWritesBesideTheOpenedListEvenAfterSavingElsewhere) {
  openList();
  std::filesystem::create_directory(dir.file("other"));
  prompts.files.push_back(QString::fromStdString(dir.file("other/copy.obw")));
  // This moves Label1 to the other folder but not sourcePath, so the image still belongs beside
  // list.obw.
  ui.Button3->click();
  const std::string image = dir.file("RX2135S.BIN");
  ImageBytes want = BuildReceiverImage(window->tree(), DeviceModel::RX2135S, kUsbDisk);
  // The second round writes over the image of the first and must give the same bytes.
  for (int round = 0; round < 2; ++round) {
    ui.Button1->click();
    prompts.expectOnly("Conversion Completed!", "PROMPT", Icon::Information, Owner::None);
    EXPECT_EQ(ui.Label2->text().toStdString(), image);
    EXPECT_EQ(window->convertPath().toStdString(), image);
    EXPECT_EQ(ReadFile(image), std::string(want.begin(), want.end()));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "busy cursor restored";
  }
  EXPECT_FALSE(std::filesystem::exists(dir.file("other/RX2135S.BIN")));
}

TEST_F(WindowTest, AListInAFolderOfAnyNameOpensSavesAndConverts) {
  // The path reaches the file layer as the system's own, not as a list's
  // 8-bit text: on Windows that layer takes UTF-8.
  const std::string folder = dir.file("Sch\xC3\xBCssel \xE7\x9B\x98");
  std::filesystem::create_directories(NativePath(folder));
  const std::string list = folder + "/T\xC3\xBCrksat.obw";
  testing::WriteFile(list, testing::kListA);
  open(list);
  // The streamed text is evaluated only when the assertion fails, and then shown has a first
  // element to read.
  ASSERT_TRUE(prompts.shown.empty()) << prompts.shown[0].text.toStdString();
  EXPECT_EQ(window->tree().satelliteCount(), 2u);
  EXPECT_EQ(window->sourcePath(), QString::fromUtf8(list));
  ui.Button1->click();
  prompts.expectOnly("Conversion Completed!", "PROMPT", Icon::Information, Owner::None);
  EXPECT_TRUE(std::filesystem::exists(NativePath(folder + "/RX2135S.BIN")));
  const std::string saved = folder + "/Kopie \xC3\xBC.obw";
  prompts.files.push_back(QString::fromUtf8(saved));
  ui.Button3->click();
  EXPECT_EQ(testing::ReadFile(saved), testing::ReadFile(list));
}

TEST_F(WindowTest, ConvertOfAnEmptyTreeSaysThereIsNoData) {
  // click() does nothing on a disabled button, so it is enabled by hand to reach the check for an
  // empty tree.
  ui.Button1->setEnabled(true);
  ui.Button1->click();
  prompts.expectOnly("No Data to Convert!", "WARNING", Icon::Warning);
  EXPECT_EQ(ui.Label2->text(), "");
}

TEST_F(WindowTest, FailedImageWriteSaysErrorInDataFormatAndKeepsTheEarlierImage) {
  openList();
  ui.Button1->click();
  // Drops the box of the successful conversion, so that the size of 1 below counts the failure
  // alone.
  prompts.shown.clear();
  const std::string image = dir.file("RX2135S.BIN");
  const std::string earlier = ReadFile(image);
  // Open the same list again from a folder where the image is a folder.
  std::filesystem::create_directories(dir.file("sub/RX2135S.BIN"));
  // Opening from sub moves sourcePath there, so the next Convert aims at the folder that bears the
  // image's name and cannot write it.
  open(put("sub/list.obw", testing::kListA));
  ui.Button1->click();
  ASSERT_EQ(prompts.shown.size(), 1u);
  EXPECT_EQ(prompts.shown[0].informative.toStdString(),
            "Writing " + dir.file("sub/RX2135S.BIN") + " failed: File access denied: \"" +
                dir.file("sub/RX2135S.BIN") + "\" is a folder")
      << "the cause in the box, under the fixed text";
  EXPECT_EQ(prompts.shown[0].details, "") << "not hidden behind Show Details";
  prompts.expectOnly("Error in data format!", "ERROR", Icon::Error, Owner::None);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("sub/RX2135S.BIN")));
  EXPECT_EQ(ReadFile(image), earlier);
}

TEST_F(WindowTest, ImageBufferThatCannotBeHadReachesTheErrorBox) {
  openList();
  window->setImageAllocator(FailToAllocate);
  ui.Button1->click();
  prompts.expectOnly("Out of memory while expanding memory stream.", "Orbilog", Icon::Error,
                     Owner::Application);
  // The exception cut the conversion short, yet the busy cursor has to be undone on that way out
  // too.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_FALSE(std::filesystem::exists(dir.file("RX2135S.BIN")));
}

// Any list or source too large for the memory says what the image buffer
// says, rather than ending the program.
TEST_F(WindowTest, MemoryThatRunsOutAnywhereIsTheOutOfMemoryMessage) {
  // Guard runs the function and turns what it throws into a box; calling it directly shows that
  // the message does not depend on the image code.
  window->Guard([] { throw std::bad_alloc(); });
  prompts.expectOnly("Out of memory while expanding memory stream.", "Orbilog", Icon::Error,
                     Owner::Application);
}

// What a file manager hands over: the file's URL, over the tree or the form.
TEST_F(WindowTest, AListFileDroppedOnTheWindowOpensThere) {
  openList();
  const std::string other =
      put("other.obd", "RX4357S\r\nThor\t9750\t10600\t0.8W\t0\t0\t1\t0\t0\t0\r\n");
  // Plays a drag as Qt delivers it: the drop is sent only if the enter event was accepted, and the
  // result says whether it was.
  const auto drop = [&](QWidget* onto, const std::string& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(onto, &enter);
    if (!enter.isAccepted())
      return false;
    QDropEvent dropped(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(onto, &dropped);
    return true;
  };
  // A tree view is a scroll area, and its mouse and drag events arrive at the viewport, not at the
  // view itself.
  EXPECT_TRUE(drop(ui.TreeView1->viewport(), other));
  prompts.expectNone();
  EXPECT_EQ(window->sourcePath().toStdString(), other);
  EXPECT_EQ(window->deviceModel(), DeviceModel::RX4357S);

  // Adds a satellite, so that there is an unsaved change for the next drop to ask about.
  ui.Button6->click();
  prompts.answers = {Answer::Cancel};
  // The drop counts as taken although Cancel follows: the file is judged on entry, and the
  // question comes only with the drop.
  EXPECT_TRUE(drop(window.get(), dir.file("list.obw")));
  prompts.expectOnly("Changes not saved! Save them?", "WARNING", Icon::Warning);
  EXPECT_EQ(window->sourcePath().toStdString(), other) << "Cancel keeps the list and its edits";

  EXPECT_FALSE(drop(window.get(), put("notes.txt", "not a list"))) << "only lists are taken";
}

TEST_F(WindowTest, OpenStartsInTheOpenListsFolder) {
  prompts.files.push_back("");
  ui.Button2->click();
  EXPECT_EQ(prompts.openStarts.back(), "") << "no list yet: where the system likes";
  std::filesystem::create_directory(NativePath(dir.file("stick")));
  open(put("stick/list.obw", testing::kListA));
  prompts.files.push_back("");
  ui.Button2->click();
  EXPECT_EQ(prompts.openStarts.back().toStdString(), dir.file("stick/"));
  prompts.expectNone();
}

TEST_F(WindowTest, TheCaptionMarksUnsavedChanges) {
  openList();
  EXPECT_EQ(shownTitle(), "Orbilog  [ RX2135S ]");
  ui.Button6->click();
  EXPECT_EQ(shownTitle(), "Orbilog  [ RX2135S ]*");
  // Undo brings the stack back to the state it had on opening, so the mark goes; a save after the
  // redo then makes the changed state the unmarked one.
  window->undoStack().undo();
  EXPECT_EQ(shownTitle(), "Orbilog  [ RX2135S ]") << "back where it was opened";
  window->undoStack().redo();
  window->findChild<QAction*>("actionSave")->trigger();
  EXPECT_EQ(shownTitle(), "Orbilog  [ RX2135S ]") << "saved";
}

TEST_F(WindowTest, CommandLinePathOpensAsOpenDoes) {
  std::string path = put("start.obw", testing::kListA);
  window->openFromCommandLine(QString::fromStdString(path));
  prompts.expectNone();
  EXPECT_EQ(shownTitle(), "Orbilog  [ RX2135S ]");
  EXPECT_EQ(window->model().rowCount(), 2);
  EXPECT_EQ(window->sourcePath().toStdString(), path);
  // No dialog is involved on this way in, but a path that cannot be opened still ends in an error
  // box, not in silence.
  window->openFromCommandLine(QString::fromStdString(dir.file("absent.obw")));
  ASSERT_EQ(prompts.shown.size(), 1u);
  EXPECT_EQ(prompts.shown[0].caption, "Orbilog");
}

}  // namespace
}  // namespace orbilog
