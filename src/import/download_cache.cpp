// Downloads kept with their validators, and the kept copy where a download fails.
#include "download_cache.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <string_view>
#include <system_error>

#include "platform/error.h"
#include "platform/file_system.h"
#include "platform/native_path.h"
#include "platform/whole_file_writer.h"

namespace orbilog {
namespace {

// The failure's cause alone, where its message starts with the address:
// the warning stands under the address already.
std::string WithoutAddress(const std::string& message, const std::string& address) {
  // The ": " belongs to the prefix, so an address that merely starts with this one does not match.
  const std::string prefix = address + ": ";
  // A search from 0 backwards can match only at the very start, so an address further inside the
  // message stays, and a message without the prefix comes back whole.
  return message.rfind(prefix, 0) == 0 ? message.substr(prefix.size()) : message;
}

// FNV-1a: a name for an address that any file system takes.
std::string HashName(std::string_view address) {
  std::uint64_t hash = 14695981039346656037ull;
  for (char c : address) {
    // Where char is signed, a byte above 127 would otherwise be sign-extended and flip the upper
    // bits too, giving another file name for the same address.
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  // 16 hex digits, padded with zeros, and the terminating zero.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

// An empty validator gets no line, and ParseDescription leaves the field of a missing line empty,
// so both directions agree.
std::string Describe(const KeptCopy& copy) {
  std::string text = "address " + copy.Address + "\ndate " + copy.Date + "\n";
  if (!copy.ETag.empty())
    text += "etag " + copy.ETag + "\n";
  if (!copy.LastModified.empty())
    text += "last-modified " + copy.LastModified + "\n";
  return text;
}

// Judges nothing: unknown keys and lines without a space are passed over, a repeated key takes its
// last value, and kept() decides whether the result will do.
KeptCopy ParseDescription(std::string_view text) {
  KeptCopy copy;
  while (!text.empty()) {
    // Without a final line break find gives npos, which min turns into the text's size; the same
    // clamp two lines on keeps remove_prefix within the text.
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    // Only the first space splits, so the spaces inside a last-modified date stay in the value.
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos)
      continue;
    const std::string_view key = line.substr(0, space);
    const std::string value(line.substr(space + 1));
    if (key == "address")
      copy.Address = value;
    else if (key == "date")
      copy.Date = value;
    else if (key == "etag")
      copy.ETag = value;
    else if (key == "last-modified")
      copy.LastModified = value;
  }
  return copy;
}

}  // namespace

std::string UtcToday() {
  // The system clock counts from the Unix epoch in UTC, so flooring to days gives the UTC date
  // whatever the local time zone.
  const std::chrono::year_month_day day{
      std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()),
                static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
  return text;
}

DownloadCache::DownloadCache(std::string folder, std::function<std::string()> today)
    : folder_(std::move(folder)), today_(std::move(today)) {}

std::string DownloadCache::bodyPath(const std::string& address) const {
  return PathText(NativePath(folder_) / NativePath(HashName(address) + ".body"));
}

std::string DownloadCache::descriptionPath(const std::string& address) const {
  return PathText(NativePath(folder_) / NativePath(HashName(address) + ".txt"));
}

std::optional<KeptCopy> DownloadCache::kept(const std::string& address) const {
  // With an error code, a folder not yet made or not readable counts as no copy instead of
  // throwing.
  std::error_code error;
  if (!std::filesystem::is_regular_file(NativePath(bodyPath(address)), error))
    return std::nullopt;
  KeptCopy copy;
  try {
    copy = ParseDescription(ReadWholeFile(descriptionPath(address), 1 << 16));
  } catch (const Error&) {
    return std::nullopt;
  }
  // Two addresses of one hash, or a description cut short, keep no copy.
  if (copy.Address != address || copy.Date.empty())
    return std::nullopt;
  return copy;
}

// The copy comes by value, so get() can pass its const one. After a 304 this rewrites the
// description alone, with the old validators and a new date.
void DownloadCache::stamp(KeptCopy copy) {
  copy.Date = today_();
  WriteWholeFile(descriptionPath(copy.Address), Describe(copy), RealFileSystem(), AtPath::NewFile);
}

// Runs after read has taken the body, so an Error here becomes a warning and the caller still has
// its data.
std::string DownloadCache::keep(const HttpResponse& response, const std::string& address) {
  try {
    std::error_code ignored;
    std::filesystem::create_directories(NativePath(folder_), ignored);
    WriteWholeFile(bodyPath(address), response.Body, RealFileSystem(), AtPath::NewFile);
    // The date is left empty because stamp fills it in.
    stamp({address, "", response.ETag, response.LastModified});
  } catch (const Error& e) {
    return std::string("not kept for later: ") + e.what();
  }
  return "";
}

std::string DownloadCache::get(HttpRequest request, const Fetch& fetch, const ReadBody& read) {
  const std::optional<KeptCopy> copy = kept(request.Url);
  if (copy) {
    request.IfNoneMatch = copy->ETag;
    request.IfModifiedSince = copy->LastModified;
  }
  HttpResponse response;
  // Only fetch stands in this try: an Error from read must not pass for a failed download and
  // bring up the old copy.
  try {
    response = fetch(request);
  } catch (const Error& e) {
    if (!copy)
      throw;
    read(ReadWholeFile(bodyPath(request.Url), kMaxSourceBytes));
    return "using the copy of " + copy->Date +
           "; the download failed: " + WithoutAddress(e.what(), request.Url);
  }
  if (response.Status == 304 && copy) {
    // A 304 carries no body, so the kept one is read, and the date moves on only once read has
    // taken it.
    read(ReadWholeFile(bodyPath(request.Url), kMaxSourceBytes));
    try {
      stamp(*copy);
    } catch (const Error& e) {
      return std::string("not kept for later: ") + e.what();
    }
    return "";
  }
  // Reached only without a copy, for instance where the caller set validators of its own in the
  // request.
  if (response.Status == 304)
    throw Error(request.Url + ": the server says nothing changed, but there is no copy kept");
  read(response.Body);
  return keep(response, request.Url);
}

std::vector<ScanSatellite> ReadScanDownload(const HttpRequest& request, DownloadCache& cache,
                                            const Fetch& fetch, ImportWarnings& warnings) {
  std::vector<ScanSatellite> satellites;
  // Collected apart, because the cache's warning is known only after the body is read yet goes
  // first. If get throws, the caller's warnings stay untouched.
  ImportWarnings read;
  const std::string warning = cache.get(request, fetch, [&](const std::string& body) {
    satellites = ReadScanText(body, request.Url, read);
  });
  if (!warning.empty())
    warnings.push_back({request.Url, warning});
  std::move(read.begin(), read.end(), std::back_inserter(warnings));
  return satellites;
}

}  // namespace orbilog
