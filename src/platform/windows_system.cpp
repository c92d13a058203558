// Error texts and whole-file reads on Windows, by wide names.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>

#include "file_system.h"
#include "host_system.h"
#include "native_files.h"
#include "windows_text.h"

namespace orbilog {

// Wine's ntdll exports wine_get_version and the one of Windows does not. GetModuleHandleW adds no
// reference to the module, so nothing is released here.
bool RunningUnderWine() {
  HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

bool SystemTextIsUtf8() {
  return true;
}

// The colon counts too, since in a path like "C:list.txt" the name follows the drive directly.
bool IsPathSeparator(char c) {
  return c == '\\' || c == ':' || c == '/';
}

std::string ProgramFolder() {
  // Long paths need more than MAX_PATH: the buffer grows until the name fits.
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD got = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (got == 0)
      return {};
    // A name that does not fit is cut and the buffer's full size returned, so only a smaller
    // result is a whole name; otherwise the next try has twice the room: 260, 520, 1040
    // characters.
    if (got < path.size()) {
      path.resize(got);
      break;
    }
    path.resize(path.size() * 2);
  }
  return std::string(FolderPart(Narrow(path)));
}

std::string SharedDataFolder() {
  return {};
}

std::string SystemFontFolder() {
  wchar_t folder[MAX_PATH];
  const UINT size = GetWindowsDirectoryW(folder, MAX_PATH);
  // With too small a buffer the call returns the size it needs and the folder is not there to
  // read, hence the second test.
  if (size == 0 || size >= MAX_PATH)
    return {};
  return Narrow(std::wstring_view(folder, size)) + "\\Fonts";
}

std::string WindowPlatform() {
  return RunningUnderWine() ? "windows:fontengine=freetype:darkmode=2" : "windows:darkmode=2";
}

void UseBinaryStandardOutput() {
  // In text mode the C runtime writes each "\n" as "\r\n", which would change the bytes of binary
  // output.
  _setmode(_fileno(stdout), _O_BINARY);
}

SystemPaper UsersPaper() {
  // LOCALE_RETURN_NUMBER has the call write a number where it would write text, so the DWORD is
  // passed as a buffer of 4 / 2 = 2 wide characters.
  DWORD paper = 0;
  // DMPAPER_LETTER is 1; A4 is 9, and every other paper prints on A4 here.
  const int got =
      GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_IPAPERSIZE | LOCALE_RETURN_NUMBER,
                      reinterpret_cast<LPWSTR>(&paper), sizeof paper / sizeof(wchar_t));
  return got != 0 && paper == 1 ? SystemPaper::Letter : SystemPaper::A4;
}

std::string SystemErrorText(int error) {
  wchar_t* text = nullptr;
  // With ALLOCATE_BUFFER the system allocates the text and stores its address in the variable,
  // hence the cast of a pointer to a pointer. IGNORE_INSERTS leaves marks like %1 as they are,
  // since no arguments are passed for them.
  const DWORD size = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, static_cast<DWORD>(error), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  if (size == 0 || text == nullptr)
    return "Unknown error " + std::to_string(error);
  std::wstring_view message(text, size);
  // The system's texts end with a line break, sometimes after a blank.
  while (!message.empty() &&
         (message.back() == L'\n' || message.back() == L'\r' || message.back() == L' '))
    message.remove_suffix(1);
  // The view still points into the system's buffer, so the text is copied out before LocalFree.
  std::string result = Narrow(message);
  LocalFree(text);
  return result;
}

// Expects GetLastError codes, as ReadNativeFile and OpenNativeInput return them, not errno values.
FailureKind KindOfFailure(int error) {
  switch (static_cast<DWORD>(error)) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return FailureKind::Missing;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_INVALID_DRIVE:
      return FailureKind::BadName;
    case ERROR_TOO_MANY_OPEN_FILES:
      return FailureKind::TooManyFiles;
    case ERROR_DIRECTORY:
      return FailureKind::IsFolder;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return FailureKind::Denied;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return FailureKind::NoSpace;
    default:
      return FailureKind::Other;
  }
}

// Windows keeps no POSIX modes: the writer never sets them there.
bool IsUnsupportedAttribute(int) {
  return false;
}

