/*
 * Lays out the printable dish sheet and writes it to a paged device or into a PDF in memory.
 * PaintDishSheet first adds all sections to a SheetPages, in points: header, satellite table,
 * switch ports, orbit and, on request, the transponder tables. Only then does it paint, since each
 * footer names the total number of pages. The sections share the page position, so their order
 * decides where pages break.
 */
#include "dish_sheet_document.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <memory>

#include "byte_text.h"
#include "dish_sheet_parts.h"
#include "orbit_picture.h"
#include "picture_style.h"

namespace orbilog {
namespace {

constexpr double kFooter = 16;   // points kept at each page's foot
constexpr double kSection = 10;  // before a section's heading

QFont SheetFont(int points, bool bold = false) {
  // The size asked for here does not last, as setPixelSize() replaces it; the call matters for the
  // font's other properties.
  QFont font = FormFont(9);
  // Pixels are points here: the pages are laid out in points.
  font.setPixelSize(points);
  font.setBold(bold);
  return font;
}

// Paper is white whatever the screen's palette is.
PictureStyle PaperStyle() {
  QPalette paper;
  paper.setColor(QPalette::Base, Qt::white);
  paper.setColor(QPalette::Text, Qt::black);
  return StyleFrom(paper, SheetFont(7));
}

TableLook LookOf(const SheetRequest& request) {
  return {SheetFont(7, true),
          SheetFont(8),
          Qt::black,
          QColor(0x70, 0x70, 0x70),
          QColor(0x40, 0x40, 0x40),
          QColor(0xee, 0xee, 0xee),
          request.RightToLeft};
}

QString Coordinate(double value, char plus, char minus) {
  // The sign becomes a letter: -33.5 with 'N' and 'S' gives "33.50S", and zero takes the plus
  // letter.
  return QString::number(std::fabs(value), 'f', 2) + QChar(value < 0 ? minus : plus);
}

QString PlaceLine(const DishSheet& sheet, const SheetRequest& request) {
  QString place =
      Coordinate(sheet.Dish.Latitude, 'N', 'S') + " " + Coordinate(sheet.Dish.Longitude, 'E', 'W');
  if (!request.PlaceName.isEmpty())
    place = request.PlaceName + " (" + place + ")";
  return SheetWords::tr("Dish: %1").arg(place);
}

QString DeclinationLine(const DishSheet& sheet, const SheetRequest& request) {
  if (!sheet.Declination) {
    return SheetWords::tr(
               "Magnetic declination: not known on %1, which the World Magnetic "
               "Model 2025 does not cover (2025 to 2029); the magnetic azimuths are "
               "left out")
        .arg(request.Date.toString(Qt::ISODate));
  }
  // East is positive. With 4° east a true azimuth of 180° is 176° magnetic, with 4° west it is
  // 184°; the line prints the size and names the side, so the sign is not shown.
  const double d = *sheet.Declination;
  return SheetWords::tr(
             "Magnetic declination: %1° %2 (World Magnetic Model 2025); magnetic "
             "azimuth = true azimuth − declination")
      .arg(QString::fromStdString(AngleText(std::fabs(d))))
      .arg(d < 0 ? SheetWords::tr("west") : SheetWords::tr("east"));
}

void AddHeader(SheetPages& pages, const DishSheet& sheet, const SheetRequest& request) {
  const bool rtl = request.RightToLeft;
  AddLine(pages, DishSheetTitle(), SheetFont(14, true), Qt::black, rtl, 4);
  const QFont body = SheetFont(9);
  // One arg() call fills all three places in a single pass, so a "%2" inside the list's name is
  // not taken for a place to fill.
  AddLine(pages,
          SheetWords::tr("List: %1    Receiver: %2    Date: %3")
              .arg(request.ListName, QString::fromLatin1(ModelId(sheet.Model)),
                   request.Date.toString(Qt::ISODate)),
          body, Qt::black, rtl);
  AddLine(pages, PlaceLine(sheet, request), body, Qt::black, rtl);
  AddLine(pages, DeclinationLine(sheet, request), body, Qt::black, rtl, 6);
}

void AddHeading(SheetPages& pages, const QString& text, const SheetRequest& request) {
  pages.skip(kSection);
  const QFont font = SheetFont(10, true);
  // A heading with nothing under it goes to the next page.
  if (pages.room() < 3 * 12)
    pages.newPage();
  AddLine(pages, text, font, Qt::black, request.RightToLeft, 3);
}

void AddSwitchMap(SheetPages& pages, const SatelliteTree& tree, const DishSheet& sheet,
                  const SheetRequest& request) {
  AddHeading(pages, SheetWords::tr("Switch ports"), request);
  const std::vector<PortLine> lines = SwitchMapLines(tree, sheet);
  if (lines.empty())
    AddLine(pages, SheetWords::tr("No satellite is on a DiSEqC switch port."), SheetFont(8),
            Qt::black, request.RightToLeft);
  for (const PortLine& line : lines) {
    // Bold as well as coloured, so that a warning still stands out on a black-and-white print.
    if (line.Warning)
      AddLine(pages, line.Text, SheetFont(8, true), QColor(0xb0, 0x30, 0x00), request.RightToLeft);
    else
      AddWrappedItems(pages, line.Text, line.Items, SheetFont(8), Qt::black, request.RightToLeft);
  }
}

// Where to end a slice of the orbit that may run to bottom: above any
// label that the line would cut.
double CutAbove(const OrbitScene& scene, double bottom) {
  // Moving the cut above one label can put it through another, so the passes repeat until none is
  // cut. With labels at 90 to 110 and 80 to 95, a cut at 100 moves to 89 and then to 79. It only
  // ever moves up, so the loop ends.
  for (bool moved = true; moved;) {
    moved = false;
    for (const OrbitLabel& label : scene.Labels) {
      if (label.Box.top() < bottom && bottom < label.Box.bottom() + 1) {
        bottom = label.Box.top() - 1;
        moved = true;
      }
    }
  }
  return bottom;
}

// The orbit as the dish sees it, at full size: where a long list's labels
// make it taller than a page, it runs on over pages, cut between labels.
void AddOrbit(SheetPages& pages, const SatelliteTree& tree, const DishSheet& sheet,
              const SheetRequest& request) {
  AddHeading(pages, SheetWords::tr("The orbit from the dish"), request);
  const PictureStyle style = PaperStyle();
  // Shared, because the slices are painted by pages.paint() long after this function has returned;
  // each stored lambda keeps the scene alive.
  auto scene =
      std::make_shared<OrbitScene>(MakeOrbitScene(tree, sheet.Dish, pages.width(), 0, style.Font));
  // Moves to a fresh page only when the whole picture fits there; a taller one has to be split
  // anyway and starts in the room that is left.
  if (scene->Height > pages.room() && scene->Height <= pages.pageRoom())
    pages.newPage();
  for (double top = 0; top < scene->Height;) {
    double bottom = std::min(scene->Height, top + pages.room());
    // The arc stays whole with its scale, and the labels just above it.
    const double arcTop = scene->ArcY - 24;
    // A slice that is not the last ends no lower than 24 points above the arc: with ArcY at 700, a
    // page that could run to 690 is cut at 676, or higher where a label is in the way. The top + 1
    // makes every slice advance, so the loop ends even when a label leaves no place to cut.
    if (bottom < scene->Height)
      bottom = std::max(CutAbove(*scene, std::min(bottom, arcTop)), top + 1);
    const QRectF part(0, top, scene->Width, bottom - top);
    pages.add(part.height(), [scene, style, part](QPainter& p) {
      // The clip is set before the shift, in the slice's own coordinates; without it, labels of
      // the neighbouring slices could show on this page.
      p.setClipRect(QRectF(0, 0, part.width(), part.height()));
      p.translate(0, -part.top());
      PaintOrbit(p, *scene, style, {}, part);
    });
    top = bottom;
    if (top < scene->Height)
      pages.newPage();
  }
}

void AddTransponders(SheetPages& pages, const SatelliteTree& tree, const SheetRequest& request) {
  const TableLook look = LookOf(request);
  for (std::size_t row = 0; row < tree.satelliteCount(); ++row) {
    const SatNode& sat = tree.satellite(row);
    AddHeading(pages, SheetWords::tr("Transponders of %1").arg(SatelliteHeading(sat)), request);
    std::vector<SheetColumn> columns = TransponderColumns();
    std::vector<SheetRow> rows = TransponderRows(sat);
    // Has to run before the call below, which moves both the columns and the rows away.
    FitColumns(columns, rows, look, pages.width());
    AddTable(pages, std::move(columns), std::move(rows), look);
  }
}

void PaintFooter(QPainter& p, int page, int count, double width, const SheetRequest& request) {
  p.setFont(SheetFont(7));
  p.setPen(QColor(0x50, 0x50, 0x50));
  // The 4 points of gap and 12 of text add up to kFooter; change them together. The list's name
  // and the page number share this rectangle and differ only in alignment.
  const QRectF line(0, 4, width, 12);
  p.drawText(
      line,
      static_cast<int>(Qt::AlignVCenter | (request.RightToLeft ? Qt::AlignRight : Qt::AlignLeft)),
      request.ListName);
  p.drawText(line, static_cast<int>(Qt::AlignVCenter | Qt::AlignHCenter),
             SheetWords::tr("Page %1 of %2").arg(page).arg(count));
}

}  // namespace

QString DishSheetTitle() {
  return SheetWords::tr("Dish Sheet");
}

int PaintDishSheet(QPagedPaintDevice& device, const SatelliteTree& tree, const DishSheet& sheet,
                   const SheetRequest& request) {
  // The area inside the margins, in points, the unit that the fonts and all distances here use.
  const QRectF printable = device.pageLayout().paintRect(QPageLayout::Point);
  SheetPages pages(printable.width(), printable.height(), kFooter);
  AddHeader(pages, sheet, request);
  const TableLook look = LookOf(request);
  std::vector<SheetColumn> columns = SatelliteColumns(sheet.Model);
  std::vector<SheetRow> rows = SatelliteRows(tree, sheet);
  FitColumns(columns, rows, look, pages.width());
  AddTable(pages, std::move(columns), std::move(rows), look);
  AddSwitchMap(pages, tree, sheet, request);
  AddOrbit(pages, tree, sheet, request);
  if (request.Transponders)
    AddTransponders(pages, tree, request);
  pages.paint(device, [&](QPainter& p, int page, int count, double width) {
    PaintFooter(p, page, count, width, request);
  });
  return static_cast<int>(pages.pageCount());
}

QByteArray DishSheetPdf(const SatelliteTree& tree, const DishSheet& sheet,
                        const SheetRequest& request, const QPageSize& paper) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    // The writer sends its output through buffer into bytes. The block destroys it before bytes is
    // returned, so that the PDF is finished by then.
    QPdfWriter pdf(&buffer);
    // The page layout has to be set before PaintDishSheet, which reads it to size the pages. A4
    // landscape, about 842 by 595 points, less 34 for each 12 mm margin, leaves about 774 by 527.
    pdf.setPageSize(paper);
    pdf.setPageOrientation(QPageLayout::Landscape);
    pdf.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
    pdf.setTitle(DishSheetTitle() + " – " + request.ListName);
    pdf.setCreator("Orbilog");
    PaintDishSheet(pdf, tree, sheet, request);
  }
  return bytes;
}

}  // namespace orbilog
