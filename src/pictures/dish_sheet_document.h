// The installer's sheet of a dish as printed pages: a header (the list, the
// receiver, the date, the place and its magnetic declination), the table of
// every satellite's settings and where to point, the switch map, the orbit
// as the dish sees it, and where asked the transponders of each satellite.
// Landscape, on the paper asked for, painted as vectors on any paged
// device: a PDF writer or a printer.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QPageSize>
#include <QString>

#include "sky/dish_sheet.h"

class QPagedPaintDevice;

namespace orbilog {

struct SheetRequest {
  QString ListName;   // the list's file name, as the header shows it
  QString PlaceName;  // the user's name for the dish's place; may be empty
  QDate Date;
  bool Transponders = false;
  bool RightToLeft = false;  // the window's language reads so
};

// Paints the sheet on device, whose page size, orientation and margins it
// takes as they are. Returns the number of pages.
int PaintDishSheet(QPagedPaintDevice& device, const SatelliteTree& tree, const DishSheet& sheet,
                   const SheetRequest& request);

// The sheet as a PDF file's bytes, landscape on paper.
QByteArray DishSheetPdf(const SatelliteTree& tree, const DishSheet& sheet,
                        const SheetRequest& request, const QPageSize& paper);

// The sheet's title, for a document's or a print job's name.
QString DishSheetTitle();

}  // namespace orbilog
