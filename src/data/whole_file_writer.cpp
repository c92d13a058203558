#include "whole_file_writer.h"

#include <cerrno>
#include <memory>

#include "error.h"

namespace orbilog {
namespace {

// Large writes go in pieces so that a failing disk is noticed early and a
// test can fail any one of them.
constexpr std::size_t kChunk = 1 << 20;

// Tries a few names beside the target until one is free.
int CreateTemporary(FileSystem& files, const std::string& path, std::string& tempPath,
                    std::unique_ptr<OutputFile>& file) {
  int error = EEXIST;
  for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
    tempPath = path + ".tmp" + std::to_string(attempt);
    error = files.createNew(tempPath, file);
  }
  return error;
}

int WriteAll(OutputFile& file, std::string_view bytes) {
  for (std::size_t at = 0; at < bytes.size(); at += kChunk) {
    std::size_t size = bytes.size() - at < kChunk ? bytes.size() - at : kChunk;
    if (int error = file.write(bytes.data() + at, size))
      return error;
  }
  return 0;
}

// The user's text for a failed write with the given system error number.
std::string WriteErrorMessage(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
      return "Invalid filename";
    case EMFILE:
    case ENFILE:
      return "Too many open files";
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST:
      return "File access denied";
    default:
      return "I/O error " + std::to_string(error);
  }
}

}  // namespace

void WriteWholeFile(const std::string& path, std::string_view bytes, FileSystem& files) {
  if (path.empty())
    throw Error("File not found");
  std::string tempPath;
  std::unique_ptr<OutputFile> file;
  if (int error = CreateTemporary(files, path, tempPath, file)) {
    throw Error(WriteErrorMessage(error));
  }
  int error = WriteAll(*file, bytes);
  if (!error)
    error = file->sync();
  int closeError = file->close();
  if (!error)
    error = closeError;
  if (!error)
    error = files.replace(tempPath, path);
  if (error) {
    files.remove(tempPath);
    throw Error(WriteErrorMessage(error));
  }
}

}  // namespace orbilog
