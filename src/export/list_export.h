// Made by satellites_xml_writer.cpp, list_csv_writer.cpp and list_csv_reader.cpp.
//
// A list in the formats other tools read. Names go out as UTF-8 through the
// one 8-bit mapping (BytesAsUtf8), so that every name byte has its
// character; frequencies and rates in each format's own units.
//
// satellites.xml, as Enigma2 receivers and tools write it:
//
//   <?xml version="1.0" encoding="UTF-8"?>
//   <satellites>
//   	<sat name="19.2E Astra" flags="0" position="192">
//   		<transponder frequency="11362000" symbol_rate="22000000" polarization="0"
//   			fec_inner="0" system="0" modulation="0"/>
//   	</sat>
//   </satellites>
//
// name: the position, a blank, the list's name; position: signed tenths,
// east positive; frequency in kHz, symbol_rate in symbols per second,
// polarization 0 horizontal, 1 vertical; what the list does not hold is
// "auto" (fec_inner 0, modulation 0) or DVB-S (system 0). It holds no LNB,
// tone, DiSEqC or Unicable value.
//
// CSV, as RFC 4180 has it, in UTF-8 after a byte-order mark so that a
// spreadsheet on Windows reads it right, lines ending in CR LF:
//
//   Satellite,Name,Position,LNB Low,LNB High,22K,DiSEqC Mode or Band,
//   DiSEqC 1.0 Port,DiSEqC 1.1 Port,IF Channel,Center Frequency,Frequency,
//   Symbol Rate,Polarization                              (one line)
//   1,Astra,19.2E,9750,10600,1,0,1,0,0,0,11362,22000,H
//   2,Thor,0.8W,9750,10600,0,0,0,0,0,0,,,               (no transponder)
//
// One row a transponder, with its satellite's number (counted from 1) and
// values; a satellite without transponders is a row of its own. Every value
// of the list but the transponder's caption, which it makes again from the
// values, so the CSV reads back as the same list. A name a spreadsheet
// would run as a formula goes after an apostrophe (formula_guard.h).
#pragma once

#include <string>
#include <string_view>

#include "data/satellite_tree.h"
#include "platform/line_reader.h"

namespace orbilog {

std::string FormatSatellitesXml(const SatelliteTree& tree);
std::string FormatListCsv(const SatelliteTree& tree);

// The same files in pieces, for a list written as it is read, satellite by
// satellite: the head, each satellite with its transponders (numbered from
// 1 in the CSV), and for satellites.xml its end. Together they are exactly
// the bytes of the whole-tree calls above.
std::string SatellitesXmlHead();
void AppendSatellitesXml(std::string& out, const SatNode& sat);
std::string SatellitesXmlEnd();
std::string ListCsvHead();
void AppendListCsv(std::string& out, std::size_t number, const SatNode& sat);

// The CSV's first line, without its byte-order mark and line end.
inline constexpr std::string_view kListCsvHeader =
    "Satellite,Name,Position,LNB Low,LNB High,22K,DiSEqC Mode or Band,DiSEqC 1.0 Port,"
    "DiSEqC 1.1 Port,IF Channel,Center Frequency,Frequency,Symbol Rate,Polarization";

// Whether a path names a CSV: it ends in ".csv", in either case.
bool HasCsvName(std::string_view path);

// The most bytes a CSV row of one list line takes: each byte of a name is
// at most three in UTF-8 (a quote, doubled, two), the guard's apostrophe and
// the field's quotes three more, and the other fields about as long as in
// the list. So the CSV of any list the list reader takes reads back, and a
// longer row, whose satellite no list could read, is refused unread.
inline constexpr std::size_t kMaxListCsvRowBytes = 3 * LineReader::kMaxLineBytes + 4096;

// A CSV of FormatListCsv read back, rows of one satellite number after each
// other making one satellite; names through the 8-bit mapping, a character
// it has no byte for read as "?". Throws Error, with its line, for a row
// that is not one of such a CSV or whose satellite a list could not read
// back as it is (its column named where one value is wrong).
// notes, where given, gets a note of each satellite whose name lost such a
// character, at its first row.
struct CsvNote {
  int Line = 0;
  std::string Message;
};
SatelliteTree ReadListCsv(std::string_view text, std::vector<CsvNote>* notes = nullptr);
// The same read from path as the list reader reads a list: piece by piece,
// a file of any size. Throws also the errors of reading path.
SatelliteTree ReadListCsvFile(const std::string& path, std::vector<CsvNote>* notes = nullptr);

}  // namespace orbilog
