// Where the scan tables that come with the program are found, and how they
// are dated, over folder layouts made for each case.
#include "import/shipped_tables.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <vector>

#include "platform/host_system.h"
#include "test_support.h"

namespace orbilog {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using testing::ScratchDir;

// Just enough for a file to count as a DVB-S table; polarisation and symbol rate are not needed
// for that.
constexpr const char* kTable = "[T1]\n\tDELIVERY_SYSTEM = DVBS\n\tFREQUENCY = 11362000\n";

// A dpkg status file with the package among others, in the state given.
std::string Status(const std::string& state, const std::string& version) {
  // The text around the wanted entry is there to mislead a careless search: a package whose name
  // merely starts the same, a continuation line that contains "Version:" after a blank, and
  // another package behind. The name has to match whole, and the field has to start its line
  // within the same paragraph.
  return "Package: dtv-scan-tablesx\nStatus: install ok installed\nVersion: 9\n\n"
         "Package: dtv-scan-tables\nStatus: " +
         state +
         "\nPriority: optional\nDescription: scan files\n Version: in a continuation\n"
         "Version: " +
         version + "\nHomepage: x\n\nPackage: zz\nStatus: install ok installed\nVersion: 1\n";
}

// A path that ends in a slash stands for an empty folder, and Bytes is then ignored.
struct File {
  const char* Path;
  std::string Bytes;
  year_month_day Changed = 2020y / 1 / 1;
};

// The files to make, followed by what the search must give. With a null Folder nothing may be
// found, and the values after it are not compared.
struct Layout {
  const char* Name;
  std::vector<File> Files;
  bool WithStatus = true;  // the places name status as dpkg's file
  const char* Folder;      // where the tables are found; nullptr for none
  std::size_t Count;
  const char* Version;
  const char* Date;
};

// The program's own folder is tried before the shared one, but it needs at least one table: a
// version.txt alone neither wins nor lends its version. From that file just the first line counts,
// without its blanks and CR. Date is the day of the newest table in each case, also where a
// version is known. A package's version is taken only in the state "install ok installed".
const Layout kLayouts[] = {
    {"BesideTheProgramWithItsVersionFile",
     {{"bin/scan-tables/dvb-s/Astra-19.2E", kTable},
      {"bin/scan-tables/version.txt", "  0+git20240304.4b9a9f7-1 \r\nmore\n"},
      {"share/Hotbird-13.0E", kTable}},
     true,
     "bin/scan-tables/dvb-s",
     1,
     "0+git20240304.4b9a9f7-1",
     "2020-01-01"},
    {"BesideTheProgramDatedByTheNewestTableWithoutAVersionFile",
     {{"bin/scan-tables/dvb-s/Astra-19.2E", kTable, 2023y / 2 / 14},
      {"bin/scan-tables/dvb-s/more/Thor-0.8W", kTable, 2024y / 11 / 30},
      {"bin/scan-tables/dvb-s/Hispasat-30.0W", kTable, 2021y / 5 / 1}},
     true,
     "bin/scan-tables/dvb-s",
     3,
     "",
     "2024-11-30"},
    {"AnEmptyFolderBesideTheProgramGivesWayToTheSystems",
     {{"bin/scan-tables/version.txt", "1\n"},
      {"bin/scan-tables/dvb-s/empty/", ""},
      {"share/Hotbird-13.0E", kTable},
      {"status", Status("install ok installed", "0+git20190925.6d01903-0.1")}},
     true,
     "share",
     1,
     "0+git20190925.6d01903-0.1",
     "2020-01-01"},
    {"TheSystemsDatedByItsPackagesVersion",
     {{"share/Hotbird-13.0E", kTable}, {"status", Status("install ok installed", "1.2-3")}},
     true,
     "share",
     1,
     "1.2-3",
     "2020-01-01"},
    {"APackageRemovedButForItsSettingsHasNoVersion",
     {{"share/Hotbird-13.0E", kTable, 2022y / 8 / 9},
      {"status", Status("deinstall ok config-files", "1.2-3")}},
     true,
     "share",
     1,
     "",
     "2022-08-09"},
    {"APackageHalfInstalledHasNoVersion",
     {{"share/Hotbird-13.0E", kTable}, {"status", Status("install ok half-installed", "1.2-3")}},
     true,
     "share",
     1,
     "",
     "2020-01-01"},
    {"WithoutAStatusFileTheNewestTableDates",
     {{"share/Hotbird-13.0E", kTable, 2019y / 9 / 25}},
     true,
     "share",
     1,
     "",
     "2019-09-25"},
    {"AStatusFileNotLookedAtGivesNoVersion",
     {{"share/Hotbird-13.0E", kTable}, {"status", Status("install ok installed", "1.2-3")}},
     false,
     "share",
     1,
     "",
     "2020-01-01"},
    {"NoTablesAnywhereAreNone",
     {{"bin/scan-tables/version.txt", "1\n"},
      {"share/empty/", ""},
      {"status", Status("install ok installed", "1")}},
     true,
     nullptr,
     0,
     "",
     ""},
};

class ShippedTablesTest : public ::testing::TestWithParam<Layout> {
 protected:
  ScratchDir dir;

