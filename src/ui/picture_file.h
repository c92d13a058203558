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
