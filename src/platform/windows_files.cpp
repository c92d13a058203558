// The machine's files for a whole-file write, on Windows, by wide names.
//
// Windows has no unnamed files and cannot rename a file that is open, so the
// bytes go to a file with an unpredictable name beside the target. It is
// flushed to the disk, closed and then moved over the target in one step,
// which also fails, leaving the target alone, while another program holds
// the target open without sharing it.
#include <windows.h>

#include <random>

#include "file_system.h"
#include "windows_text.h"

namespace orbilog {
namespace {

int LastError() {
  return static_cast<int>(GetLastError());
}

// The path of the file an open handle names, every link and junction on the
// way followed, in the long form ("\\?\C:\..."), which every wide file
// call takes. Empty when the system cannot tell (a device, an old system).
std::wstring FinalPathOf(HANDLE file) {
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD size = GetFinalPathNameByHandleW(file, name.data(), static_cast<DWORD>(name.size()),
                                                 FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (size == 0)
      return {};
    const bool fits = size < name.size();
    name.resize(size);
    if (fits)
      return name;
  }
}

std::wstring FullPathOf(const std::wstring& path) {
  const DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  std::wstring full(size, L'\0');
  const DWORD used = GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
  full.resize(used < size ? used : 0);
  return full;
}

// The long form's prefix taken off, as a path is written elsewhere.
std::wstring ShortForm(std::wstring path) {
  if (path.starts_with(L"\\\\?\\UNC\\"))
    return L"\\\\" + path.substr(8);
  if (path.starts_with(L"\\\\?\\"))
    return path.substr(4);
  return path;
}

// Whether the file was reached through a link: a symbolic link at the path
// or on the way to it, or a junction. Windows compares names without case.
bool ReachedThroughALink(const std::wstring& final, const std::wstring& given) {
  const std::wstring a = ShortForm(final);
  const std::wstring b = ShortForm(FullPathOf(given));
  return CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(),
                              static_cast<int>(b.size()), TRUE) != CSTR_EQUAL;
}

// A short name in path's folder, whatever the length of path's own name,
// so that a name at the folder's limit can be replaced too.
std::wstring RandomSibling(const std::string& path) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  static std::random_device random;
  const std::size_t slash = path.find_last_of("\\/:");
  std::string name =
      (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + ".orbilog-";
  for (int i = 0; i < 12; ++i)
    name += kLetters[random() % (sizeof kLetters - 1)];
  return Widen(name + ".tmp");
}

class WindowsOutputFile : public TemporaryFile {
 public:
  WindowsOutputFile(HANDLE file, std::wstring name) : file_(file), name_(std::move(name)) {}
  ~WindowsOutputFile() override {
    close();
    if (!name_.empty())
      DeleteFileW(name_.c_str());
  }
  int write(const char* data, std::size_t size) override {
    while (size > 0) {
      DWORD piece = static_cast<DWORD>(size > (1u << 30) ? (1u << 30) : size);
      DWORD done = 0;
      if (!WriteFile(file_, data, piece, &done, nullptr))
        return LastError();
      if (done == 0)
        return ERROR_DISK_FULL;
      data += done;
      size -= done;
    }
    return 0;
  }
  // Only a disk file has buffers to flush; a console refuses the call and a
  // pipe would wait for its reader.
  int sync() override {
    if (GetFileType(file_) != FILE_TYPE_DISK)
      return 0;
    return FlushFileBuffers(file_) ? 0 : LastError();
  }
  int close() override {
    if (file_ == INVALID_HANDLE_VALUE)
      return 0;
    HANDLE file = file_;
    file_ = INVALID_HANDLE_VALUE;
    return CloseHandle(file) ? 0 : LastError();
  }
  int takeAttributes(const WriteTarget&) override { return 0; }
  int publish(const WriteTarget& target) override {
    if (int error = close())
      return error;
    // A virus scanner or an indexer often opens a file just closed for a
    // moment, without sharing it; a few short tries outlast it, where a
    // program that holds the target open for good still gets its refusal.
    const std::wstring targetName = Widen(target.Path);
    for (int attempt = 0;; ++attempt) {
      if (MoveFileExW(name_.c_str(), targetName.c_str(),
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        name_.clear();
        return 0;
      }
      const int error = LastError();
      if (attempt == 4 || (error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED))
        return error;
      Sleep(50);
    }
  }

 private:
  HANDLE file_;
  std::wstring name_;
};

class WindowsFiles : public FileSystem {
 public:
  int inspect(const std::string& path, WriteTarget& target) override {
    target = WriteTarget{};
    target.Path = path;
    const std::wstring name = Widen(path);
    // Opened without any access, which any file allows, to learn what it
    // is: a disk file, a folder or a device such as NUL or a console. The
    // open follows a symbolic link to the file it names.
    HANDLE file =
        CreateFileW(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
      const int error = LastError();
      return error == ERROR_FILE_NOT_FOUND ? 0 : error;
    }
    target.Exists = true;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool disk = GetFileType(file) == FILE_TYPE_DISK;
    const bool known = disk && GetFileInformationByHandle(file, &info);
    const bool folder = known && (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    target.Regular = disk && !folder;
    // A link is kept, and the file it names gets the new bytes. Only a link
    // changes the path, so that every other file is written, and named in
    // messages, as it was given.
    if (target.Regular) {
      const std::wstring final = FinalPathOf(file);
      if (!final.empty() && ReachedThroughALink(final, name))
        target.Path = Narrow(final);
    }
    CloseHandle(file);
    target.Writable = !known || (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) == 0;
    target.Mode = target.Writable ? 0666 : 0444;
    return 0;
  }
  int openInPlace(const std::string& path, std::unique_ptr<OutputFile>& file) override {
    const std::wstring name = Widen(path);
    const DWORD attributes = GetFileAttributesW(name.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
      return ERROR_DIRECTORY;
    HANDLE handle = CreateFileW(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
      return LastError();
    file = std::make_unique<WindowsOutputFile>(handle, L"");
    return 0;
  }
  int createTemporary(const std::string& path, std::unique_ptr<TemporaryFile>& file) override {
    for (int attempt = 0; attempt < 100; ++attempt) {
      std::wstring name = RandomSibling(path);
      HANDLE handle = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
      if (handle != INVALID_HANDLE_VALUE) {
        file = std::make_unique<WindowsOutputFile>(handle, std::move(name));
        return 0;
      }
      const int error = LastError();
      if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
        return error;
    }
    return ERROR_FILE_EXISTS;
  }
};

}  // namespace

FileSystem& RealFileSystem() {
  static WindowsFiles files;
  return files;
}

}  // namespace orbilog
