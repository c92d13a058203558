// Made by scan_import.cpp and a .cpp per reader and rule (scan_table_reader, scan_merge, ...).
//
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
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/satellite_tree.h"
#include "rules/band.h"

namespace orbilog {

struct ImportWarning {
  std::string where;  // "FILE:LINE"
  std::string message;
};

using ImportWarnings = std::vector<ImportWarning>;

// Where a value was read, "FILE:LINE": the file's name shared by all that
// were read from it and a line number, so that the transponders of a large
// file do not each hold a copy of its name.
class ReadPlace {
 public:
  ReadPlace() = default;
  // A place given whole.
  ReadPlace(std::string text) : file_(std::make_shared<const std::string>(std::move(text))) {}
  ReadPlace(const char* text) : ReadPlace(std::string(text)) {}
  ReadPlace(std::shared_ptr<const std::string> file, long line)
      : file_(std::move(file)), line_(line) {}

  std::string text() const;
  operator std::string() const { return text(); }

 private:
  std::shared_ptr<const std::string> file_;
  long line_ = -1;  // -1 for a place given whole
};

struct ScanTransponder {
  std::int64_t FrequencyKhz = 0;
  std::int64_t SymbolRate = 0;  // symbols per second
  char Polarization = 'H';      // 'H', 'V', 'L' or 'R'
  ReadPlace Where;
};

struct ScanSatellite {
  std::string Name;           // bytes, as the editor stores them
  std::int32_t Position = 0;  // tenths of a degree, east positive
  std::string Where;
  std::vector<ScanTransponder> Transponders;
  std::optional<orbilog::Band> Band = std::nullopt;  // where its name says which band
  bool NamedByFile = false;                          // the name is a scan table's file name
};

// The satellite's name and position from a scan table's file name, whose
// last part ("Astra-19.2E", "Eutelsat5_5.0W") is the orbital position.
std::optional<ScanSatellite> SatelliteFromFileName(const std::string& fileName);

// satellites.xml as Enigma2 distributions write it: names that begin with
// the position and band ("45.0W C-band Intelsat 14") and positions moved
// 0.1 degree further from 0 for C band and 0.2 for Ka band, so that each
// position attribute is a key of its own. Takes the name's position where
// it lies within 0.2 degree of the attribute, drops the position and band
// words from the name, keeps the band as a suffix (" C", " Ku", " Ka") that
// survives the cut to 15 characters, and warns of every change it makes
// beyond those. Where positionValid is false, the name's position is taken
// whatever it is. Returns whether the name began with a position.
bool ApplyEnigma2Names(ScanSatellite& sat, bool positionValid, ImportWarnings& warnings);

// One satellite for all those at one position and band (by their names, or
// else by most of their transponders): named after the first, with the
// spacecraft part of scan-table names dropped where they share a stem
// ("Astra-1KR" and "Astra" give "Astra"), holding every transponder in
// input order. Duplicates stay for AddToTree to drop. notes gets a line for
// each satellite made of several.
std::vector<ScanSatellite> MergeByPlace(std::vector<ScanSatellite> satellites,
                                        std::vector<std::string>& notes);

// The most of one source file that is read: the largest public
// satellites.xml holds 71 MB, and a device such as /dev/zero never ends.
inline constexpr std::size_t kMaxSourceBytes = std::size_t{128} << 20;

// The satellites of one file, of whichever format it is.
std::vector<ScanSatellite> ReadScanFile(const std::string& path, ImportWarnings& warnings);

// The same for the bytes of a file or a download; path names them in
// messages, and its last part is the file name a scan table's satellite
// is named after.
std::vector<ScanSatellite> ReadScanText(const std::string& text, const std::string& path,
                                        ImportWarnings& warnings);

// The same for text already read; path names the file in messages.
std::vector<ScanSatellite> ReadDvbScanTable(const std::string& text, const std::string& path,
                                            ImportWarnings& warnings);
std::vector<ScanSatellite> ReadSatellitesXml(const std::string& text, const std::string& path,
                                             ImportWarnings& warnings);

// The files that ReadScanPaths reads: files as given, and the files under
// folders, read recursively in name order.
std::vector<std::string> ListScanFiles(const std::vector<std::string>& paths);

// Reads the satellites at a web address, for ReadScanPaths.
using ReadAddress =
    std::function<std::vector<ScanSatellite>(const std::string& address, ImportWarnings& warnings)>;

// The satellites of ListScanFiles(paths), in that order; where readAddress
// is given, each web address among paths is read by it and taken as a
// file of its bytes. A file without a DVB-S transponder is skipped with a
// warning (one warning for many such files), as is a file found in a
// folder that is no scan table at all.
std::vector<ScanSatellite> ReadScanPaths(const std::vector<std::string>& paths,
                                         ImportWarnings& warnings,
                                         const ReadAddress& readAddress = nullptr);

// Appends the satellites to tree in the editor's units: MHz, kS/s, tenths
// with a hemisphere, names of at most 15 characters, LNB values by band;
// for the RX5173K, the band type too (ModeOrBand: 0 C band, 1 Ku band).
// When only is given, keeps just the satellites at those positions.
void AddToTree(const std::vector<ScanSatellite>& satellites, SatelliteTree& tree,
               ImportWarnings& warnings, DeviceModel model,
               const std::vector<std::int32_t>* only = nullptr);

}  // namespace orbilog
