// Which reader a file needs, and files of a folder in name order.
#include <algorithm>
#include <filesystem>

#include "data/error.h"
#include "data/file_system.h"
#include "scan_import.h"

namespace orbilog {
namespace {

bool LooksLikeXml(const std::string& text) {
  std::size_t i = 0;
  if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
    i = 3;
  while (i < text.size() &&
         (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n'))
    ++i;
  return i < text.size() && text[i] == '<';
}

}  // namespace

std::vector<ScanSatellite> ReadScanFile(const std::string& path, ImportWarnings& warnings) {
  std::string text = ReadWholeFile(path);
  if (LooksLikeXml(text))
    return ReadSatellitesXml(text, path, warnings);
  return ReadDvbScanTable(text, path, warnings);
}

namespace {

// The regular files under folder, each level in name order. Links to
// folders are not followed, so that a link to a parent cannot loop.
void AddFolderFiles(const std::filesystem::path& folder, std::vector<std::string>& files) {
  std::vector<std::filesystem::directory_entry> entries{std::filesystem::directory_iterator(folder),
                                                        std::filesystem::directory_iterator()};
  std::sort(entries.begin(), entries.end(),
            [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
  for (const auto& entry : entries) {
    if (entry.is_directory() && !entry.is_symlink())
      AddFolderFiles(entry.path(), files);
    else if (entry.is_regular_file())
      files.push_back(entry.path().string());
  }
}

}  // namespace

std::vector<std::string> ListScanFiles(const std::vector<std::string>& paths) {
  std::vector<std::string> files;
  for (const std::string& path : paths) {
    if (std::filesystem::is_directory(path))
      AddFolderFiles(path, files);
    else
      files.push_back(path);
  }
  return files;
}

std::vector<ScanSatellite> ReadScanPaths(const std::vector<std::string>& paths,
                                         ImportWarnings& warnings) {
  std::vector<ScanSatellite> all;
  for (const std::string& file : ListScanFiles(paths)) {
    auto satellites = ReadScanFile(file, warnings);
    std::move(satellites.begin(), satellites.end(), std::back_inserter(all));
  }
  return all;
}

}  // namespace orbilog
