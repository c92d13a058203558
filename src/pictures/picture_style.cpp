#include "picture_style.h"

namespace orbilog {
namespace {

bool IsDark(const QColor& background) {
  return background.lightnessF() < 0.5;
}

// Two hues for each role: the darker reads on a light background, the
// lighter on a dark one.
QColor Pick(bool dark, QRgb onLight, QRgb onDark) {
  return QColor::fromRgb(dark ? onDark : onLight);
}

}  // namespace

QColor PictureStyle::bandColour(Band band) const {
  switch (band) {
    case Band::C:
      return C;
    case Band::Ka:
      return Ka;
    case Band::Ku:
      break;
  }
  return Ku;
}

QColor Opaque(const QColor& colour, const QColor& background) {
  const float a = colour.alphaF();
  return QColor::fromRgbF(colour.redF() * a + background.redF() * (1 - a),
                          colour.greenF() * a + background.greenF() * (1 - a),
                          colour.blueF() * a + background.blueF() * (1 - a));
}

PictureStyle StyleFrom(const QPalette& palette, const QFont& font) {
  PictureStyle style;
  style.Background = palette.color(QPalette::Base);
  style.Text = palette.color(QPalette::Text);
  const bool dark = IsDark(style.Background);
  style.Faint = style.Text;
  style.Faint.setAlphaF(0.45f);
  style.Reach = Pick(dark, 0xfff2c94c, 0xff8a6d1f);
  style.Reach.setAlphaF(dark ? 0.35f : 0.25f);
  style.Horizontal = Pick(dark, 0xff2f6fc4, 0xff6ea8ff);
  style.Vertical = Pick(dark, 0xff2a8a5c, 0xff5fd39c);
  style.Warning = Pick(dark, 0xffd9480f, 0xffff8a50);
  style.BelowHorizon = Pick(dark, 0xffa0a0a0, 0xff6a6a6a);
  style.C = Pick(dark, 0xff2a8a5c, 0xff5fd39c);
  style.Ku = Pick(dark, 0xff2f6fc4, 0xff6ea8ff);
  style.Ka = Pick(dark, 0xff8e44ad, 0xffc990e8);
  style.Font = font;
  return style;
}

QFont FormFont(int pointSize) {
  QFont font;
  font.setFamilies({"Tahoma", "Liberation Sans", "Arial", "Nimbus Sans", "DejaVu Sans"});
  font.setPointSize(pointSize);
  return font;
}

QFont PictureFont() {
  return FormFont(9);
}

}  // namespace orbilog
