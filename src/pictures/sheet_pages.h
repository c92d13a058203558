// Printed pages laid out before any is painted, so that each page knows how
// many there are ("Page 2 of 5") and a table can be cut between pages with
// its head repeated. Units are points (1/72 inch) from the top left of the
// page's printable part, whatever the device's resolution.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QPainter;
class QPagedPaintDevice;

namespace orbilog {

using PaintPart = std::function<void(QPainter&)>;

class SheetPages {
 public:
  // width and height: the printable part of a page, in points; footer is
  // kept free at its foot for the page number.
  SheetPages(double width, double height, double footer);

  double width() const { return width_; }
  // Where the next part goes down the current page.
  double y() const { return y_; }
  double room() const { return height_ - footer_ - y_; }
  // What a whole page holds.
  double pageRoom() const { return height_ - footer_; }
  // A part of height h at y(); a new page first when it does not fit (and
  // the page holds something already).
  void add(double h, PaintPart paint);
  void skip(double h) { y_ += h; }
  void newPage();
  std::size_t pageCount() const { return pages_.size(); }

  // Paints every page on the device, footer(page, count) at each foot.
  // Throws Error where the device does not start, take a page or finish,
  // as a printer that is gone or a job that was cancelled does.
  void paint(QPagedPaintDevice& device,
             const std::function<void(QPainter&, int, int, double)>& footer) const;

 private:
  double width_, height_, footer_;
  double y_ = 0;
  std::vector<std::vector<PaintPart>> pages_;
};

struct SheetColumn {
  QString Title;  // may hold a line break
  Qt::Alignment Align = Qt::AlignLeft;
  double Width = 0;  // filled by FitColumns
};

struct SheetRow {
  QStringList Cells;
  // From this cell on, its text runs over the cells after it, which are
  // left empty; -1 for none.
  int SpanFrom = -1;
  bool Faint = false;
};

struct TableLook {
  QFont Head;
  QFont Body;
  QColor Text;
  QColor Faint;
  QColor Rule;
  QColor Shade;  // every other row
  bool RightToLeft = false;
};

// Widths that hold each column's title and widest cell, the first column
// cut (its texts elided) where all would not fit in width.
void FitColumns(std::vector<SheetColumn>& columns, const std::vector<SheetRow>& rows,
                const TableLook& look, double width);

// The table at the pages' y(), as many rows a page as fit, its head on each.
void AddTable(SheetPages& pages, std::vector<SheetColumn> columns, std::vector<SheetRow> rows,
              const TableLook& look);

// A line of text in font, elided to the pages' width.
void AddLine(SheetPages& pages, const QString& text, const QFont& font, const QColor& colour,
             bool rightToLeft, double after = 2);

// Items after a lead-in ("Port 1: A, B, C"), as many to a line as fit and
// the rest on lines indented under the first item, none cut.
void AddWrappedItems(SheetPages& pages, const QString& lead, const QStringList& items,
                     const QFont& font, const QColor& colour, bool rightToLeft);

}  // namespace orbilog
