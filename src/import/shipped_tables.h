// Made by shipped_tables.cpp.
//
// The scan tables that come with Orbilog: the DVB-S tables of Debian's
// dtv-scan-tables, which the Windows packages carry in a "scan-tables"
// folder beside the programs, and which Debian installs in
// /usr/share/dvb/dvb-s, so that Import and Update need no one to know
// where they are.
//
// The folder beside the programs holds
//   scan-tables/dvb-s/...        the tables
//   scan-tables/version.txt      the package's version, on its first line
//   scan-tables/copyright.txt    the package's copyright file
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orbilog {

// Where the tables may be. Empty members are not looked at.
struct ShippedPlaces {
  // The running program's folder: its scan-tables folder comes first, on
  // Windows as the packages put it, elsewhere as an unpacked build may.
  std::string ProgramFolder;
  // The tables the system's package installs, such as /usr/share/dvb/dvb-s.
  std::string SystemTables;
  // The package manager's status file, which holds that package's version.
  std::string PackageStatus;
};

// The places of this program on this system: its own folder, and where the
// system shares data, Debian's folder and dpkg's status file.
ShippedPlaces ShippedPlacesHere();

struct ShippedTables {
  std::string Folder;     // the tables, a folder as ReadScanPaths takes one
  std::size_t Count = 0;  // the files in it and under it
  // The package's version; empty when nothing says it.
  std::string Version;
  // "YYYY-MM-DD" (UTC), when the newest table was last changed: what
  // dates the tables when no version is known.
  std::string Date;
};

// The first place of places that holds a table, with its version: that of
// version.txt beside the program, that of the installed dtv-scan-tables
// for the system's tables. Nothing when no place holds a table; never
// throws.
std::optional<ShippedTables> FindShippedTables(const ShippedPlaces& places);

// The version of the installed package of that name in a dpkg status file
// (its stanza "Package: NAME" with "Status: ... installed" and
// "Version: ..."); nothing when it is not installed or the file cannot be
// read.
std::optional<std::string> InstalledVersion(const std::string& statusPath,
                                            std::string_view package);

}  // namespace orbilog
