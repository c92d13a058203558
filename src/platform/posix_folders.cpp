// The user's folders by the XDG base directories.
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "user_folders.h"

namespace orbilog {
namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// $HOME, else the password database's: a service may run without HOME.
std::string HomeFolder() {
  std::string home = Variable("HOME");
  if (!home.empty())
    return home;
  const passwd* entry = ::getpwuid(::getuid());
  return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "";
}

// A relative value is to be ignored, the XDG rules say.
std::string XdgFolder(const char* variable, const char* underHome) {
  std::string folder = Variable(variable);
  if (!folder.empty() && folder.front() == '/')
    return folder;
  const std::string home = HomeFolder();
  return home.empty() ? "" : home + "/" + underHome;
}

}  // namespace

std::string UserCacheFolder() {
  return XdgFolder("XDG_CACHE_HOME", ".cache");
}

std::string UserSettingsFolder() {
  return XdgFolder("XDG_CONFIG_HOME", ".config");
}

}  // namespace orbilog
