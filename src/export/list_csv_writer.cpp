#include "data/byte_mapping.h"
#include "data/number_conversion.h"
#include "formula_guard.h"
#include "list_export.h"
#include "rules/polarity.h"
#include "rules/position.h"

namespace orbilog {
namespace {

// A field as RFC 4180 has it: quoted, its quotes doubled, where it holds a
// comma, a quote or a line end (or starts or ends with a blank, which some
// spreadsheets would drop). A name a spreadsheet would run as a formula
// goes after an apostrophe, within quotes, so that it shows as text.
void AppendField(std::string& out, std::string_view text, bool guard) {
  const bool quote = guard || text.find_first_of(",\"\r\n") != std::string_view::npos ||
                     (!text.empty() && (text.front() == ' ' || text.back() == ' '));
  if (!quote) {
    out += text;
    return;
  }
  out += guard ? "\"'" : "\"";
  for (char c : text) {
    if (c == '"')
      out += '"';
    out += c;
  }
  out += '"';
}

void AppendSatellite(std::string& out, std::size_t number, const TSatRecord& sat) {
  out += std::to_string(number);
  out += ',';
  const std::string name = BytesAsUtf8(sat.Name);
  AppendField(out, name, NeedsFormulaGuard(name));
  out += ',' + PositionText(sat.Longitude, IsWest(sat.West));
  for (std::int32_t value : {sat.LnbLow, sat.LnbHigh, sat.Tone22k, sat.ModeOrBand, sat.Diseqc10Port,
                             sat.Diseqc11Port, sat.IfChannel, sat.CenterFreq})
    out += ',' + std::to_string(value);
}

}  // namespace

std::string ListCsvHead() {
  std::string head = "\xEF\xBB\xBF";
  head += kListCsvHeader;
  head += "\r\n";
  return head;
}

void AppendListCsv(std::string& out, std::size_t number, const SatNode& sat) {
  // Every row of the satellite begins alike: made once.
  std::string satellite;
  AppendSatellite(satellite, number, sat.Record);
  if (sat.Children.empty())
    out.append(satellite).append(",,,\r\n");
  for (const TpNode& tp : sat.Children) {
    out.append(satellite).append(",");
    out.append(std::to_string(tp.Record.Freq)).append(",");
    out.append(std::to_string(tp.Record.SymbolRate)).append(",");
    out.append(PolarityLetter(tp.Record.Polarity)).append("\r\n");
  }
}

std::string FormatListCsv(const SatelliteTree& tree) {
  std::string out = ListCsvHead();
  out.reserve(tree.transponderCount() * 64 + tree.satelliteCount() * 64);
  for (std::size_t row = 0; row < tree.satelliteCount(); ++row)
    AppendListCsv(out, row + 1, tree.satellite(row));
  return out;
}

}  // namespace orbilog
