/*
 * Has a caller's function draw a picture into PNG or SVG bytes in memory, then writes those bytes
 * to a file. SavePicture settles the suffix and the size before rendering, and the file is not
 * touched until the bytes are complete.
 */
#include "picture_file.h"

#include <cmath>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include "byte_text.h"
#include "platform/error.h"
#include "platform/whole_file_writer.h"

namespace orbilog {

const char* const kPictureFilter = "Picture(*.png;*.svg)|*.png;*.svg";

std::optional<PictureFormat> PictureFormatOf(const QString& path) {
  if (path.endsWith(".png", Qt::CaseInsensitive))
    return PictureFormat::Png;
  if (path.endsWith(".svg", Qt::CaseInsensitive))
    return PictureFormat::Svg;
  return std::nullopt;
}

QSize PictureSize(double width, double height) {
  const double w = std::ceil(width), h = std::ceil(height);
  // Written as a negated test so that NaN fails too. The casts below rely on it, since an
  // out-of-range double has no defined int; 100.2 has become 101 by then.
  if (!(w >= 0 && h >= 0 && w <= kMaxPictureSide && h <= kMaxPictureSide)) {
    throw Error(QString("The picture would be %1 x %2 pixels, more than the %3 a picture may have "
                        "on a side")
                    .arg(w, 0, 'f', 0)
                    .arg(h, 0, 'f', 0)
                    .arg(kMaxPictureSide)
                    .toStdString());
  }
  return QSize(static_cast<int>(w), static_cast<int>(h));
}

QByteArray RenderPicture(PictureFormat format, QSize size, const PaintPicture& paint,
                         const QString& title) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (format == PictureFormat::Png) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels.
    image.fill(Qt::transparent);
    {
      QPainter painter(&image);
      paint(painter);
    }
    image.save(&buffer, "PNG");
    return bytes;
  }
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  // At CSS's 96 pixels an inch, a browser shows it pixel for pixel.
  svg.setResolution(96);
  svg.setTitle(title);
  svg.setDescription("Made by Orbilog");
  {
    // The painter must end before the bytes are returned, as its end completes the SVG.
    QPainter painter(&svg);
    paint(painter);
  }
  return bytes;
}

void SavePicture(const QString& path, QSize size, const PaintPicture& paint, const QString& title) {
  const std::optional<PictureFormat> format = PictureFormatOf(path);
  if (!format)
    throw Error("Pictures are saved as .png or .svg files");
  // Called for its throw alone.
  PictureSize(size.width(), size.height());
  const QByteArray bytes = RenderPicture(*format, size, paint, title);
  // A PNG of zero size passes the size check but encodes to nothing, and stops here.
  if (bytes.isEmpty())
    throw Error("The picture could not be made");
  WriteWholeFile(SystemBytes(path),
                 std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace orbilog
