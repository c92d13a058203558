// Locks that live as long as their process, on Windows: a handle to a file
// of the lock's own that shares nothing, which the system closes with the
// process.
#include <windows.h>

#include "error.h"
#include "file_system.h"
#include "process_lock.h"
#include "windows_text.h"

namespace orbilog {
namespace {

class WindowsLock : public ProcessLock {
 public:
  explicit WindowsLock(HANDLE file) : file_(file) {}
  ~WindowsLock() override { CloseHandle(file_); }
  WindowsLock(const WindowsLock&) = delete;
  WindowsLock& operator=(const WindowsLock&) = delete;
  // The handle shares nothing, so the name goes through the handle itself;
  // the file is gone once the handle is closed.
  void removeFile() override {
    FILE_DISPOSITION_INFO remove = {TRUE};
    SetFileInformationByHandle(file_, FileDispositionInfo, &remove, sizeof remove);
  }

 private:
  HANDLE file_;
};

// Opens the lock file itself, never what a link names, sharing nothing.
HANDLE Open(const std::string& path, DWORD disposition) {
  return CreateFileW(Widen(path).c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr,
                     disposition, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
}

}  // namespace

std::unique_ptr<ProcessLock> CreateLock(const std::string& path) {
  HANDLE file = Open(path, CREATE_NEW);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS)
      return nullptr;
    throw Error(SystemErrorText(static_cast<int>(error)));
  }
  return std::make_unique<WindowsLock>(file);
}

// ERROR_SHARING_VIOLATION is a living owner's handle; any other failure
// leaves the lock untaken too.
std::unique_ptr<ProcessLock> TakeFreeLock(const std::string& path) {
  HANDLE file = Open(path, OPEN_ALWAYS);
  if (file == INVALID_HANDLE_VALUE)
    return nullptr;
  return std::make_unique<WindowsLock>(file);
}

}  // namespace orbilog
