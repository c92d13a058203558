// The chart and orbit windows as the user meets them: opened from the
// menu's keys, following the list, selecting in the tree, remembering the
// dish's place and saving pictures; and orbilog --chart and --orbit.
#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSvgRenderer>
#include <QTest>
#include <sstream>

#include "ui/picture_windows/chart_window.h"
#include "ui/picture_windows/orbit_window.h"
#include "ui/picture_windows/picture_command.h"
#include "ui/window_fixture.h"

namespace orbilog::testing {
namespace {

// The helpers reach both windows through the main window's menu actions and its child objects, so
// the tests work on the very windows a user would open.
class PictureWindowTest : public WindowTest {
 protected:
  // Each test starts with no dish remembered.
  void SetUp() override { QSettings().remove("dish"); }
  // The window is looked up among the main window's children after the action has run, so this
  // finds it only while the chart stays a child of it. The expectations do not stop a test: a
  // missing chart comes back as null, and callers use the result at once.
  ChartWindow* openChart() {
    window->findChild<QAction*>("actionShowChart")->trigger();
    auto* chart = window->findChild<ChartWindow*>();
    EXPECT_NE(chart, nullptr);
    EXPECT_TRUE(chart != nullptr && chart->isVisible());
    return chart;
  }
  // Visibility is not checked here. A test that depends on real geometry has to wait for the
  // window to be exposed itself.
  OrbitWindow* openOrbit() {
    window->findChild<QAction*>("actionShowOrbit")->trigger();
    auto* orbit = window->findChild<OrbitWindow*>();
    EXPECT_NE(orbit, nullptr);
    return orbit;
  }
  // Sets the transponder's panel and presses its Update.
  void updateTp(int sat, int tp, const QString& freq, int polarity) {
    // The transponder is selected first, so that the values typed next are meant for it and not
    // for the one selected before. Polarity is the index in the combo box: 0 gives a vertical bar.
    click(at(sat, tp));
    ui.Edit7->setText(freq);
    ui.ComboBox8->setCurrentIndex(polarity);
    ui.Button5->click();
  }
  // Gives the middle of a bar in the view's coordinates, worked out from the view's present size
  // and font, so it must be called again after a resize. Y grows downwards: with the axis at 200
  // and bars 100 high, a horizontal transponder lies at 150 and a vertical one at 250.
  QPoint barPoint(ChartView* view, double freq, bool horizontal) {
    const ChartFrame f = FrameOf(view->size(), view->font());
    const double x = f.Left + ChartX(view->scene().Chart, freq, f.Width);
    const double y = f.AxisY + (horizontal ? -1 : 1) * f.BarHeight / 2;
    return QPointF(x, y).toPoint();
  }
};

TEST_F(PictureWindowTest, TheChartFollowsTheSelectionAndEveryChange) {
  openList();
  click(at(0));
  // This one pointer is kept for the whole test, so each later check shows that the open window
  // follows by itself, without being opened again.
  ChartView* view = openChart()->view();
  EXPECT_TRUE(view->scene().Title.startsWith("Astra")) << view->scene().Title.toStdString();
  ASSERT_EQ(view->scene().Chart.Bars.size(), 2u);
  EXPECT_TRUE(view->scene().Chart.Bars[0].Horizontal);

  click(at(1));
  EXPECT_TRUE(view->scene().Title.startsWith("Thor"));
  // A transponder's satellite is charted.
  click(at(0, 1));
  EXPECT_TRUE(view->scene().Title.startsWith("Astra"));

  // The frequency stays 11362 and the polarity alone changes, so the flipped bar can come from
  // nothing else, and one undo has to bring it back.
  updateTp(0, 0, "11362", 0);
  EXPECT_FALSE(view->scene().Chart.Bars[0].Horizontal);
  window->undoStack().undo();
  EXPECT_TRUE(view->scene().Chart.Bars[0].Horizontal);
  // Out of the LNB's reach: the check's finding colours the bar.
  EXPECT_EQ(view->scene().Flagged, (std::vector<char>{0, 0}));
  // Flagged runs parallel to the bars: {1, 0} marks the transponder moved to 14500 and leaves its
  // neighbour unmarked.
  updateTp(0, 0, "14500", 1);
  EXPECT_EQ(view->scene().Flagged, (std::vector<char>{1, 0}));

  // The answer is queued before the button is pressed, because the deletion asks its question
  // during the click.
  prompts.answers.push_back(Answer::Yes);
  click(at(0));
  ui.Button8->click();  // Del Sat
  EXPECT_TRUE(view->scene().Title.startsWith("Thor"));
  // This drops the current index along with the selection, so there is no satellite left to chart
  // and the view has to empty itself rather than keep Thor.
  ui.TreeView1->selectionModel()->clear();
  EXPECT_FALSE(view->scene().HasSatellite);
}

TEST_F(PictureWindowTest, AClickOnABarSelectsItsTransponder) {
  openList();
  click(at(0));
  ChartView* view = openChart()->view();
  // 11778 is the vertical transponder, so the click lands below the axis, on the second bar.
  QTest::mouseClick(view, Qt::LeftButton, {}, barPoint(view, 11778, false));
  EXPECT_EQ(ui.TreeView1->currentIndex(), at(0, 1));
  EXPECT_EQ(view->scene().Selected, 1u);
  // No bar stands at 12600, so nothing is hovered there, while over 11362 it is bar 0. The
  // selection is still the second transponder at the end of the test, so hovering must not select.
  QTest::mouseMove(view, barPoint(view, 12600, true));
  EXPECT_EQ(view->hovered(), std::nullopt);
  QTest::mouseMove(view, barPoint(view, 11362, true));
  EXPECT_EQ(view->hovered(), 0u);
  // Away from every bar nothing changes.
  QTest::mouseClick(view, Qt::LeftButton, {}, barPoint(view, 12600, true));
  EXPECT_EQ(ui.TreeView1->currentIndex(), at(0, 1));
}

TEST_F(PictureWindowTest, TheOrbitSelectsOnClickAndRemembersTheDish) {
  openList();
  OrbitWindow* orbit = openOrbit();
  OrbitView* view = orbit->view();
  ASSERT_EQ(view->scene().Labels.size(), 2u);
  // Labels have an order of their own and carry the list's row in Satellite: the first label is
  // Thor, which is row 1. It is copied, so a scene rebuilt by the click cannot change it under the
  // test.
  const OrbitLabel thor = view->scene().Labels.front();
  EXPECT_EQ(thor.Satellite, 1u);
  QTest::mouseClick(view, Qt::LeftButton, {}, thor.Box.center().toPoint());
  EXPECT_EQ(ui.TreeView1->currentIndex(), at(1));

  // The latitude alone makes no dish. Only when the longitude can be read as well does the scene
  // get one, and the labels then show its angles.
  QTest::keyClicks(orbit->latitude(), "52.52N");
  EXPECT_FALSE(view->scene().Dish.has_value());
  QTest::keyClicks(orbit->longitude(), "13.40E");
  ASSERT_TRUE(view->scene().Dish.has_value());
  EXPECT_TRUE(view->scene().Labels.front().Detail.startsWith("az "));
  // A place that is none is not remembered.
  orbit->longitude()->clear();
  // Clearing the field and each key typed here leave a text that is no longitude. The scene loses
  // its dish each time, but the setting has to keep the last good value, 13.40E.
  QTest::keyClicks(orbit->longitude(), "east");
  EXPECT_FALSE(view->scene().Dish.has_value());
  EXPECT_EQ(QSettings().value("dish/longitude").toString(), "13.40E");

  // A second window is built directly while the first is still open. The first now reads "east",
  // so the 13.40E expected here can only come from the settings.
  OrbitWindow again(window.get(), window->model(), window->tree(), {});
  EXPECT_EQ(again.latitude()->text(), "52.52N");
  EXPECT_EQ(again.longitude()->text(), "13.40E");
  ASSERT_TRUE(again.view()->scene().Dish.has_value());
  EXPECT_NEAR(again.view()->scene().Dish->Latitude, 52.52, 1e-9);
}

TEST_F(PictureWindowTest, TheOrbitFollowsTheList) {
  openList();
  OrbitView* view = openOrbit()->view();
  // The view was opened before the change, so the count going from 2 to 3 and back to 2 shows that
  // it follows both an edit and its undo.
  ui.Button6->click();  // Add Sat: "No Name" at 0.0E
  EXPECT_EQ(view->scene().Labels.size(), 3u);
  window->undoStack().undo();
  EXPECT_EQ(view->scene().Labels.size(), 2u);
}

// A large list stacks its labels high above the arc: the orbit opens where
// the arc is, and stays there as the list grows.
TEST_F(PictureWindowTest, TheOrbitOfALargeListOpensAtItsArc) {
  // All 60 satellites share the position 19.2E, so their labels cannot spread along the arc and
  // have to pile up over one spot.
  std::string list = "RX2135S\r\n";
  for (int i = 0; i < 60; ++i)
    list += "Sat " + std::to_string(i) + "\t9750\t10600\t19.2E\t0\t0\t0\t0\t0\t0\r\n";
  openList(list);
  window->show();
  OrbitWindow* orbit = openOrbit();
  // The scroll range and the viewport's height mean something only after the window has been laid
  // out on the screen.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(orbit));
  auto* scroll = orbit->findChild<QScrollArea*>();
  ASSERT_NE(scroll, nullptr);
  OrbitView* view = orbit->view();
  // Checks that the arc lies within the visible part of the scroll area. The assertion inside
  // leaves only this lambda when it fails, and the test goes on.
  const auto arcShows = [&](const char* when) {
    // The queued layout, and the scroll area's answer to the new height.
    for (int i = 0; i < 3; ++i)
      QCoreApplication::processEvents();
    // Without something to scroll, the arc would be in sight wherever the view opened and the
    // checks below would prove nothing.
    ASSERT_GT(scroll->verticalScrollBar()->maximum(), 0) << when << ": the stack is higher";
    // In viewport coordinates a negative value is scrolled off the top, and one at or beyond the
    // height is off the bottom. An arc at 1500 in a view scrolled by 1200 comes out as 300, which
    // shows in a viewport 400 high.
    const int arc = view->mapTo(scroll->viewport(), QPoint(0, int(view->scene().ArcY))).y();
    EXPECT_GE(arc, 0) << when;
    EXPECT_LT(arc, scroll->viewport()->height()) << when;
  };
  arcShows("opened");
  ui.Button6->click();  // another satellite, at 0.0E
  arcShows("after a change");
}

TEST_F(PictureWindowTest, SavePictureWritesWhatTheWindowShows) {
  openList();
  click(at(0));
  ChartWindow* chart = openChart();
  // The name has no ending on purpose: the picture is expected as astra.png, in the size of the
  // view on the screen.
  prompts.files.push_back(QString::fromStdString(dir.file("astra")));
  chart->findChild<QPushButton*>("savePicture")->click();
  prompts.expectNone();
  EXPECT_EQ(QImage(QString::fromStdString(dir.file("astra.png"))).size(), chart->view()->size());

  OrbitWindow* orbit = openOrbit();
  // The same button writes a vector picture when the name ends in .svg, and its view box has to
  // match the view's width.
  prompts.files.push_back(QString::fromStdString(dir.file("orbit.svg")));
  orbit->findChild<QPushButton*>("savePicture")->click();
  prompts.expectNone();
  QSvgRenderer svg(QString::fromStdString(dir.file("orbit.svg")));
  EXPECT_TRUE(svg.isValid());
  EXPECT_EQ(svg.viewBox().width(), orbit->view()->width());

  // An ending that is neither of the two has to end in one message. Its count is asserted because
  // the text is read from the first entry next.
  prompts.files.push_back(QString::fromStdString(dir.file("orbit.gif")));
  orbit->findChild<QPushButton*>("savePicture")->click();
  ASSERT_EQ(prompts.shown.size(), 1u);
  EXPECT_EQ(prompts.shown[0].text.toStdString(), "Pictures are saved as .png or .svg files.");
}

// Calls the command within the test process and looks at its exit status, what it wrote to the
// error stream and the files it left.
class PictureCommandTest : public ::testing::Test {
 protected:
  ScratchDir dir;
  // Initialised by put, which writes into dir, so dir has to stay declared above it: members are
  // initialised in the order of their declaration.
  std::string list = put("list.obw", kListA);

