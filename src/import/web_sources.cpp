// The default addresses, and the user's own from a settings file.
#include "web_sources.h"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <system_error>

#include "platform/error.h"
#include "platform/file_system.h"
#include "platform/http_client.h"
#include "platform/native_path.h"
#include "platform/user_folders.h"
#include "platform/whole_file_writer.h"

namespace orbilog {
namespace {

// folder/orbilog/name, spelled as the system spells paths; empty where
// folder is.
std::string OwnPath(const std::string& folder, const char* name) {
  if (folder.empty())
    return "";
  return PathText(NativePath(folder) / "orbilog" / name);
}

// Splits at any white space, so the carriage return of a Windows line end never becomes part of an
// address.
std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  std::istringstream in{std::string(line)};
  for (std::string word; in >> word;)
    words.push_back(word);
  return words;
}

// Far more than any list of addresses a person keeps.
constexpr std::size_t kMostSettingsBytes = 1 << 20;

}  // namespace

std::vector<WebSource> DefaultWebSources() {
  return {
      {"openpli", "https://raw.githubusercontent.com/OpenPLi/tuxbox-xml/master/xml/satellites.xml"},
      {"oe-alliance",
       "https://raw.githubusercontent.com/oe-alliance/oe-alliance-tuxbox-common/master/src/"
       "satellites.xml"},
  };
}

std::vector<WebSource> ParseWebSources(std::string_view text, const std::string& path) {
  std::vector<WebSource> sources;
  int number = 0;
  while (!text.empty()) {
    ++number;
    // The last line may lack a line break; its end is then the end of the text.
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::vector<std::string> words = Words(text.substr(0, end));
    // Drops the line and its break. The second limit is for a last line without one: with "b"
    // left, end is 1, and 2 would be more than there is.
    text.remove_prefix(std::min(end + 1, text.size()));
    // The empty test has to come first, since front() needs a word.
    if (words.empty() || words.front().front() == '#')
      continue;
    // The last word is the address whether or not a name stands before it.
    const std::string& address = words.back();
    if (words.size() > 2 || !IsWebAddress(address))
      throw Error::QuotingPath("", path,
                               ":" + std::to_string(number) +
                                   ": not a source: give a name and an http:// or https:// "
                                   "address, or the address alone");
    sources.push_back({words.size() == 2 ? words.front() : "", address});
  }
  return sources;
}

// An existing file that holds only comments gives an empty list, not the defaults.
std::vector<WebSource> CurrentWebSources(const std::string& path) {
  std::error_code error;
  if (path.empty() || !std::filesystem::exists(NativePath(path), error))
    return DefaultWebSources();
  return ParseWebSources(ReadWholeFile(path, kMostSettingsBytes), path);
}

std::string WebSourcesText(const std::string& path) {
  std::error_code error;
  // The text is returned unparsed, so a file with a line that ParseWebSources refuses can still be
  // shown and corrected.
  if (!path.empty() && std::filesystem::exists(NativePath(path), error))
    return ReadWholeFile(path, kMostSettingsBytes);
  std::string text;
  for (const WebSource& source : DefaultWebSources())
    text += source.Name + " " + source.Address + "\n";
  return text;
}

void SaveWebSources(const std::string& path, std::string_view text) {
  // Called only for the Error it may throw, and before anything on disk is touched.
  ParseWebSources(text, path);
  std::error_code error;
  std::filesystem::create_directories(NativePath(path).parent_path(), error);
  // The error code is tested because create_directories also returns false when the folder already
  // exists.
  if (error)
    throw Error::QuotingPath("Cannot make the folder of ", path, ": " + error.message());
  // Writes the text as given, so comments, blank lines and order are kept.
  WriteWholeFile(path, text);
}

std::string UserSourcesFile() {
  return OwnPath(UserSettingsFolder(), "sources.txt");
}

std::string UserDownloadFolder() {
  return OwnPath(UserCacheFolder(), "downloads");
}

}  // namespace orbilog
