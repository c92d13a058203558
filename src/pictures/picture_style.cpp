#include "picture_style.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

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

double Linear(float channel) {
  const double c = channel;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c) {
  return 0.2126 * Linear(c.redF()) + 0.7152 * Linear(c.greenF()) + 0.0722 * Linear(c.blueF());
}

QColor Toward(const QColor& from, const QColor& to, double share) {
  const auto mix = [share](float a, float b) { return static_cast<float>(a + (b - a) * share); };
  return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                          mix(from.blueF(), to.blueF()), from.alphaF());
}

// wanted, or the first step from it toward the text colour that, painted
// with its alpha, stands out of each ground by ratio; the text colour
// itself where no step does.
bool StandsOut(const QColor& colour, std::initializer_list<QColor> grounds, double ratio) {
  return std::all_of(grounds.begin(), grounds.end(), [&](const QColor& ground) {
    return ContrastRatio(Opaque(colour, ground), ground) >= ratio;
  });
}

QColor Legible(const QColor& wanted, const QColor& text, std::initializer_list<QColor> grounds,
               double ratio) {
  for (int step = 0; step <= 10; ++step) {
    const QColor colour = Toward(wanted, text, step / 10.0);
    if (StandsOut(colour, grounds, ratio))
      return colour;
  }
  QColor last = text;
  last.setAlphaF(wanted.alphaF());
  return last;
}

QColor WithAlpha(QColor colour, float alpha) {
  colour.setAlphaF(alpha);
  return colour;
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReachShade(const PictureStyle& style) {
  return Opaque(style.Reach, style.Background);
}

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
  const QColor& text = style.Text;
  const QColor& ground = style.Background;
  style.Reach = Pick(dark, 0xfff2c94c, 0xff8a6d1f);
  style.Reach.setAlphaF(dark ? 0.35f : 0.25f);
  const QColor reach = ReachShade(style);
  // Faint is the grid's and the secondary text's: text on either ground.
  style.Faint = text;
  for (int percent = 45; percent < 100; percent += 5) {
    const QColor faint = WithAlpha(text, static_cast<float>(percent) / 100.0f);
    if (StandsOut(faint, {ground, reach}, kTextContrast)) {
      style.Faint = faint;
      break;
    }
  }
  // Bars stand see-through on either ground.
  const auto bar = [&](QRgb onLight, QRgb onDark) {
    return WithAlpha(Legible(WithAlpha(Pick(dark, onLight, onDark), kBarAlpha), text,
                             {ground, reach}, kGraphicContrast),
                     1.0f);
  };
  style.Horizontal = bar(0xff2f6fc4, 0xff6ea8ff);
  style.Vertical = bar(0xff2a8a5c, 0xff5fd39c);
  // The warning colours bars and, for a satellite's own findings, the title.
  style.Warning = Legible(bar(0xffd9480f, 0xffff8a50), text, {ground}, kTextContrast);
  // Below the horizon a label's text is in it; the orbit's bands frame its
  // labels and carry the port's badge, whose text is in the background colour.
  style.BelowHorizon = Legible(Pick(dark, 0xffa0a0a0, 0xff6a6a6a), text, {ground}, kTextContrast);
  style.C = Legible(Pick(dark, 0xff2a8a5c, 0xff5fd39c), text, {ground}, kTextContrast);
  style.Ku = Legible(Pick(dark, 0xff2f6fc4, 0xff6ea8ff), text, {ground}, kTextContrast);
  style.Ka = Legible(Pick(dark, 0xff8e44ad, 0xffc990e8), text, {ground}, kTextContrast);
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
