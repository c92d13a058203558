/*
 * Finds a folder of scan tables and tells how many it holds, how new they are and which version
 * they have. FindShippedTables tries the program's own folder first and turns to the system's only
 * when that holds no table. Both go through TablesIn for the count and date, then differ in where
 * the version comes from: a text file beside the tables, or the stanza of the package in dpkg's
 * status file. A version that is not found leaves its field empty and does not discard the tables.
 */
#include "shipped_tables.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "platform/error.h"
#include "platform/file_system.h"
#include "platform/host_system.h"
#include "platform/line_reader.h"
#include "platform/native_path.h"
#include "scan_import.h"

namespace orbilog {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPackage = "dtv-scan-tables";
// A version is a short line; a larger file is no version file of ours.
constexpr std::size_t kMaxVersionBytes = 4096;

std::string Trimmed(std::string_view text) {
  const std::size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string_view::npos)
    return {};
  const std::size_t end = text.find_last_not_of(" \t");
  return std::string(text.substr(begin, end - begin + 1));
}

// The first line of version.txt, trimmed; empty when there is none.
std::string VersionFileLine(const fs::path& file) {
  // With an error code, a missing file gives false here and does not throw.
  std::error_code ec;
  if (!fs::is_regular_file(file, ec))
    return {};
  const std::string text = ReadWholeFile(PathText(file), kMaxVersionBytes);
  return Trimmed(text.substr(0, text.find_first_of("\r\n")));
}

// Days are cut in UTC, so the result does not depend on the local time zone. A four-digit year
// takes 10 characters and the closing NUL, which fits in the 16.
std::string DateText(fs::file_time_type time) {
  using namespace std::chrono;
  const year_month_day day{floor<days>(file_clock::to_sys(time))};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()),
                static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
  return text;
}

// The tables under folder, counted, with the date of the newest.
std::optional<ShippedTables> TablesIn(const fs::path& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec))
    return std::nullopt;
  ShippedTables tables;
  tables.Folder = PathText(folder);
  std::optional<fs::file_time_type> newest;
  for (const std::string& file : ListScanFiles({tables.Folder})) {
    ++tables.Count;
    const fs::file_time_type time = fs::last_write_time(NativePath(file), ec);
    // A file whose time cannot be read still counts as a table; it only has no say in the date.
    if (!ec && (!newest || time > *newest))
      newest = time;
  }
  // A folder without tables is treated like a missing one, which lets the search go on to the next
  // place.
  if (tables.Count == 0)
    return std::nullopt;
  if (newest)
    tables.Date = DateText(*newest);
  return tables;
}

std::optional<ShippedTables> BesideProgram(const std::string& programFolder) {
  const fs::path folder = NativePath(programFolder) / "scan-tables";
  std::optional<ShippedTables> tables = TablesIn(folder / "dvb-s");
  if (tables)
    tables->Version = VersionFileLine(folder / "version.txt");
  return tables;
}

std::optional<ShippedTables> OfTheSystem(const ShippedPlaces& places) {
  std::optional<ShippedTables> tables = TablesIn(NativePath(places.SystemTables));
  // An empty PackageStatus, or a package not found as installed, leaves Version empty.
  if (tables && !places.PackageStatus.empty())
    tables->Version = InstalledVersion(places.PackageStatus, kPackage).value_or("");
  return tables;
}

// The value of "Field: value" when line is that field.
std::optional<std::string> FieldValue(std::string_view line, std::string_view field) {
  // The length test comes first because it makes the index of the colon valid. The colon must
  // follow at once, so "Package-Type: x" is not taken for "Package".
  if (line.size() <= field.size() || line.substr(0, field.size()) != field ||
      line[field.size()] != ':')
    return std::nullopt;
  return Trimmed(line.substr(field.size() + 1));
}

bool SaysInstalled(const std::string& status) {
  // The leading blank matters: "install ok installed" matches, while "not-installed" and
  // "half-installed" have a hyphen there and do not.
  constexpr std::string_view kInstalled = " installed";
  return status.size() >= kInstalled.size() &&
         status.compare(status.size() - kInstalled.size(), kInstalled.size(), kInstalled) == 0;
}

// The fields of a dpkg status stanza that say what is installed.
struct Stanza {
  std::string Package;
  std::string Status;
  std::string Version;

  void take(std::string_view line) {
    if (std::optional<std::string> name = FieldValue(line, "Package"))
      Package = *name;
    else if (std::optional<std::string> status = FieldValue(line, "Status"))
      Status = *status;
    else if (std::optional<std::string> version = FieldValue(line, "Version"))
      Version = *version;
  }
};

}  // namespace

ShippedPlaces ShippedPlacesHere() {
  ShippedPlaces places;
  places.ProgramFolder = ProgramFolder();
  const std::string shared = SharedDataFolder();
  // Both paths stay empty together when there is no shared folder, and FindShippedTables then
  // passes over the system's place.
  if (!shared.empty()) {
    places.SystemTables = shared + "/dvb/dvb-s";
    places.PackageStatus = "/var/lib/dpkg/status";
  }
  return places;
}

// Gathers one stanza at a time and judges it at the blank line that closes it, or at the end of
// the file.
std::optional<std::string> InstalledVersion(const std::string& statusPath,
                                            std::string_view package) {
  try {
    LineReader reader(statusPath);
    Stanza stanza;
    for (;;) {
      const std::optional<std::string_view> line = reader.next();
      if (line && !line->empty()) {
        stanza.take(*line);
        continue;
      }
      // Reached with no line as well, so a last stanza without a blank line after it is still
      // judged. A stanza of the right name that is not installed does not end the search.
      if (stanza.Package == package && SaysInstalled(stanza.Status) && !stanza.Version.empty())
        return stanza.Version;
      if (!line)
        return std::nullopt;
      // Clears all fields, or a stanza lacking one would inherit it from the stanza before.
      stanza = {};
    }
  } catch (const Error&) {
    return std::nullopt;
  }
}

std::optional<ShippedTables> FindShippedTables(const ShippedPlaces& places) {
  try {
    if (!places.ProgramFolder.empty())
      if (std::optional<ShippedTables> tables = BesideProgram(places.ProgramFolder))
        return tables;
    if (!places.SystemTables.empty())
      return OfTheSystem(places);
  } catch (const Error&) {
  } catch (const fs::filesystem_error&) {
  }
  return std::nullopt;
}

}  // namespace orbilog
