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

std::vector<ScanSatellite> ReadScanPaths(const std::vector<std::string>& paths,
                                         ImportWarnings& warnings) {
  std::vector<ScanSatellite> all;
  for (const std::string& path : paths) {
    std::vector<std::string> files;
    if (std::filesystem::is_directory(path)) {
      for (const auto& entry : std::filesystem::directory_iterator(path)) {
        if (entry.is_regular_file())
          files.push_back(entry.path().string());
      }
      std::sort(files.begin(), files.end());
    } else {
      files.push_back(path);
    }
    for (const std::string& file : files) {
      auto satellites = ReadScanFile(file, warnings);
      std::move(satellites.begin(), satellites.end(), std::back_inserter(all));
    }
  }
  return all;
}

}  // namespace orbilog
