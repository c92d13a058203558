// Pictures written to files: PNG through QImage, SVG through QSvgGenerator,
// chosen by the file's suffix, and written whole or not at all.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

class QPainter;

namespace orbilog {

enum class PictureFormat { Png, Svg };

using PaintPicture = std::function<void(QPainter&)>;

// The most pixels a picture file has on a side: as many as QImage and the
// viewers of PNG files take. The orbit view of 100,000 satellites would be
// a million pixels tall.
inline constexpr int kMaxPictureSide = 32767;

// The whole pixels of a picture of width by height. Throws Error "The
// picture would be W x H pixels, more than the 32767 a picture may have on
// a side" for a larger one, before anything is drawn.
QSize PictureSize(double width, double height);

// By the suffix, ignoring case: ".png" or ".svg"; nothing for any other.
std::optional<PictureFormat> PictureFormatOf(const QString& path);

// The file's bytes: paint draws the picture into a canvas of size.
QByteArray RenderPicture(PictureFormat format, QSize size, const PaintPicture& paint,
                         const QString& title);

// Throws Error "Pictures are saved as .png or .svg files" for another
// suffix, and the writer's errors.
void SavePicture(const QString& path, QSize size, const PaintPicture& paint, const QString& title);

// "Picture(*.png;*.svg)|*.png;*.svg" for the save dialog.
extern const char* const kPictureFilter;

}  // namespace orbilog
