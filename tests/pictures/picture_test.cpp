// The chart and orbit pictures: what a point of them hits, how the orbit's
// labels stack, and the files they export to.
#include <gtest/gtest.h>

#include <limits>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QSvgRenderer>

#include "pictures/chart_picture.h"
#include "pictures/orbit_picture.h"
#include "pictures/picture_file.h"
#include "platform/error.h"
#include "test_support.h"

namespace orbilog {
namespace {

struct Tp {
  std::int32_t freq, rate;
  bool horizontal;
};

// Longitude is in tenths of a degree, so 192 is 19.2, and the side is kept apart in West. Port 0,
// the default, gives an orbit label without a badge.
TSatRecord Sat(const char* name, std::int32_t tenths, bool west, std::int32_t port10 = 0) {
  TSatRecord r = NewSatRecord();
  r.Name = name;
  r.LnbLow = 9750;
  r.LnbHigh = 10600;
  r.Longitude = tenths;
  r.West = west ? 1 : 0;
  r.Diseqc10Port = port10;
  return r;
}

// The order of the list matters: a transponder's place in it is the index that TransponderAt and
// BarBox use.
void AddTps(SatelliteTree& tree, SatNode& sat, std::initializer_list<Tp> tps) {
  for (const Tp& tp : tps) {
    TTpRecord t = NewTpRecord();
    t.Freq = tp.freq;
    t.SymbolRate = tp.rate;
    t.Polarity = tp.horizontal ? 1 : 0;
    tree.appendTransponder(sat, t);
  }
}

const QSizeF kChart(900, 400);

class ChartPictureTest : public ::testing::Test {
 protected:
  SatelliteTree tree;
  // Refers to the node inside the tree, so tests that change it change what the next scene shows.
  // It must stay declared after the tree that its initialiser uses.
  SatNode& sat = tree.appendSatellite(Sat("Astra", 192, false));
  QFont font = PictureFont();