namespace {

// The stamp of an open file; Exists is false when the system tells nothing.
FileStamp StampOfHandle(HANDLE file) {
  FileStamp stamp;
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(file, &info))
    return stamp;
  stamp.Exists = true;
  // The size comes in two 32-bit halves: a high half of 1 and a low half of 5 make 4294967301.
  // Widening before the shift keeps the high half from being lost.
  stamp.Size = (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
  // FILETIME's 100-nanosecond ticks fit 64 bits until the year 30828.
  stamp.Modified =
      static_cast<std::int64_t>((std::uint64_t{info.ftLastWriteTime.dwHighDateTime} << 32) |
                                info.ftLastWriteTime.dwLowDateTime);
  stamp.Device = info.dwVolumeSerialNumber;
  // The index identifies a file only within its volume, so IsStandardOutput compares Device along
  // with it.
  stamp.Inode = (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
  return stamp;
}

}  // namespace

FileStamp StampOf(const std::string& path) {
  // An access of 0 asks for attributes alone, which needs no right to read the contents.
  // BACKUP_SEMANTICS is what lets a folder be opened, and without OPEN_REPARSE_POINT a link gives
  // the stamp of its target.
  HANDLE file =
      CreateFileW(Widen(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE)
    return {};
  const FileStamp stamp = StampOfHandle(file);
  CloseHandle(file);
  return stamp;
}

bool IsStandardOutput(const std::string& path) {
  HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  // A console or a pipe is no file that a path could name, so only disk output is compared.
  if (output == nullptr || output == INVALID_HANDLE_VALUE || GetFileType(output) != FILE_TYPE_DISK)
    return false;
  // Comparing identities instead of names also matches another spelling of the path or a hard
  // link. The output handle belongs to the process and stays open.
  const FileStamp written = StampOfHandle(output);
  const FileStamp file = StampOf(path);
  return written.Exists && file.Exists && written.Device == file.Device &&
         written.Inode == file.Inode;
}

// Windows calls a name past its volume's limit merely invalid, so the
// name's length is held to the volume's own limit.
bool IsNameTooLong(const std::string& path) {
  const std::wstring wide = Widen(path);
  if (GetFileAttributesW(wide.c_str()) == INVALID_FILE_ATTRIBUTES &&
      GetLastError() == ERROR_FILENAME_EXCED_RANGE)
    return true;
  std::wstring volume(wide.size() + MAX_PATH, L'\0');
  DWORD longest = 0;
  // Where the volume or its limit can't be learnt, the name is not called too long.
  if (!GetVolumePathNameW(wide.c_str(), volume.data(), static_cast<DWORD>(volume.size())) ||
      !GetVolumeInformationW(volume.c_str(), nullptr, 0, nullptr, &longest, nullptr, nullptr, 0))
    return false;
  const std::size_t slash = wide.find_last_of(L"\\/:");
  // Only the last part of the path is measured: "C:\a\b.txt" has 10 characters and its last
  // separator at 4, so the name has 10 - 4 - 1 = 5.
  const std::size_t name = slash == std::wstring::npos ? wide.size() : wide.size() - slash - 1;
  return name > longest;
}

bool IsLink(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(Widen(path).c_str());
  // Any reparse point counts as a link, and a path whose attributes can't be read does not.
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

// Returns 0 or the system's error code, and opened tells a failed open from a failed read. After a
// failed read text keeps the bytes that came before it; a text longer than maxBytes means the
// limit was passed.
int ReadNativeFile(const std::string& path, std::string& text, bool& opened, std::size_t maxBytes) {
  HANDLE file = CreateFileW(Widen(path).c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  opened = file != INVALID_HANDLE_VALUE;
  if (!opened)
    return static_cast<int>(GetLastError());
  // One byte beyond the size leaves room for the read that finds the end: a 10-byte file gets 11,
  // reads 10, then asks for 1 and gets 0, with no growth. An unknown size starts at 65536.
  LARGE_INTEGER size{};
  text.assign(GetFileSizeEx(file, &size) ? static_cast<std::size_t>(size.QuadPart) + 1 : 1 << 16,
              '\0');
  std::size_t used = 0;
  int error = 0;
  for (;;) {
    const std::size_t room = text.size() - used;
    // ReadFile counts in 32 bits, so a larger room is read in pieces of at most 1 GiB.
    DWORD piece = static_cast<DWORD>(room > (1u << 30) ? (1u << 30) : room);
    DWORD got = 0;
    if (!ReadFile(file, text.data() + used, piece, &got, nullptr)) {
      error = static_cast<int>(GetLastError());
      break;
    }
    if (got == 0)
      break;
    used += got;
    if (used > maxBytes)
      break;
    // Doubling stops at maxBytes + 1, just enough to notice a file over the limit: with maxBytes
    // 100000, a full buffer of 65536 grows to 100001, not 131072.
    if (used == text.size())
      text.resize((std::min)(text.size() * 2, (std::max)(maxBytes + 1, text.size() + 1)));
  }
  text.resize(used);
  CloseHandle(file);
  return error;
}

namespace {

// Owns the handle from construction on and closes it once, which is why copying is ruled out.
class WindowsInput : public NativeInput {
 public:
  explicit WindowsInput(HANDLE file) : file_(file), regular_(GetFileType(file) == FILE_TYPE_DISK) {}
  ~WindowsInput() override { CloseHandle(file_); }
  WindowsInput(const WindowsInput&) = delete;
  WindowsInput& operator=(const WindowsInput&) = delete;

  // One call may deliver less than size, and at most 1 GiB, so callers go by got, which is set
  // only on success.
  int read(char* data, std::size_t size, std::size_t& got) override {
    DWORD piece = static_cast<DWORD>(size > (1u << 30) ? (1u << 30) : size);
    DWORD read = 0;
    if (!ReadFile(file_, data, piece, &read, nullptr))
      return static_cast<int>(GetLastError());
    got = read;
    return 0;
  }
  bool regular() const override { return regular_; }
  // Moving the pointer by 0 from where it stands only reports the position: at 40 in a file of 100
  // bytes, 60 are left. Input that is not a disk file, or a position past the end, gives none.
  std::optional<std::uint64_t> rest() override {
    LARGE_INTEGER size{};
    LARGE_INTEGER at{};
    if (!regular_ || !GetFileSizeEx(file_, &size) ||
        !SetFilePointerEx(file_, LARGE_INTEGER{}, &at, FILE_CURRENT) || size.QuadPart < at.QuadPart)
      return std::nullopt;
    return static_cast<std::uint64_t>(size.QuadPart - at.QuadPart);
  }

 private:
  HANDLE file_;
  bool regular_;
};

}  // namespace

int OpenNativeInput(const std::string& path, std::unique_ptr<NativeInput>& input) {
  HANDLE file = CreateFileW(Widen(path).c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (file == INVALID_HANDLE_VALUE)
    return static_cast<int>(GetLastError());
  // Until the WindowsInput exists nothing owns the handle, so a failed allocation must close it
  // here.
  try {
    input = std::make_unique<WindowsInput>(file);
  } catch (...) {
    CloseHandle(file);
    throw;
  }
  return 0;
}

}  // namespace orbilog
