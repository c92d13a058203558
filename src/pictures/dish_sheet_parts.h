// Made by dish_sheet_tables.cpp for dish_sheet_document.cpp: the sheet's
// tables and lines as texts in the window's language.
#pragma once

#include <QCoreApplication>
#include <vector>

#include "sheet_pages.h"
#include "sky/dish_sheet.h"

namespace orbilog {

// The sheet's words, translated under "DishSheet".
class SheetWords {
  Q_DECLARE_TR_FUNCTIONS(DishSheet)
};

// The satellites' table: its columns and a row each, in the list's order.
std::vector<SheetColumn> SatelliteColumns(DeviceModel model);
std::vector<SheetRow> SatelliteRows(const SatelliteTree& tree, const DishSheet& sheet);

// A line a port in use, and a warning line after each port whose
// satellites stand at different positions.
struct PortLine {
  QString Text;       // the port, or the warning
  QStringList Items;  // the satellites on the port; none for a warning
  bool Warning = false;
};
std::vector<PortLine> SwitchMapLines(const SatelliteTree& tree, const DishSheet& sheet);

// "DiSEqC 1.0 port 2", "DiSEqC 1.1 port 3, 1.0 port 1".
QString PortName(const SwitchPort& port);

// One satellite's transponders: frequency, polarity, symbol rate and IF.
std::vector<SheetColumn> TransponderColumns();
std::vector<SheetRow> TransponderRows(const SatNode& sat);

// "19.2E Astra 1" as a heading names a satellite.
QString SatelliteHeading(const SatNode& sat);

}  // namespace orbilog