  std::string put(const std::string& name, const std::string& bytes) {
    WriteFile(dir.file(name), bytes);
    return dir.file(name);
  }
  // The error text replaces what said held before, so one string can serve several runs. With null
  // it is dropped.
  int run(const QStringList& args, std::string* said = nullptr) {
    std::ostringstream err;
    const int status = RunPictureCommand(args, err);
    if (said)
      *said = err.str();
    return status;
  }
  QString q(const std::string& s) { return QString::fromStdString(s); }
};

TEST_F(PictureCommandTest, DrawsTheChartAndTheOrbitWithoutAWindow) {
  const std::string chart = dir.file("chart.png");
  ASSERT_EQ(run({"--chart", "19.2E", q(list), "-o", q(chart)}), 0);
  // No size is given on the command line, so this is the size the command picks by itself; an
  // orbit is 1000 wide, as checked below.
  EXPECT_EQ(QImage(q(chart)).size(), QSize(900, 400));
  // A signed position is a position, not an option: Thor at 0.8W.
  const std::string thor = dir.file("thor.png");
  ASSERT_EQ(run({"--chart", "-0.8E", q(list), "-o", q(thor)}), 0);
  // Two pictures of the same size would pass a check of size alone. That they differ shows the
  // position did choose another satellite.
  EXPECT_NE(QImage(q(thor)), QImage(q(chart)));
  const std::string orbit = dir.file("orbit.svg");
  ASSERT_EQ(run({"--orbit", q(list), "--at", "52.52N,13.40E", "-o", q(orbit)}), 0);
  QSvgRenderer svg(q(orbit));
  EXPECT_TRUE(svg.isValid());
  EXPECT_EQ(svg.viewBox().width(), 1000);
}

TEST_F(PictureCommandTest, FindsTheChartsSatellitePastALongitudeOfInt32Min) {
  // -214748364.8W reads as a Longitude of INT32_MIN, which negated in 32
  // bits overflowed on the way to 19.2E.
  const std::string distant = put("far.obw",
                                  "RX2135S\r\n"
                                  "Far\t9750\t10600\t-214748364.8W\t0\t0\t0\t0\t0\t0\r\n"
                                  "Astra\t9750\t10600\t19.2E\t0\t0\t0\t0\t0\t0\r\n"
                                  "\t11362\t22000\tH\r\n");
  const std::string chart = dir.file("chart.png");
  std::string said;
  // In tenths of a degree Far is -2147483648, whose opposite, 2147483648, is one more than 32 bits
  // can hold. Far stands first in the list, so the search has to get past it before it meets Astra
  // at 192.
  ASSERT_EQ(run({"--chart", "19.2E", q(distant), "-o", q(chart)}, &said), 0) << said;
  EXPECT_EQ(QImage(q(chart)).size(), QSize(900, 400));
}

TEST_F(PictureCommandTest, TellsWhatIsWrongWithTheCommandLineOrTheList) {
  const std::string broken = put("broken.obw", "RX2135S\r\nA\t1\t2\t3.0E\t4\t5\t6\t7\t8\tx\r\n");
  const QString out = q(dir.file("out.png"));
  // Status 2 stands for a command line that cannot be used, and 1 for a sound one that fails on
  // the list or the file. A position may have two decimals if it is still a whole tenth: 1.00E is
  // looked up as 1.0E, but 19.25E is refused.
  struct {
    QStringList args;
    int status;
    std::string said;
  } cases[] = {
      {{"--chart", q(list), "-o", out}, 2, "orbilog: --chart needs POS LIST and -o FILE\n"},
      {{"--orbit", q(list)}, 2, "orbilog: --orbit needs LIST and -o FILE\n"},
      {{"--orbit", q(list), "-o"}, 2, "orbilog: -o needs a value\n"},
      {{"--orbit", q(list), "--size", "9", "-o", out}, 2, "orbilog: unknown option --size\n"},
      {{"--orbit", q(list), "-o", q(dir.file("out.bmp"))},
       2,
       "orbilog: -o takes a .png or .svg file\n"},
      {{"--orbit", q(list), "-o", out, "--at", "north"},
       2,
       "orbilog: --at takes a place such as 52.52N,13.40E, not north\n"},
      {{"--chart", "1E", q(list), "-o", out, "--at", "1,1"},
       2,
       "orbilog: --at belongs to --orbit\n"},
      {{"--chart", "1E", q(list), "-o", out}, 1, list + ": no satellite at 1.0E\n"},
      {{"--chart", "1.00E", q(list), "-o", out}, 1, list + ": no satellite at 1.0E\n"},
      {{"--chart", "19.25E", q(list), "-o", out},
       2,
       "orbilog: POS is a position such as 19.2E, not 19.25E\n"},
      {{"--chart", "up", q(list), "-o", out},
       2,
       "orbilog: POS is a position such as 19.2E, not up\n"},
      {{"--orbit", q(broken), "-o", out}, 1, broken + ":2: 'x' is not a valid integer value\n"},
  };
  for (const auto& c : cases) {
    std::string said;
    EXPECT_EQ(run(c.args, &said), c.status) << c.args.join(' ').toStdString();
    EXPECT_EQ(said, c.said);
  }
  // One check after the loop is enough, since the cases that could write share this one output
  // path.
  EXPECT_FALSE(QFile::exists(out));
  // The folder is quoted in full or, past the terminal's limit (the scratch
  // folder of Windows is deeper), with its middle left out.
  std::string said;
  const std::string missing = dir.file("none/out.png");
  EXPECT_EQ(run({"--orbit", q(list), "-o", q(missing)}, &said), 1);
  // Searching backwards from position 0 can match only at the very start, so this means "starts
  // with". The start and the end are checked apart because the middle may be shortened.
  EXPECT_EQ(said.rfind(missing + ": Invalid filename: the folder \"", 0), 0u) << said;
  EXPECT_TRUE(said.ends_with("none\" does not exist\n")) << said;
}

TEST_F(PictureCommandTest, APictureNeverReplacesItsList) {
  // The lists carry picture endings, .svg here and .png for the link, so the check of the ending
  // lets them through and the refusal has to come from comparing the files.
  const std::string svgList = put("list.svg", kListA);
  const std::string link = dir.file("link.png");
#ifndef _WIN32
  std::filesystem::create_symlink(list, link);
#endif
  // Three ways to hit the input: the same name twice, the same link twice, and a link given as
  // output that leads to the list under another name. Comparing names alone would miss the last.
  const std::vector<QStringList> commands = {
      {"--chart", "19.2E", q(svgList), "-o", q(svgList)},
#ifndef _WIN32
      {"--orbit", q(link), "-o", q(link)},
      {"--orbit", q(list), "-o", q(link)},
#endif
  };
  for (const QStringList& args : commands) {
    std::string said;
    EXPECT_EQ(run(args, &said), 1) << args.join(' ').toStdString();
    EXPECT_NE(said.find(": output would overwrite the input\n"), std::string::npos) << said;
  }
  // The message alone does not show that nothing was touched, so both lists are read back and
  // compared byte for byte.
  EXPECT_EQ(ReadFile(svgList), kListA);
  EXPECT_EQ(ReadFile(list), kListA);
}

// 100,000 satellites would make an orbit a million pixels tall, which no
// file or viewer holds; a few thousand show it: refused with its size
// before anything is drawn, and nothing is written.
TEST_F(PictureCommandTest, AnOrbitTooTallForAPictureIsRefusedWithItsSize) {
  // The division by ten drops the tenths, so the satellites crowd on whole degrees from 0 to 179:
  // i = 1234 and i = 3034 both land on 123.0E. About 28 share each position, which makes the
  // stacks tall.
  std::string text = "RX2135S\r\n";
  for (int i = 0; i < 5000; ++i)
    text += "S" + std::to_string(i) + "\t9750\t10600\t" + std::to_string(i % 1800 / 10) +
            ".0E\t0\t0\t0\t0\t0\t0\r\n";
  const std::string many = put("many.obw", text);
  const std::string out = dir.file("orbit.png");
  std::string said;
  EXPECT_EQ(run({"--orbit", q(many), "-o", q(out)}, &said), 1);
  EXPECT_NE(said.find("pixels, more than the 32767 a picture may have on a side"),
            std::string::npos)
      << said;
  EXPECT_FALSE(QFile::exists(q(out)));
}

}  // namespace
}  // namespace orbilog::testing
