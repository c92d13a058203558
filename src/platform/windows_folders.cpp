// The user's folders as Windows names them in the environment.
#include <windows.h>

#include <string>

#include "user_folders.h"
#include "windows_text.h"

namespace orbilog {
namespace {

std::string Variable(const wchar_t* name) {
  const DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
  if (size == 0)
    return "";
  std::wstring value(size, L'\0');
  const DWORD got = GetEnvironmentVariableW(name, value.data(), size);
  if (got == 0 || got >= size)
    return "";
  value.resize(got);
  return Narrow(value);
}

}  // namespace

std::string UserCacheFolder() {
  return Variable(L"LOCALAPPDATA");
}

std::string UserSettingsFolder() {
  return Variable(L"APPDATA");
}

}  // namespace orbilog
