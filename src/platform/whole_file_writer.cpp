#include "whole_file_writer.h"

#include <filesystem>
#include <memory>
#include <string>

#include "error.h"
#include "native_path.h"

namespace orbilog {
namespace {

// Large writes go in pieces so that a failing disk is noticed early and a
// test can fail any one of them.
constexpr std::size_t kChunk = 1 << 20;
// Pieces this large are not gathered first: the copy would cost more than
// the call it saves.
constexpr std::size_t kStraight = 64 << 10;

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
Error ReplaceError(int error, const WriteTarget& target, std::uint64_t size) {
  Error plain = WriteError(error, target.Path);
  if (!target.Exists || KindOfFailure(error) != FailureKind::NoSpace)
    return plain;
  return Error(std::string(plain.what()) +
               ". Replacing a file whole keeps the old one until the new one is complete, "
               "so the disk needs room for the new one beside it: " +
               std::to_string(size) + " bytes");
}

// Whether a new file takes the place of what stands at path as it is, with
// nothing of it kept: a link (a dangling one too), a FIFO, a device.
bool IsReplacedAsItIs(const std::string& path) {
  std::error_code ec;
  return IsLink(path) ||
         (IsSpecialFile(path) && !std::filesystem::is_directory(NativePath(path), ec));
}

}  // namespace

WholeFileWriter::WholeFileWriter(const std::string& path, FileSystem& files, AtPath at)
    : files_(files) {
  if (path.empty()) {
    failed_ = Error("File not found");
    return;
  }
  if (at == AtPath::NewFile && IsReplacedAsItIs(path)) {
    target_.Path = path;  // as a new file, renamed over the name
  } else if (int error = files.inspect(path, target_)) {
    failed_ = WriteError(error, path);
    return;
  }
  inPlace_ = target_.Exists && !target_.Regular;
  if (inPlace_)
    return;
  if (target_.Exists && !target_.Writable) {
    failed_ = Error::QuotingPath("File access denied: \"", target_.Path, "\" is read-only");
    return;
  }
  writeError_ = files.createTemporary(target_.Path, file_);
}

WholeFileWriter::~WholeFileWriter() = default;

void WholeFileWriter::write(std::string_view bytes) {
  size_ += bytes.size();
  if (failed_ || writeError_)
    return;
  if (inPlace_ || (bytes.size() < kStraight && pending_.size() + bytes.size() < kChunk)) {
    pending_.append(bytes);
    return;
  }
  flush();
  // A large piece goes straight to the file, never copied.
  if (!writeError_)
    writeError_ = WriteAll(*file_, bytes);
}

void WholeFileWriter::flush() {
  if (!pending_.empty())
    writeError_ = WriteAll(*file_, pending_);
  pending_.clear();
}

void WholeFileWriter::commit() {
  if (failed_)
    throw *failed_;
  if (inPlace_)
    commitInPlace();
  else
    commitReplacing();
}

void WholeFileWriter::commitInPlace() {
  std::unique_ptr<OutputFile> file;
  if (int error = files_.openInPlace(target_.Path, file))
    throw WriteError(error, target_.Path);
  int error = WriteAll(*file, pending_);
  if (!error)
    error = file->sync();
  int closeError = file->close();
  if (error || closeError)
    throw WriteError(error ? error : closeError, target_.Path);
}

void WholeFileWriter::commitReplacing() {
  if (!writeError_)
    flush();
  int error = writeError_;
  if (!error)
    error = file_->sync();
  if (!error) {
    error = file_->takeAttributes(target_);
    if (IsUnsupportedAttribute(error))
      error = 0;
  }
  if (!error)
    error = file_->publish(target_);
  if (error) {
    file_.reset();
    throw ReplaceError(error, target_, size_);
  }
  // The bytes were on the disk before the file got its name, so a failing
  // close cannot make the new file incomplete.
  file_->close();
  file_.reset();
}

void WriteWholeFile(const std::string& path, std::string_view bytes, FileSystem& files, AtPath at) {
  WholeFileWriter writer(path, files, at);
  writer.write(bytes);
  writer.commit();
}

}  // namespace orbilog
