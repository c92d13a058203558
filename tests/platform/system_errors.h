// This system's own error numbers for the failures the tests inject: errno
// values on POSIX, GetLastError codes on Windows.
#pragma once

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#endif

namespace orbilog::testing {

#ifdef _WIN32
inline constexpr int kNoSpace = ERROR_DISK_FULL;
inline constexpr int kDenied = ERROR_ACCESS_DENIED;
inline constexpr int kReadOnlyDisk = ERROR_WRITE_PROTECT;
inline constexpr int kTooManyFiles = ERROR_TOO_MANY_OPEN_FILES;
inline constexpr int kDeviceFault = ERROR_CRC;
inline constexpr int kOtherDisk = ERROR_NOT_SAME_DEVICE;
inline constexpr int kTooLarge = ERROR_FILE_TOO_LARGE;
inline constexpr int kNotFound = ERROR_FILE_NOT_FOUND;
#else
inline constexpr int kNoSpace = ENOSPC;
inline constexpr int kDenied = EACCES;
inline constexpr int kReadOnlyDisk = EROFS;
inline constexpr int kTooManyFiles = EMFILE;
inline constexpr int kDeviceFault = EIO;
inline constexpr int kOtherDisk = EXDEV;
inline constexpr int kTooLarge = EFBIG;
inline constexpr int kNotFound = ENOENT;
#endif

}  // namespace orbilog::testing