  void SetUp() override {
    // 0 and 2 overlap; 1 shares 0's frequency on the other polarisation.
    AddTps(
        tree, sat,
        {{11362, 22000, true}, {11362, 22000, false}, {11380, 27500, true}, {12500, 27500, false}});
  }
  // Built anew at each call, so that it picks up changes a test has made to the satellite. The
  // four zero flags, one for each transponder, mean that none has findings.
  ChartScene scene() { return MakeChartScene(sat, std::vector<char>(4), false); }
  // Turns a frequency and a height over the axis into a point of the picture. Since y grows
  // downwards the height is subtracted; a negative one lands below the axis, where the V bars are.
  QPointF at(double freq, double above) {
    const ChartFrame f = FrameOf(kChart, font);
    return {f.Left + ChartX(scene().Chart, freq, f.Width), f.AxisY - above};
  }
};

TEST_F(ChartPictureTest, APointOnABarGivesItsTransponderBySideAndNearestCentre) {
  const ChartScene s = scene();
  const double bar = FrameOf(kChart, font).BarHeight;
  // At 11385 both H bars lie under the point: 11362 is 23 away and 11380 only 5, so index 2 wins.
  // At 11400 below the axis only V bars count, and those at 11362 and 12500 do not reach it.
  struct {
    const char* what;
    QPointF point;
    std::optional<std::size_t> tp;
  } cases[] = {
      {"above the axis on 11362 H", at(11362, bar / 2), 0},
      {"below the axis on 11362 V", at(11362, -bar / 2), 1},
      {"overlapping H bars: the nearer centre", at(11385, bar / 2), 2},
      {"V far from other V bars", at(12500, -1), 3},
      {"nothing vertical there", at(11400, -bar / 2), std::nullopt},
      {"a gap in the band", at(11000, bar / 2), std::nullopt},
      {"far above the bars", at(11362, bar + 30), std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TransponderAt(s, kChart, font, c.point), c.tp) << c.what;
}

// The title counts the sides as the bars and the list show them: any
// polarity but 0 is H, a West of 2 is west.
TEST_F(ChartPictureTest, TheTitleCountsAnyPolarityButZeroAsH) {
  // Transponder 1 was V, so two H and two V become three and one. Code that compared the polarity
  // with 1 would still count two H.
  sat.Children[1].Record.Polarity = 2;
  sat.Record.West = 2;
  const QString title = scene().Title;
  EXPECT_TRUE(title.contains("19.2W")) << title.toStdString();
  EXPECT_TRUE(title.endsWith("4 transponders: 3 H, 1 V")) << title.toStdString();
}

// What the checks found shows to eyes that tell no hues: painted with the
// warning in the colours of the bars and the title, the finding still shows.
TEST_F(ChartPictureTest, AFindingIsToldByMoreThanItsColour) {
  PictureStyle style = StyleFrom(QPalette(Qt::white), font);
  // With one colour for all four, a difference between the pictures can only come from shape,
  // pattern or text.
  style.Warning = style.Vertical = style.Horizontal = style.Text;
  // The flags mark single transponders and show in their bars; own marks the satellite itself and
  // shows in the title. PaintChart has to cover the whole image, as a new QImage holds
  // uninitialised pixels.
  const auto paint = [&](std::vector<char> flagged, bool own) {
    QImage image(kChart.toSize(), QImage::Format_RGB32);
    QPainter painter(&image);
    PaintChart(painter, kChart, MakeChartScene(sat, std::move(flagged), own), style);
    return image;
  };
  const QImage plain = paint(std::vector<char>(4), false);
  // Only the box of the flagged bar is compared, so a change elsewhere cannot pass for a mark on
  // the bar. The aligned rectangle rounds outwards and loses no edge pixel.
  const QRect bar = BarBox(scene(), kChart, font, 3).toAlignedRect();
  EXPECT_NE(paint({0, 0, 0, 1}, false).copy(bar), plain.copy(bar));
  // The strip above the frame's top, where the title stands, leaves the bars out of this
  // comparison.
  const QRect title(0, 0, 300, static_cast<int>(FrameOf(kChart, font).Top));
  EXPECT_NE(paint(std::vector<char>(4), true).copy(title), plain.copy(title));
}

// A screen reader's pointer and the mouse find the same bar.
TEST_F(ChartPictureTest, ABarsBoxIsWhereItIsHit) {
  const ChartScene s = scene();
  for (std::size_t tp : {1u, 3u})
    EXPECT_EQ(TransponderAt(s, kChart, font, BarBox(s, kChart, font, tp).center()), tp);
  // The indexes run from 0 to 3, so 4 is one past the end and must give an empty box.
  EXPECT_TRUE(BarBox(s, kChart, font, 4).isEmpty());
}

TEST_F(ChartPictureTest, NoSatelliteHitsNothing) {
  // The point is taken from the fixture's own chart, at the frequency of a real bar, so only the
  // empty scene can make it a miss.
  EXPECT_EQ(TransponderAt(ChartScene{}, kChart, font, at(11362, 10)), std::nullopt);
}

class OrbitPictureTest : public ::testing::Test {
 protected:
  SatelliteTree tree;
  QFont font = PictureFont();

  // The order of these calls gives the rows that SatelliteAt answers with: Astra 1 is row 0 and
  // Galaxy row 5. Rows 0, 2 and 3 share 19.2E to force a stack, with Hotbird close by at 13.0E.
  void SetUp() override {
    tree.appendSatellite(Sat("Astra 1", 192, false, 1));
    tree.appendSatellite(Sat("Hotbird", 130, false, 2));
    tree.appendSatellite(Sat("Astra 2", 192, false));
    tree.appendSatellite(Sat("Astra 3", 192, false));
    tree.appendSatellite(Sat("AsiaSat", 1055, false));
    tree.appendSatellite(Sat("Galaxy", 1010, true));
    // Near the east end, where labels must begin west of their marks.
    tree.appendSatellite(Sat("Eastern", 1560, false));
    tree.appendSatellite(Sat("Edge", 1800, false));
  }
};

TEST_F(OrbitPictureTest, LabelsNeverOverlapAndEachPointsBackToItsSatellite) {
  const OrbitScene scene = MakeOrbitScene(tree, std::nullopt, 1000, 0, font);
  ASSERT_EQ(scene.Labels.size(), tree.satelliteCount());
  for (std::size_t i = 0; i < scene.Labels.size(); ++i) {
    const OrbitLabel& label = scene.Labels[i];
    EXPECT_GE(label.Box.top(), 0) << i;
    EXPECT_LE(label.Box.bottom(), scene.ArcY) << i;
    EXPECT_LE(label.Box.right(), scene.Width) << i;
    // The answer is a row of the tree, not an index into Labels. The two differ: the first label
    // is that of Galaxy, row 5.
    EXPECT_EQ(SatelliteAt(scene, label.Box.center()), label.Satellite) << i;
    // Starting at i + 1 compares each pair once and no label with itself.
    for (std::size_t j = i + 1; j < scene.Labels.size(); ++j)
      EXPECT_FALSE(label.Box.intersects(scene.Labels[j].Box)) << i << " and " << j;
  }
  // The three at 19.2E stand one above the other, in list order.
  std::vector<double> tops;
  for (const OrbitLabel& label : scene.Labels) {
    if (label.Position == 19.2)
      tops.push_back(label.Box.top());
  }
  ASSERT_EQ(tops.size(), 3u);
  // A larger top is lower in the picture, so the first of the list stands nearest the arc and
  // later ones go above it.
  EXPECT_GT(tops[0], tops[1]);
  EXPECT_GT(tops[1], tops[2]);
}

TEST_F(OrbitPictureTest, EachLabelHasTheColourOfTheSharedBandRule) {
  SatelliteTree sats;
  TSatRecord unset = Sat("No LNB", 100, false);
  unset.LnbLow = unset.LnbHigh = 0;
  SatNode& tie = sats.appendSatellite(unset);
  // One C band and one Ku band transponder, and no LNB frequency to decide between them.
  for (std::int32_t freq : {3700, 11000}) {
    TTpRecord tp = NewTpRecord();
    tp.Freq = freq;
    sats.appendTransponder(tie, tp);
  }
  TSatRecord c = Sat("C LNB", 200, false);
  // This satellite has no transponders, so its band can come only from the LNB.
  c.LnbLow = c.LnbHigh = 5150;
  sats.appendSatellite(c);
  const OrbitScene scene = MakeOrbitScene(sats, std::nullopt, 1000, 0, font);
  ASSERT_EQ(scene.Labels.size(), 2u);
  EXPECT_EQ(scene.Labels[0].SatelliteBand, Band::Ku) << "a tie without an LNB is Ku";
  EXPECT_EQ(scene.Labels[1].SatelliteBand, Band::C);
}

TEST_F(OrbitPictureTest, TheMarkOnTheArcIsHitAsWellAsTheLabel) {
  const OrbitScene scene = MakeOrbitScene(tree, std::nullopt, 1000, 0, font);
  // Searches by row because the labels are not in list order.
  const auto markOf = [&](std::size_t row) {
    for (const OrbitLabel& label : scene.Labels) {
      if (label.Satellite == row)
        return label;
    }
    return OrbitLabel{};
  };
  // The left edge of a label stands over its mark.
  const double galaxy = markOf(5).Box.left();
  // The mark is hit 2 below the arc. 40 to the side is past the mark, and 12 above the arc is off
  // the mark but still under the label.
  EXPECT_EQ(SatelliteAt(scene, {galaxy, scene.ArcY + 2}), 5u);
  EXPECT_EQ(SatelliteAt(scene, {galaxy + 40, scene.ArcY}), std::nullopt);
  EXPECT_EQ(SatelliteAt(scene, {galaxy, scene.ArcY - 12}), std::nullopt);
}

TEST_F(OrbitPictureTest, WithADishEachLabelTellsItsAnglesAndThoseBelowTheHorizonGrey) {
  // Berlin sees 19.2E in the south; 101W is under its horizon.
  const OrbitScene scene = MakeOrbitScene(tree, Place{52.52, 13.40}, 1000, 0, font);
  for (const OrbitLabel& label : scene.Labels) {
    EXPECT_TRUE(label.Detail.startsWith("az ")) << label.Detail.toStdString();
    // Position is signed, with west negative. Galaxy at -101 and AsiaSat, Eastern and Edge at
    // 105.5, 156 and 180 must be grey; the three at 19.2 and Hotbird at 13.0 must not.
    EXPECT_EQ(label.BelowHorizon, label.Position < -60 || label.Position > 90) << label.Position;
  }
  const OrbitScene plain = MakeOrbitScene(tree, std::nullopt, 1000, 0, font);
  EXPECT_EQ(plain.Labels.front().Detail, "101.0W");
  EXPECT_EQ(plain.Labels.front().Badge, "");
  EXPECT_EQ(plain.Labels.back().Badge, "");  // Edge
  // Astra 1, on port 1, is the satellite that earns this badge. It is searched for because its
  // place among the stacked labels is not what this test is about.
  EXPECT_NE(std::find_if(plain.Labels.begin(), plain.Labels.end(),
                         [](const OrbitLabel& l) { return l.Badge == "1.0:1"; }),
            plain.Labels.end());
}

TEST_F(OrbitPictureTest, TheSceneIsAtLeastAsHighAsAsked) {
  const OrbitScene low = MakeOrbitScene(tree, std::nullopt, 1000, 0, font);
  const OrbitScene high = MakeOrbitScene(tree, std::nullopt, 1000, 900, font);
  // Shows that 900 is more than the labels need; otherwise the next check would not prove that the
  // height asked for was used.
  EXPECT_LT(low.Height, 900);
  EXPECT_DOUBLE_EQ(high.Height, 900);
  EXPECT_GT(high.ArcY, low.ArcY);
}

// Each picture, in each format: the size asked for, and a change to what
// it shows (a transponder's polarity in the chart) shows in the file.
struct ExportCase {
  // Becomes part of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  PictureFormat format;
  bool chart;
};

class PictureExportTest : public ::testing::TestWithParam<ExportCase> {
 protected:
  SatelliteTree tree;
  SatNode& sat = tree.appendSatellite(Sat("Astra", 192, false, 1));
  // Not constant: for the orbit, render replaces the height with what the scene needs, so compare
  // it only after a call to render.
  QSize size{900, 400};

  void SetUp() override { AddTps(tree, sat, {{11362, 22000, true}, {11778, 27500, false}}); }

  // Builds the scene from the tree at each call, so a second call after change draws the changed
  // satellite.
  QByteArray render() {
    const PictureStyle style = StyleFrom(QPalette(), PictureFont());
    if (GetParam().chart) {
      const ChartScene scene = MakeChartScene(sat, std::vector<char>(2), false);
      return RenderPicture(
          GetParam().format, size, [&](QPainter& p) { PaintChart(p, QSizeF(size), scene, style); },
          "chart");
    }
    const OrbitScene scene = MakeOrbitScene(tree, Place{52.5, 13.4}, size.width(), 0, style.Font);
    // Rounded up, so that a fraction of a pixel at the bottom of the scene is not cut off.
    size.setHeight(static_cast<int>(std::ceil(scene.Height)));
    return RenderPicture(
        GetParam().format, size, [&](QPainter& p) { PaintOrbit(p, scene, style); }, "orbit");
  }
  // A PNG tells its size in pixels; for an SVG the view box is read, which is the extent of its
  // drawing coordinates.
  QSize sizeOf(const QByteArray& bytes) {
    if (GetParam().format == PictureFormat::Png)
      return QImage::fromData(bytes, "PNG").size();
    QSvgRenderer svg(bytes);
    EXPECT_TRUE(svg.isValid());
    return svg.viewBox().size();
  }
  void change() {
    if (GetParam().chart) {
      // Turns the first transponder from H to V, which moves its bar to the other side of the
      // axis.
      sat.Children[0].Record.Polarity = 0;
    } else {
      // The orbit shows no polarity; the change is to what it does show
      // of a satellite, its port and its band.
      sat.Record.Diseqc10Port = 3;
      // An LNB at 5150 makes the satellite C band, where 9750 and 10600 made it Ku.
      sat.Record.LnbLow = sat.Record.LnbHigh = 5150;
    }
  }
};

TEST_P(PictureExportTest, HasItsSizeAndShowsAChange) {
  const QByteArray before = render();
  EXPECT_EQ(sizeOf(before), size);
  change();
  const QByteArray after = render();
  EXPECT_EQ(sizeOf(after), size);
  // PNGs are decoded first, so that the pixels have to differ and not merely the encoded bytes. An
  // SVG is compared as its text.
  if (GetParam().format == PictureFormat::Png)
    EXPECT_NE(QImage::fromData(before, "PNG"), QImage::fromData(after, "PNG"));
  else
    EXPECT_NE(before, after);
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureExportTest,
                         ::testing::Values(ExportCase{"ChartPng", PictureFormat::Png, true},
                                           ExportCase{"ChartSvg", PictureFormat::Svg, true},
                                           ExportCase{"OrbitPng", PictureFormat::Png, false},
                                           ExportCase{"OrbitSvg", PictureFormat::Svg, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(PictureSize, TakesWholePixelsUpToTheLimitOfAPictureFile) {
  // Fractions round up: 32766.2 becomes 32767, which is still allowed.
  EXPECT_EQ(PictureSize(1000, 32766.2), QSize(1000, 32767));
  EXPECT_EQ(PictureSize(32767, 1), QSize(32767, 1));
  // 32767.5 would round up to 32768. NaN is the subtle case: it compares false with everything, so
  // a test for too large alone would let it through to a conversion to int, which is undefined for
  // it, as for infinity and 1e12.
  for (const auto& [w, h] : {std::pair{1000.0, 32767.5},
                             {32768.0, 10.0},
                             {1000.0, 1e12},
                             {1000.0, std::numeric_limits<double>::quiet_NaN()},
                             {-1.0, 10.0},
                             {10.0, -std::numeric_limits<double>::infinity()}}) {
    EXPECT_THROW(PictureSize(w, h), Error) << w << " x " << h;
  }
  try {
    // Seven digits, because a stream's default precision of six would print 1.23457e+06 in the
    // message.
    PictureSize(1000, 1234567);
    ADD_FAILURE() << "a million pixels tall";
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(),
                 "The picture would be 1000 x 1234567 pixels, more than the 32767 a picture may "
                 "have on a side");
  }
}

TEST(SavePicture, WritesByTheSuffixAndRefusesOthersLeavingNothing) {
  testing::ScratchDir dir;
  // Fills only a corner of the 40 x 30 picture; the pixel checked at 5, 5 lies inside it.
  const auto paint = [](QPainter& p) { p.fillRect(0, 0, 10, 10, Qt::red); };
  // The capitals check that the suffix is matched without regard to case.
  const QString svg = QString::fromStdString(dir.file("chart.SVG"));
  SavePicture(svg, {40, 30}, paint, "t");
  EXPECT_TRUE(QSvgRenderer(svg).isValid());
  const QString png = QString::fromStdString(dir.file("chart.png"));
  SavePicture(png, {40, 30}, paint, "t");
  EXPECT_EQ(QImage(png).size(), QSize(40, 30));
  EXPECT_EQ(QImage(png).pixelColor(5, 5), QColor(Qt::red));

  const QString gif = QString::fromStdString(dir.file("chart.gif"));
  try {
    SavePicture(gif, {40, 30}, paint, "t");
    ADD_FAILURE() << "a GIF was written";
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "Pictures are saved as .png or .svg files");
  }
  // The refusal must come before the file is opened, or an empty one would stay behind.
  EXPECT_FALSE(QFile::exists(gif));
  // A folder that is not there: the writer's own message reaches the caller.
  const QString lost = QString::fromStdString(dir.file("none/chart.png"));
  EXPECT_THROW(SavePicture(lost, {40, 30}, paint, "t"), Error);
  EXPECT_FALSE(QFile::exists(lost));
}

}  // namespace
}  // namespace orbilog
