#include "whole_file_writer.h"

#include <filesystem>
#include <memory>

#include "error.h"
#include "native_path.h"

namespace orbilog {
namespace {

// Large writes go in pieces so that a failing disk is noticed early and a
// test can fail any one of them.
constexpr std::size_t kChunk = 1 << 20;

int WriteAll(OutputFile& file, std::string_view bytes) {
  for (std::size_t at = 0; at < bytes.size(); at += kChunk) {
    std::size_t size = bytes.size() - at < kChunk ? bytes.size() - at : kChunk;
    if (int error = file.write(bytes.data() + at, size))
      return error;
  }
  return 0;
}

// The topmost folder on the way to path that does not exist, if any.
std::string MissingFolder(const std::string& path) {
  std::error_code ec;
  std::filesystem::path folder = std::filesystem::absolute(NativePath(path), ec).parent_path();
  std::string missing;
  while (!ec && !folder.empty() && !std::filesystem::exists(folder, ec)) {
    missing = PathText(folder);
    if (folder == folder.parent_path())
      break;
    folder = folder.parent_path();
  }
  return missing;
}

// The user's text for a failed write of path with the given error number.
Error WriteError(int error, const std::string& path) {
  switch (KindOfFailure(error)) {
    case FailureKind::Missing: {
      std::string missing = MissingFolder(path);
      if (missing.empty())
        return Error("Invalid filename: " + SystemErrorText(error));
      return Error::QuotingPath("Invalid filename: the folder \"", missing, "\" does not exist");
    }
    case FailureKind::BadName:
      return Error("Invalid filename: " + SystemErrorText(error));
    case FailureKind::TooManyFiles:
      return Error("Too many open files");
    case FailureKind::IsFolder:
      return Error::QuotingPath("File access denied: \"", path, "\" is a folder");
    case FailureKind::Denied:
      return Error("File access denied: " + SystemErrorText(error));
    case FailureKind::NoSpace:
    case FailureKind::Other:
      break;
  }
  return Error("I/O error " + std::to_string(error) + ": " + SystemErrorText(error));
}

// A full disk where the file to replace is already there: the old file
// stays until the new one is whole, so both need room at once, which a copy
// over the old file would not.
Error ReplaceError(int error, const WriteTarget& target, std::size_t size) {
  Error plain = WriteError(error, target.Path);
  if (!target.Exists || KindOfFailure(error) != FailureKind::NoSpace)
    return plain;
  return Error(std::string(plain.what()) +
               ". Replacing a file whole keeps the old one until the new one is complete, "
               "so the disk needs room for the new one beside it: " +
               std::to_string(size) + " bytes");
}

void WriteInPlace(const WriteTarget& target, std::string_view bytes, FileSystem& files) {
  std::unique_ptr<OutputFile> file;
  if (int error = files.openInPlace(target.Path, file))
    throw WriteError(error, target.Path);
  int error = WriteAll(*file, bytes);
  if (!error)
    error = file->sync();
  int closeError = file->close();
  if (error || closeError)
    throw WriteError(error ? error : closeError, target.Path);
}

void ReplaceWhole(const WriteTarget& target, std::string_view bytes, FileSystem& files) {
  if (target.Exists && !target.Writable)
    throw Error::QuotingPath("File access denied: \"", target.Path, "\" is read-only");
  std::unique_ptr<TemporaryFile> file;
  if (int error = files.createTemporary(target.Path, file))
    throw ReplaceError(error, target, bytes.size());
  int error = WriteAll(*file, bytes);
  if (!error)
    error = file->sync();
  if (!error) {
    error = file->takeAttributes(target);
    if (IsUnsupportedAttribute(error))
      error = 0;
  }
  if (!error)
    error = file->publish(target);
  if (error)
    throw ReplaceError(error, target, bytes.size());
  // The bytes were on the disk before the file got its name, so a failing
  // close cannot make the new file incomplete.
  file->close();
}

// Whether a new file takes the place of what stands at path as it is, with
// nothing of it kept: a link (a dangling one too), a FIFO, a device.
bool IsReplacedAsItIs(const std::string& path) {
  std::error_code ec;
  return IsLink(path) ||
         (IsSpecialFile(path) && !std::filesystem::is_directory(NativePath(path), ec));
}

}  // namespace

void WriteWholeFile(const std::string& path, std::string_view bytes, FileSystem& files, AtPath at) {
  if (path.empty())
    throw Error("File not found");
  WriteTarget target;
  if (at == AtPath::NewFile && IsReplacedAsItIs(path))
    target.Path = path;  // as a new file, renamed over the name
  else if (int error = files.inspect(path, target))
    throw WriteError(error, path);
  if (target.Exists && !target.Regular)
    WriteInPlace(target, bytes, files);
  else
    ReplaceWhole(target, bytes, files);
}

}  // namespace orbilog
