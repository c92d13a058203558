// Made by same_file.cpp.
//
// Whether two paths name one file. The device and inode answer on most file
// systems, but not on every case-blind one: the FUSE drivers of FAT32 and
// exFAT give each spelling of a name an inode number of its own, so
// "ci.obw" and "CI.OBW" look like two files though writing one replaces the
// other. A folder shows that it is case-blind when a name that is not in
// its listing can still be opened; that is asked of a FolderView, so that
// tests can stand in any file system.
#pragma once

#include <string>
#include <string_view>

namespace orbilog {

// What the rule asks of the file system.
class FolderView {
 public:
  virtual ~FolderView() = default;
  // Whether the two paths reach one file by device and inode.
  virtual bool sameInode(const std::string& a, const std::string& b) = 0;
  // Whether something can be opened at path, links followed.
  virtual bool exists(const std::string& path) = 0;
  // Whether folder's listing holds an entry spelled exactly name.
  virtual bool listed(const std::string& folder, const std::string& name) = 0;
  // The path made absolute and free of "." and "..", spelled as given.
  virtual std::string absolute(const std::string& path) = 0;
};

// The machine's own files.
FolderView& RealFolderView();

// Whether a and b are equal but for the case of their letters: ASCII, and
// the Latin, Greek and Cyrillic letters of UTF-8 that have one other case.
bool EqualIgnoringCase(std::string_view a, std::string_view b);

// Whether a and b name one file: by device and inode, or as two spellings of
// one name in one folder that the folder does not tell apart, on every
// system. False when either does not exist.
bool IsSameFileIn(FolderView& view, const std::string& a, const std::string& b);

}  // namespace orbilog
