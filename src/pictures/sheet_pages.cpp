/*
 * Lays text and tables out down the pages and records each part as a closure, which is painted
 * only once the number of pages is known. SheetPages holds a list of closures for each page and
 * one cursor, y_, that add(), skip() and newPage() move; paint() replays the lists in order. The
 * table and text helpers measure with font metrics and hand their parts to add(). AddTable takes
 * the column widths as they stand, so FitColumns has to fill them first. Because the closures run
 * after the helpers have returned, they own or share all that they draw.
 */
#include "sheet_pages.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <memory>

#include "platform/error.h"

namespace orbilog {
namespace {

constexpr double kCellPad = 3;  // points each side of a cell's text
constexpr double kRowPad = 1.5;

double LineHeight(const QFont& font) {
  return QFontMetricsF(font).height();
}

// Measured line by line, as horizontalAdvance would count a text with breaks as one long line.
double TextWidth(const QFontMetricsF& metrics, const QString& text) {
  double widest = 0;
  for (const QString& line : text.split('\n'))
    widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

// The table's cells and look, shared by the parts that paint its pages.
struct Table {
  std::vector<SheetColumn> Columns;
  std::vector<SheetRow> Rows;
  TableLook Look;
  double HeadHeight = 0;
  double RowHeight = 0;

  // Left edge of a column and its width, mirrored right to left.
  QRectF cell(std::size_t column, double y, double h, double pageWidth) const {
    // With widths 100 and 50 on a page 400 wide, column 1 starts at 100, or mirrored at 400 - 100
    // - 50 = 250, just left of column 0.
    double x = 0;
    for (std::size_t c = 0; c < column; ++c)
      x += Columns[c].Width;
    const double w = Columns[column].Width;
    if (Look.RightToLeft)
      x = pageWidth - x - w;
    return {x, y, w, h};
  }

  Qt::Alignment align(std::size_t column) const {
    Qt::Alignment a = Columns[column].Align;
    // Mirroring swaps left and right and leaves centred columns alone; a column with no horizontal
    // flag counts as left and so goes right.
    if (Look.RightToLeft && (a & Qt::AlignRight))
      a = (a & ~Qt::AlignRight) | Qt::AlignLeft;
    else if (Look.RightToLeft && !(a & (Qt::AlignHCenter | Qt::AlignRight)))
      a = (a & ~Qt::AlignLeft) | Qt::AlignRight;
    return a | Qt::AlignVCenter;
  }

  double totalWidth() const {
    double w = 0;
    for (const SheetColumn& c : Columns)
      w += c.Width;
    return w;
  }

  void paintHead(QPainter& p, double y, double pageWidth) const {
    p.setFont(Look.Head);
    p.setPen(Look.Text);
    for (std::size_t c = 0; c < Columns.size(); ++c) {
      const QRectF box = cell(c, y, HeadHeight, pageWidth).adjusted(kCellPad, 0, -kCellPad, 0);
      p.drawText(box, static_cast<int>(align(c)), Columns[c].Title);
    }
    // The rule is as wide as the columns, not the page, and a mirrored table hangs from the right
    // edge.
    const double left = Look.RightToLeft ? pageWidth - totalWidth() : 0;
    p.setPen(QPen(Look.Rule, 0.8));
    p.drawLine(QPointF(left, y + HeadHeight), QPointF(left + totalWidth(), y + HeadHeight));
  }

  void paintRow(QPainter& p, std::size_t index, double y, double pageWidth) const {
    const SheetRow& row = Rows[index];
    // index counts through the whole table, so the shading goes on alternating across a page
    // break.
    if (index % 2 == 1) {
      const double left = Look.RightToLeft ? pageWidth - totalWidth() : 0;
      p.fillRect(QRectF(left, y, totalWidth(), RowHeight), Look.Shade);
    }
    p.setFont(Look.Body);
    p.setPen(row.Faint ? Look.Faint : Look.Text);
    const QFontMetricsF metrics(Look.Body);
    // Without columns this wraps round, but the loop then does not run and last is not read.
    const std::size_t last = Columns.size() - 1;
    for (std::size_t c = 0; c < Columns.size() && c < static_cast<std::size_t>(row.Cells.size());
         ++c) {
      QRectF box = cell(c, y, RowHeight, pageWidth);
      Qt::Alignment a = align(c);
      if (row.SpanFrom >= 0 && c == static_cast<std::size_t>(row.SpanFrom)) {
        // The union of the first and last box covers the columns between them too, in either
        // direction.
        box = box.united(cell(last, y, RowHeight, pageWidth));
        a = (Look.RightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
      } else if (row.SpanFrom >= 0 && c > static_cast<std::size_t>(row.SpanFrom)) {
        // Cells under the span are passed over even if they hold text, which would print over the
        // spanning one.
        continue;
      }
      box.adjust(kCellPad, 0, -kCellPad, 0);
      const QString text =
          metrics.elidedText(row.Cells[static_cast<qsizetype>(c)], Qt::ElideRight, box.width());
      p.drawText(box, static_cast<int>(a), text);
    }
  }
};

// The window shows it in its language.
Error PrintFailure(const char* text) {
  // The context has to match the one in the QT_TRANSLATE_NOOP marks at the throws, or the lookup
  // finds no translation.
  return Error(QCoreApplication::translate("DishSheet", text).toStdString());
}

}  // namespace

// One empty page stands from the start, so that add() can rely on pages_.back().
SheetPages::SheetPages(double width, double height, double footer)
    : width_(width), height_(height), footer_(footer), pages_(1) {}

void SheetPages::add(double h, PaintPart paint) {
  // A part taller than a whole page is still placed on an empty one; asking for a new page there
  // would only leave a blank one behind.
  if (h > room() && !pages_.back().empty())
    newPage();
  // Copied into the closure, since y_ has moved on by the time the part is painted.
  const double top = y_;
  pages_.back().push_back([top, paint = std::move(paint)](QPainter& p) {
    p.save();
    p.translate(0, top);
    paint(p);
    p.restore();
  });
  y_ += h;
}

void SheetPages::newPage() {
  pages_.emplace_back();
  y_ = 0;
}

void SheetPages::paint(QPagedPaintDevice& device,
                       const std::function<void(QPainter&, int, int, double)>& footer) const {
  QPainter painter;
  if (!painter.begin(&device))
    throw PrintFailure(QT_TRANSLATE_NOOP(
        "DishSheet", "The sheet could not be printed: the printer did not start"));
  // From points to the device's pixels: at 600 dpi the scale is 8.33, and a cell pad of 3 points
  // becomes 25 pixels.
  const double scale = device.logicalDpiX() / 72.0;
  const int count = static_cast<int>(pages_.size());
  for (int page = 0; page < count; ++page) {
    // begin() has already opened the first page, so a new one is asked for only from the second
    // on.
    if (page > 0 && !device.newPage())
      throw PrintFailure(QT_TRANSLATE_NOOP(
          "DishSheet", "The sheet could not be printed: the printer took no new page"));
    painter.save();
    painter.scale(scale, scale);
    for (const PaintPart& part : pages_[static_cast<std::size_t>(page)])
      part(painter);
    painter.save();
    // The footer paints from the top left of the strip that room() keeps free, and gets the page
    // number counted from 1.
    painter.translate(0, height_ - footer_);
    footer(painter, page + 1, count, width_);
    painter.restore();
    painter.restore();
  }
  if (!painter.end())
    throw PrintFailure(QT_TRANSLATE_NOOP(
        "DishSheet", "The sheet could not be printed: the printer did not finish"));
}

void FitColumns(std::vector<SheetColumn>& columns, const std::vector<SheetRow>& rows,
                const TableLook& look, double width) {
  const QFontMetricsF head(look.Head), body(look.Body);
  double total = 0;
  for (std::size_t c = 0; c < columns.size(); ++c) {
    double widest = TextWidth(head, columns[c].Title);
    for (const SheetRow& row : rows) {
      // Text that spans runs over the columns after it, so it must not widen the one it starts in.
      const bool spanned = row.SpanFrom >= 0 && static_cast<int>(c) >= row.SpanFrom;
      if (!spanned && static_cast<std::size_t>(row.Cells.size()) > c)
        widest = std::max(widest, body.horizontalAdvance(row.Cells[static_cast<qsizetype>(c)]));
    }
    columns[c].Width = widest + 2 * kCellPad;
    total += columns[c].Width;
  }
  // Only the first column gives way: a total of 620 for a width of 500 takes 120 off it, so 200
  // becomes 80. It keeps at least 12 points, twice its padding, and the others keep their full
  // widths.
  if (total > width && !columns.empty())
    columns[0].Width = std::max(4 * kCellPad, columns[0].Width - (total - width));
}

void AddTable(SheetPages& pages, std::vector<SheetColumn> columns, std::vector<SheetRow> rows,
              const TableLook& look) {
  // Shared, because the table may be cut into several closures, and the last of them to go frees
  // it.
  auto table = std::make_shared<Table>();
  table->Columns = std::move(columns);
  table->Rows = std::move(rows);
  table->Look = look;
  const int headLines = [&] {
    int most = 1;
    for (const SheetColumn& c : table->Columns)
      most = std::max(most, static_cast<int>(c.Title.count('\n')) + 1);
    return most;
  }();
  table->HeadHeight = headLines * LineHeight(look.Head) + 2 * kRowPad;
  table->RowHeight = LineHeight(look.Body) + 2 * kRowPad;
  const double pageWidth = pages.width();
  std::size_t next = 0;
  const std::size_t count = table->Rows.size();
  // The body runs once even without rows, so an empty table still shows its head.
  do {
    // The head with at least one row, or both on the next page.
    if (pages.room() < table->HeadHeight + table->RowHeight)
      pages.newPage();
    // With 200 points of room, a head of 20 and rows of 14, 180 / 14 = 12.86 gives 12 rows. At
    // least one is taken, so that the loop moves on however small the page.
    const auto fit = static_cast<std::size_t>(
        std::max(1.0, (pages.room() - table->HeadHeight) / table->RowHeight));
    const std::size_t from = next, to = std::min(count, next + fit);
    pages.add(table->HeadHeight + static_cast<double>(to - from) * table->RowHeight,
              [table, from, to, pageWidth](QPainter& p) {
                table->paintHead(p, 0, pageWidth);
                for (std::size_t r = from; r < to; ++r)
                  table->paintRow(
                      p, r, table->HeadHeight + static_cast<double>(r - from) * table->RowHeight,
                      pageWidth);
              });
    next = to;
  } while (next < count);
}

void AddLine(SheetPages& pages, const QString& text, const QFont& font, const QColor& colour,
             bool rightToLeft, double after) {
  const double h = LineHeight(font);
  const double width = pages.width();
  pages.add(h, [=](QPainter& p) {
    p.setFont(font);
    p.setPen(colour);
    const QString shown = QFontMetricsF(font).elidedText(text, Qt::ElideRight, width);
    p.drawText(QRectF(0, 0, width, h),
               static_cast<int>((rightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter),
               shown);
  });
  // Skipped rather than added, so the gap does not start a page by itself.
  pages.skip(after);
}

void AddWrappedItems(SheetPages& pages, const QString& lead, const QStringList& items,
                     const QFont& font, const QColor& colour, bool rightToLeft) {
  const QFontMetricsF metrics(font);
  // Capped at a third of the page, so that a long lead leaves the further lines room for items.
  const double indent = std::min(metrics.horizontalAdvance(lead), pages.width() / 3);
  QString line = lead;
  bool first = true;
  const auto flush = [&] {
    const double h = LineHeight(font);
    const double width = pages.width();
    const double left = first ? 0 : indent;
    // Copies line and left as they are now; the caller clears line right after the flush.
    pages.add(h, [=](QPainter& p) {
      p.setFont(font);
      p.setPen(colour);
      const QRectF box =
          rightToLeft ? QRectF(0, 0, width - left, h) : QRectF(left, 0, width - left, h);
      p.drawText(
          box, static_cast<int>((rightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter),
          QFontMetricsF(font).elidedText(line, Qt::ElideRight, box.width()));
    });
    first = false;
  };
  bool empty = true;  // whether the line holds no item yet
  for (qsizetype i = 0; i < items.size(); ++i) {
    // The comma is part of the item, so it is measured with it and stays at the end of a broken
    // line.
    const QString item = items[i] + (i + 1 < items.size() ? ", " : "");
    const double room = pages.width() - (first ? 0 : indent);
    // An item too wide for the line is still taken when it is the first there, so the lead is not
    // left alone and no blank line is flushed.
    if (!empty && metrics.horizontalAdvance(line + item) > room) {
      flush();
      line.clear();
      empty = true;
    }
    line += item;
    empty = false;
  }
  // The last line is still pending here; without items it is the lead alone.
  flush();
  pages.skip(2);
}

}  // namespace orbilog
