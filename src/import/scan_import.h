// Satellites and transponders from public scan tables: the DVB-S tables of
// the Linux DVB tools (the current KEY = VALUE form and the legacy "S" line
// form) and Enigma2's satellites.xml.
//
// Reading keeps the source's own units (kHz, symbols per second, signed
// tenths of a degree); AddToTree turns them into the editor's records.
// Warnings never stop an import; a file that is none of these formats is an
// Error that names it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/satellite_tree.h"

namespace orbilog {

struct ImportWarning {
  std::string where;  // "FILE:LINE"
  std::string message;
};

using ImportWarnings = std::vector<ImportWarning>;

struct ScanTransponder {
  std::int64_t FrequencyKhz = 0;
  std::int64_t SymbolRate = 0;  // symbols per second
  char Polarization = 'H';      // 'H', 'V', 'L' or 'R'
  std::string Where;
};

struct ScanSatellite {
  std::string Name;           // bytes, as the editor stores them
  std::int32_t Position = 0;  // tenths of a degree, east positive
  std::string Where;
  std::vector<ScanTransponder> Transponders;
};

// A position such as "19.2E", "103w" or "-1.5E", in signed tenths.
std::optional<std::int32_t> ParsePosition(const std::string& text);

// The satellite's name and position from a scan table's file name, whose
// last part ("Astra-19.2E", "Eutelsat5_5.0W") is the orbital position.
std::optional<ScanSatellite> SatelliteFromFileName(const std::string& fileName);

// The satellites of one file, of whichever format it is.
std::vector<ScanSatellite> ReadScanFile(const std::string& path, ImportWarnings& warnings);

// The same for text already read; path names the file in messages.
std::vector<ScanSatellite> ReadDvbScanTable(const std::string& text, const std::string& path,
                                            ImportWarnings& warnings);
std::vector<ScanSatellite> ReadSatellitesXml(const std::string& text, const std::string& path,
                                             ImportWarnings& warnings);

// The files that ReadScanPaths reads: files as given, and the files under
// folders, read recursively in name order.
std::vector<std::string> ListScanFiles(const std::vector<std::string>& paths);

// The satellites of ListScanFiles(paths), in that order. A file without a
// DVB-S transponder is skipped with a warning (one warning for many such
// files), as is a file found in a folder that is no scan table at all.
std::vector<ScanSatellite> ReadScanPaths(const std::vector<std::string>& paths,
                                         ImportWarnings& warnings);

// Appends the satellites to tree in the editor's units: MHz, kS/s, tenths
// with a hemisphere, names of at most 15 characters, LNB values by band;
// for the RX5173K, the band type too (ModeOrBand: 0 C band, 1 Ku band).
// When only is given, keeps just the satellites at those positions.
void AddToTree(const std::vector<ScanSatellite>& satellites, SatelliteTree& tree,
               ImportWarnings& warnings, DeviceModel model,
               const std::vector<std::int32_t>* only = nullptr);

}  // namespace orbilog
