// Which reader a file needs, and files of a folder in name order.
#include <algorithm>
#include <filesystem>

#include "data/byte_order_mark.h"
#include "platform/error.h"
#include "platform/file_system.h"
#include "platform/http_client.h"
#include "platform/native_path.h"
#include "scan_import.h"

namespace orbilog {

std::string ReadPlace::text() const {
  if (!file_)
    return std::string();
  return line_ < 0 ? *file_ : *file_ + ":" + std::to_string(line_);
}
namespace {

bool IsXmlBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// UTF-16, which Windows tools write, by its byte-order mark or by the
// zero byte beside the first '<'; expat reads it as it is.
bool LooksLikeUtf16Xml(const std::string& text) {
  const ByteOrderMark mark = MarkOf(text);
  const bool little = mark == ByteOrderMark::Utf16Little;
  if (!IsUtf16(mark))
    return text.compare(0, 2, std::string("<\0", 2)) == 0 ||
           text.compare(0, 2, std::string("\0<", 2)) == 0;
  for (std::size_t i = 2; i + 1 < text.size(); i += 2) {
    const char high = little ? text[i + 1] : text[i];
    const char low = little ? text[i] : text[i + 1];
    if (high != '\0' || !IsXmlBlank(low))
      return high == '\0' && low == '<';
  }
  return false;
}

bool LooksLikeXml(const std::string& text) {
  if (LooksLikeUtf16Xml(text))
    return true;
  std::size_t i = MarkOf(text) == ByteOrderMark::Utf8 ? MarkLength(ByteOrderMark::Utf8) : 0;
  while (i < text.size() && IsXmlBlank(text[i]))
    ++i;
  return i < text.size() && text[i] == '<';
}

bool HasTransponder(const std::vector<ScanSatellite>& satellites) {
  return std::any_of(satellites.begin(), satellites.end(),
                     [](const ScanSatellite& sat) { return !sat.Transponders.empty(); });
}

// A folder such as /usr/share/dvb holds DVB-T, DVB-C and ATSC tables too;
// a few are named one by one, many in one line.
constexpr std::size_t kSkippedNamedAlone = 5;

void WarnSkipped(const std::vector<std::string>& skipped, ImportWarnings& warnings) {
  if (skipped.size() > kSkippedNamedAlone) {
    warnings.push_back({skipped.front(), "no DVB-S transponder in this and " +
                                             std::to_string(skipped.size() - 1) +
                                             " more files, all skipped"});
    return;
  }
  for (const std::string& file : skipped)
    warnings.push_back({file, "no DVB-S transponder, file skipped"});
}

// The regular files under folder, each level in name order. Links to
// folders are not followed, so that a link to a parent cannot loop.
void AddFolderFiles(const std::filesystem::path& folder, std::vector<std::string>& files) {
  std::vector<std::filesystem::directory_entry> entries{std::filesystem::directory_iterator(folder),
                                                        std::filesystem::directory_iterator()};
  std::sort(entries.begin(), entries.end(),
            [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
  for (const auto& entry : entries) {
    if (entry.is_directory() && !IsLink(PathText(entry.path())))
      AddFolderFiles(entry.path(), files);
    else if (entry.is_regular_file())
      files.push_back(PathText(entry.path()));
  }
}

// Reads one file into satellites; false when it is to be skipped: it has
// no DVB-S transponder, or it was found in a folder and is no scan table
// at all. A file named on its own that is no scan table is an Error, as is
// any file that cannot be read.
bool ReadSkippable(const std::string& file, bool named, std::vector<ScanSatellite>& satellites,
                   ImportWarnings& warnings) {
  std::string text = ReadWholeFile(file, kMaxSourceBytes);
  try {
    satellites = ReadScanText(text, file, warnings);
  } catch (const Error&) {
    if (named)
      throw;
    return false;
  }
  return HasTransponder(satellites);
}

}  // namespace

std::vector<ScanSatellite> ReadScanText(const std::string& text, const std::string& path,
                                        ImportWarnings& warnings) {
  if (LooksLikeXml(text))
    return ReadSatellitesXml(text, path, warnings);
  return ReadDvbScanTable(text, path, warnings);
}

std::vector<std::string> ListScanFiles(const std::vector<std::string>& paths) {
  std::vector<std::string> files;
  for (const std::string& path : paths) {
    if (std::filesystem::is_directory(NativePath(path)))
      AddFolderFiles(NativePath(path), files);
    else
      files.push_back(path);
  }
  return files;
}

std::vector<ScanSatellite> ReadScanFile(const std::string& path, ImportWarnings& warnings) {
  return ReadScanText(ReadWholeFile(path, kMaxSourceBytes), path, warnings);
}

std::vector<ScanSatellite> ReadScanPaths(const std::vector<std::string>& paths,
                                         ImportWarnings& warnings, const ReadAddress& readAddress) {
  std::vector<ScanSatellite> all;
  std::vector<std::string> skipped;
  for (const std::string& path : paths) {
    const bool address = readAddress && IsWebAddress(path);
    const bool named = address || !std::filesystem::is_directory(NativePath(path));
    for (const std::string& file :
         address ? std::vector<std::string>{path} : ListScanFiles({path})) {
      // The warnings of a file that is skipped would only be noise.
      ImportWarnings fileWarnings;
      std::vector<ScanSatellite> satellites;
      const bool taken = address ? HasTransponder(satellites = readAddress(file, fileWarnings))
                                 : ReadSkippable(file, named, satellites, fileWarnings);
      if (!taken) {
        skipped.push_back(file);
        continue;
      }
      std::move(fileWarnings.begin(), fileWarnings.end(), std::back_inserter(warnings));
      std::move(satellites.begin(), satellites.end(), std::back_inserter(all));
    }
  }
  WarnSkipped(skipped, warnings);
  return all;
}

}  // namespace orbilog
