// Every colour the chart and the orbit paint stands out of what it is
// painted on as much as the WCAG asks, in a light, a dark and high contrast
// palettes: text 4.5:1, bars, marks and lines 3:1.
#include <gtest/gtest.h>

#include <QPalette>

#include "pictures/picture_style.h"

namespace orbilog {
namespace {

struct Scheme {
  const char* Name;
  QRgb Base;
  QRgb Text;
};

// Light and dark as the window's; the high contrast ones as a desktop's
// high contrast themes set them: white on black, black on white, and dark
// grey on cream.
const Scheme kSchemes[] = {
    {"light", 0xffffffff, 0xff000000},
    {"dark", 0xff1e1e20, 0xffe6e6e6},
    {"high contrast black", 0xff000000, 0xffffffff},
    {"high contrast white", 0xffffffff, 0xff000000},
    {"high contrast desert", 0xfffffaef, 0xff3d3d3d},
};

class PictureContrast : public ::testing::TestWithParam<Scheme> {};

TEST_P(PictureContrast, EveryColourReadsOnItsGround) {
  QPalette palette;
  palette.setColor(QPalette::Base, QColor::fromRgb(GetParam().Base));
  palette.setColor(QPalette::Text, QColor::fromRgb(GetParam().Text));
  const PictureStyle style = StyleFrom(palette, QFont());
  const QColor ground = style.Background;
  const QColor reach = ReachShade(style);
  const auto bar = [](QColor c) {
    c.setAlphaF(kBarAlpha);
    return c;
  };
  struct Use {
    const char* What;
    QColor Colour;  // as painted, maybe see-through
    QColor On;
    double Needed;
  };
  const Use uses[] = {
      {"text", style.Text, ground, kTextContrast},
      {"text on the reach", style.Text, reach, kTextContrast},
      {"faint text", style.Faint, ground, kTextContrast},
      {"faint text on the reach", style.Faint, reach, kTextContrast},
      {"horizontal bar", bar(style.Horizontal), ground, kGraphicContrast},
      {"horizontal bar on the reach", bar(style.Horizontal), reach, kGraphicContrast},
      {"vertical bar", bar(style.Vertical), ground, kGraphicContrast},
      {"vertical bar on the reach", bar(style.Vertical), reach, kGraphicContrast},
      {"bar with findings", bar(style.Warning), ground, kGraphicContrast},
      {"bar with findings on the reach", bar(style.Warning), reach, kGraphicContrast},
      {"title with findings", style.Warning, ground, kTextContrast},
      {"label below the horizon", style.BelowHorizon, ground, kTextContrast},
      {"C band label and badge", style.C, ground, kTextContrast},
      {"Ku band label and badge", style.Ku, ground, kTextContrast},
      {"Ka band label and badge", style.Ka, ground, kTextContrast},
  };
  for (const Use& use : uses) {
    const double ratio = ContrastRatio(Opaque(use.Colour, use.On), use.On);
    EXPECT_GE(ratio, use.Needed) << GetParam().Name << ", " << use.What << ": "
                                 << use.Colour.name(QColor::HexArgb).toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Schemes, PictureContrast, ::testing::ValuesIn(kSchemes));

TEST(PictureContrastRatio, RunsFromOneToTwentyOne) {
  EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(Qt::white, Qt::black), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(QColor(0x2f6fc4), QColor(0x2f6fc4)), 1.0, 1e-9);
  // WCAG's own example: #767676 on white is just above 4.5:1.
  EXPECT_NEAR(ContrastRatio(QColor(0x767676), Qt::white), 4.54, 0.01);
}

}  // namespace
}  // namespace orbilog