  void make(const File& file) {
    const std::string path = dir.file(file.Path);
    // Both separators are tested because the joined path may be in the platform's own form.
    if (path.back() == '/' || path.back() == '\\') {
      fs::create_directories(NativePath(path));
      return;
    }
    fs::create_directories(NativePath(path).parent_path());
    testing::WriteFile(path, file.Bytes);
    // The time is set after writing, which would otherwise replace it with the present. Noon UTC
    // keeps the day the same in local time for offsets up to almost twelve hours either way.
    fs::last_write_time(NativePath(path),
                        file_clock::from_sys(sys_seconds(sys_days(file.Changed) + 12h)));
  }
};

TEST_P(ShippedTablesTest, FindsTheFirstPlaceWithTablesAndDatesThem) {
  const Layout& layout = GetParam();
  for (const File& file : layout.Files)
    make(file);
  // An empty status path means that no package file is looked at, even where the layout has made
  // one.
  ShippedPlaces places{dir.file("bin"), dir.file("share"),
                       layout.WithStatus ? dir.file("status") : std::string()};
  const std::optional<ShippedTables> found = FindShippedTables(places);
  if (!layout.Folder) {
    EXPECT_FALSE(found) << found->Folder;
    return;
  }
  ASSERT_TRUE(found);
  // Asks whether both paths lead to the same folder, as their spelling may differ in separators.
  EXPECT_TRUE(fs::equivalent(NativePath(found->Folder), NativePath(dir.file(layout.Folder))))
      << found->Folder;
  EXPECT_EQ(found->Count, layout.Count);
  EXPECT_EQ(found->Version, layout.Version);
  EXPECT_EQ(found->Date, layout.Date);
}

// The layout's name becomes part of the test's name, so it must be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Layouts, ShippedTablesTest, ::testing::ValuesIn(kLayouts),
                         [](const auto& layout) { return std::string(layout.param.Name); });

TEST(ShippedPlacesTest, TheProgramsFolderHoldsTheRunningProgram) {
  const std::string folder = ShippedPlacesHere().ProgramFolder;
  ASSERT_FALSE(folder.empty());
  // The closing separator is part of the promise: callers append a file name directly, as the next
  // check does.
  EXPECT_TRUE(IsPathSeparator(folder.back())) << folder;
  // Tied to the name of the test program, so renaming that target means changing it here too.
  EXPECT_TRUE(fs::exists(NativePath(folder + "orbilog_import_tests")) ||
              fs::exists(NativePath(folder + "orbilog_import_tests.exe")))
      << folder;
}

// Paths that do not exist must give an empty result; an exception would fail the test.
TEST(ShippedPlacesTest, AMissingPlaceIsNoneAndNoFailure) {
  EXPECT_FALSE(FindShippedTables({"/nonexistent/bin/", "/nonexistent/share", "/nonexistent/st"}));
  EXPECT_FALSE(InstalledVersion("/nonexistent/status", "dtv-scan-tables"));
}

}  // namespace
}  // namespace orbilog
