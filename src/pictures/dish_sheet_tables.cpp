/*
 * Turns the sheet's satellites, switch ports and transponders into the texts that a printed page
 * shows. A table comes from a pair of functions, one for columns and one for rows, which agree by
 * position alone, so a cell added to one needs its partner in the other. Sheet lines name a
 * satellite by its row in the tree, and its settings are read from there, so the sheet and the
 * tree passed in must belong together.
 */
#include <QStringList>

#include "byte_text.h"
#include "data/number_conversion.h"
#include "dish_sheet_parts.h"
#include "rules/mode_or_band.h"
#include "rules/polarity.h"
#include "rules/position.h"

namespace orbilog {
namespace {

// An index shown as the window's list shows it; one outside the list as
// the number the list holds.
QString IndexText(std::int32_t index, const QStringList& texts) {
  // With the texts OFF and ON, 1 gives "ON", while 2 or -1 is printed as that number instead of
  // reading past the texts.
  return index >= 0 && index < texts.size() ? texts[index] : QString::number(index);
}

// One field has two readings, and the model decides which: 1 is "Unicable A" where the model has a
// DiSEqC mode and "Ku" elsewhere. SatelliteColumns picks its heading by the same test, so both
// need the same model.
QString ModeText(const TSatRecord& sat, DeviceModel model) {
  if (HasDiseqcMode(model))
    return IndexText(sat.ModeOrBand, {"DisEqC 1.0 1.1", "Unicable A", "Unicable B"});
  return IndexText(sat.ModeOrBand, {"C", "Ku"});
}

// 0 is the list's OFF; any other number is the port the list holds.
QString PortText(std::int32_t port) {
  return port == 0 ? QString("OFF") : QString::number(port);
}

QString Angle(double degrees) {
  return QString::fromStdString(AngleText(degrees));
}

QString PositionOf(const TSatRecord& sat) {
  return SystemText(PositionText(sat.Longitude, IsWest(sat.West)));
}

}  // namespace

std::vector<SheetColumn> SatelliteColumns(DeviceModel model) {
  const Qt::Alignment right = Qt::AlignRight;
  // Sixteen columns, the last four for pointing; SatelliteRows fills them in this order.
  return {
      {SheetWords::tr("Satellite")},
      {SheetWords::tr("Position"), right},
      {SheetWords::tr("LNB\nlow"), right},
      {SheetWords::tr("LNB\nhigh"), right},
      {SheetWords::tr("22 kHz")},
      {HasDiseqcMode(model) ? SheetWords::tr("DiSEqC\nmode") : SheetWords::tr("Band\ntype")},
      {SheetWords::tr("DiSEqC\n1.0"), right},
      {SheetWords::tr("DiSEqC\n1.1"), right},
      {SheetWords::tr("User\nband"), right},
      {SheetWords::tr("Centre\nMHz"), right},
      {SheetWords::tr("Trans-\nponders"), right},
      {SheetWords::tr("Band")},
      {SheetWords::tr("Azimuth\ntrue"), right},
      {SheetWords::tr("Azimuth\nmagnetic"), right},
      {SheetWords::tr("Elevation"), right},
      {SheetWords::tr("LNB\nskew"), right},
  };
}

std::vector<SheetRow> SatelliteRows(const SatelliteTree& tree, const DishSheet& sheet) {
  std::vector<SheetRow> rows;
  rows.reserve(sheet.Satellites.size());
  for (const SheetSatellite& line : sheet.Satellites) {
    const SatNode& node = tree.satellite(line.Row);
    const TSatRecord& sat = node.Record;
    SheetRow row;
    // Twelve cells whatever the satellite: without Unicable the user band and centre stay as empty
    // cells, since leaving them out would shift the later ones under wrong headings.
    row.Cells << BytesToText(sat.Name) << PositionOf(sat) << QString::number(sat.LnbLow)
              << QString::number(sat.LnbHigh) << IndexText(sat.Tone22k, {"OFF", "ON"})
              << ModeText(sat, sheet.Model) << PortText(sat.Diseqc10Port)
              << PortText(sat.Diseqc11Port)
              << (line.Unicable ? QString::number(sat.IfChannel) : QString())
              << (line.Unicable ? QString::number(sat.CenterFreq) : QString())
              << QString::number(node.Children.size()) << BandName(line.TransponderBand);
    if (line.Angles.AboveHorizon) {
      row.Cells << Angle(line.Angles.Azimuth)
                << (line.MagneticAzimuth ? Angle(*line.MagneticAzimuth) : QString("–"))
                << Angle(line.Angles.Elevation) << Angle(line.Angles.Skew);
    } else {
      // Taken before the four pointing cells go in, so it is 12, the index of the true azimuth.
      // The text stands there, and three empty cells keep the row at sixteen.
      row.SpanFrom = static_cast<int>(row.Cells.size());
      row.Cells << SheetWords::tr("below the horizon") << QString() << QString() << QString();
      row.Faint = true;
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

QString PortName(const SwitchPort& port) {
  if (port.Diseqc11 == 0)
    return SheetWords::tr("DiSEqC 1.0 port %1").arg(port.Diseqc10);
  if (port.Diseqc10 == 0)
    return SheetWords::tr("DiSEqC 1.1 port %1").arg(port.Diseqc11);
  return SheetWords::tr("DiSEqC 1.1 port %1, 1.0 port %2").arg(port.Diseqc11).arg(port.Diseqc10);
}

QString SatelliteHeading(const SatNode& sat) {
  return PositionOf(sat.Record) + "  " + BytesToText(sat.Record.Name);
}

std::vector<PortLine> SwitchMapLines(const SatelliteTree& tree, const DishSheet& sheet) {
  std::vector<PortLine> lines;
  for (const PortUse& use : sheet.Ports) {
    QStringList names;
    for (std::size_t row : use.Satellites)
      names << SatelliteHeading(tree.satellite(row));
    lines.push_back({PortName(use.Port) + ": ", names, false});
    // The warning is a line of its own with no satellites, so it repeats the port's name.
    if (use.MixedPositions) {
      lines.push_back({SheetWords::tr("! %1 is used for satellites at different positions: "
                                      "one LNB sees one position, so check the wiring")
                           .arg(PortName(use.Port)),
                       {},
                       true});
    }
  }
  return lines;
}

std::vector<SheetColumn> TransponderColumns() {
  const Qt::Alignment right = Qt::AlignRight;
  return {{SheetWords::tr("Frequency MHz"), right},
          {SheetWords::tr("Polarity")},
          {SheetWords::tr("Symbol rate kS/s"), right},
          {SheetWords::tr("IF MHz"), right}};
}

std::vector<SheetRow> TransponderRows(const SatNode& sat) {
  std::vector<SheetRow> rows;
  rows.reserve(sat.Children.size());
  for (const TpNode& tp : sat.Children) {
    SheetRow row;
    // In the order of TransponderColumns. The IF needs the satellite's settings as well as the
    // frequency, so it is worked out here for each transponder.
    row.Cells << QString::number(tp.Record.Freq) << PolarityLetter(tp.Record.Polarity)
              << QString::number(tp.Record.SymbolRate)
              << QString::number(SheetIf(sat.Record, tp.Record.Freq));
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace orbilog
