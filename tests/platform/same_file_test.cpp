// Two spellings of one name: one file in a case-blind folder (as FAT32 and
// exFAT are, whose drivers give each spelling an inode of its own), two
// files where the folder tells case apart.
#include "platform/same_file.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace orbilog {
namespace {

// Folders with their entries; a case-blind folder opens any spelling of an
// entry's name but lists only the one it was created with, and (like the
// FUSE drivers) gives every spelling its own inode.
class FakeFolders : public FolderView {
 public:
  void add(const std::string& folder, const std::string& name, bool caseBlind) {
    entries_[folder].insert(name);
    caseBlind_[folder] = caseBlind;
  }
  bool sameInode(const std::string& a, const std::string& b) override {
    return exists(a) && a == b;
  }
  bool exists(const std::string& path) override {
    const auto slash = path.rfind('/');
    const std::string folder = path.substr(0, slash);
    const std::string name = path.substr(slash + 1);
    if (folder.empty() || name.empty())
      return true;  // the root and the folders above the entries
    if (!entries_.count(folder))
      return entries_.count(path) > 0 || exists(folder);
    for (const std::string& entry : entries_[folder]) {
      if (entry == name || (caseBlind_[folder] && EqualIgnoringCase(entry, name)))
        return true;
    }
    return false;
  }
  bool listed(const std::string& folder, const std::string& name) override {
    return entries_[folder].count(name) > 0;
  }
  std::string absolute(const std::string& path) override { return path; }

 private:
  std::map<std::string, std::set<std::string>> entries_;
  std::map<std::string, bool> caseBlind_;
};

struct SameFileCase {
  const char* what;
  bool caseBlind;
  std::vector<std::string> entries;  // names in /stick
  std::string a;
  std::string b;
  bool same;
};

class SameFileTest : public ::testing::TestWithParam<SameFileCase> {};

TEST_P(SameFileTest, TellsOneFileFromTwo) {
  const SameFileCase& c = GetParam();
  FakeFolders folders;
  for (const std::string& name : c.entries)
    folders.add("/stick", name, c.caseBlind);
  EXPECT_EQ(IsSameFileIn(folders, c.a, c.b), c.same) << c.what;
  EXPECT_EQ(IsSameFileIn(folders, c.b, c.a), c.same) << c.what << ", the other way round";
}

const SameFileCase kSameFileCases[] = {
    {"the very same path", false, {"ci.obw"}, "/stick/ci.obw", "/stick/ci.obw", true},
    {"case-blind, other case", true, {"ci.obw"}, "/stick/ci.obw", "/stick/CI.OBW", true},
    {"case-blind, mixed case", true, {"Ci.Obw"}, "/stick/cI.oBW", "/stick/CI.OBW", true},
    {"case-blind, umlauts",
     true,
     {"t\xC3\xBCrksat.obw"},
     "/stick/t\xC3\xBCrksat.obw",
     "/stick/T\xC3\x9CRKSAT.OBW",
     true},
    {"case-blind, Cyrillic",
     true,
     {"\xD1\x81\xD0\xBF.obw"},
     "/stick/\xD1\x81\xD0\xBF.obw",
     "/stick/\xD0\xA1\xD0\x9F.obw",
     true},
    {"case-blind, another name",
     true,
     {"ci.obw", "cj.obw"},
     "/stick/ci.obw",
     "/stick/CJ.OBW",
     false},
    {"case-blind, output not there", true, {"ci.obw"}, "/stick/ci.obw", "/stick/other.obw", false},
    {"case tells apart, both there",
     false,
     {"ci.obw", "CI.OBW"},
     "/stick/ci.obw",
     "/stick/CI.OBW",
     false},
    {"case tells apart, other not there",
     false,
     {"ci.obw"},
     "/stick/ci.obw",
     "/stick/CI.OBW",
     false},
    {"a byte that is no UTF-8 is no letter",
     true,
     {"a\xC3"},
     "/stick/a\xC3",
     "/stick/A\xE3",
     false},
};

INSTANTIATE_TEST_SUITE_P(Spellings, SameFileTest, ::testing::ValuesIn(kSameFileCases),
                         [](const ::testing::TestParamInfo<SameFileCase>& param) {
                           return "case" + std::to_string(param.index);
                         });

TEST(SameFileFolders, TwoSpellingsOfTheFolderAreOneFolderWhereItIsCaseBlind) {
  FakeFolders folders;
  folders.add("/media", "stick", true);
  folders.add("/media/stick", "ci.obw", true);
  EXPECT_TRUE(IsSameFileIn(folders, "/media/stick/ci.obw", "/media/STICK/CI.OBW"));
  EXPECT_FALSE(IsSameFileIn(folders, "/media/stick/ci.obw", "/media/other/CI.OBW"));
}

TEST(EqualIgnoringCase, FoldsOnlyLettersWithOneOtherCase) {
  EXPECT_TRUE(EqualIgnoringCase("RX2135S.BIN", "rx2135s.bin"));
  EXPECT_TRUE(EqualIgnoringCase("\xC5\x81\xC3\xB3\x64\xC5\xBA", "\xC5\x82\xC3\x93\x44\xC5\xB9"));
  EXPECT_FALSE(EqualIgnoringCase("ci.obw", "ci.obd"));
  EXPECT_FALSE(EqualIgnoringCase("ci.obw", "ci.obw "));
  EXPECT_FALSE(EqualIgnoringCase("[", "{"));                // 0x5B and 0x7B are no letters
  EXPECT_FALSE(EqualIgnoringCase("\xC3\x97", "\xC3\xB7"));  // the times and division signs
}

}  // namespace
}  // namespace orbilog
