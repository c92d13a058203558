#include "data/byte_mapping.h"
#include "data/number_conversion.h"
#include "list_export.h"
#include "rules/polarity.h"
#include "rules/position.h"

namespace orbilog {
namespace {

// Text as an attribute value: the five characters XML gives meaning to,
// and the line ends and TAB, as references; other control characters as "?".
void AppendAttribute(std::string& out, std::string_view utf8) {
  for (char c : utf8) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      case '\t':
      case '\n':
      case '\r':
        // Referenced, so that a parser does not turn them into blanks.
        out += "&#" + std::to_string(static_cast<int>(c)) + ";";
        break;
      default:
        // XML 1.0 holds no other control character, not even as a reference.
        out += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    }
  }
}

}  // namespace

std::string SatellitesXmlHead() {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<satellites>\n";
}

void AppendSatellitesXml(std::string& out, const SatNode& sat) {
  out += "\t<sat name=\"";
  AppendAttribute(out, BytesAsUtf8(PositionText(sat.Record.Longitude, IsWest(sat.Record.West)) +
                                   " " + sat.Record.Name));
  out += "\" flags=\"0\" position=\"" + std::to_string(SignedPosition(sat.Record)) + "\">\n";
  for (const TpNode& tp : sat.Children) {
    out.append("\t\t<transponder frequency=\"")
        .append(std::to_string(std::int64_t{tp.Record.Freq} * 1000))
        .append("\" symbol_rate=\"")
        .append(std::to_string(std::int64_t{tp.Record.SymbolRate} * 1000))
        .append(IsHorizontal(tp.Record.Polarity) ? "\" polarization=\"0\""
                                                 : "\" polarization=\"1\"")
        .append(" fec_inner=\"0\" system=\"0\" modulation=\"0\"/>\n");
  }
  out += "\t</sat>\n";
}

std::string SatellitesXmlEnd() {
  return "</satellites>\n";
}

std::string FormatSatellitesXml(const SatelliteTree& tree) {
  std::string out = SatellitesXmlHead();
  out.reserve(out.size() + tree.transponderCount() * 120 + tree.satelliteCount() * 80);
  for (const auto& sat : tree)
    AppendSatellitesXml(out, *sat);
  out += SatellitesXmlEnd();
  return out;
}

}  // namespace orbilog
