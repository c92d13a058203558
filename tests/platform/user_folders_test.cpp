// The user's cache and settings folders as the XDG base directories name
// them, with the environment set by each case and put back after.
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/user_folders.h"

namespace orbilog {
namespace {

// Sets (or, given nullopt, unsets) a variable until the end of the scope.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name))
      old_ = old;
    Set(value);
  }
  ~ScopedVariable() { Set(old_); }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  void Set(const std::optional<std::string>& value) {
    if (value)
      ::setenv(name_, value->c_str(), 1);
    else
      ::unsetenv(name_);
  }
  const char* name_;
  std::optional<std::string> old_;
};

TEST(UserFolders, FollowTheXdgVariablesElseHome) {
  const passwd* entry = ::getpwuid(::getuid());
  ASSERT_NE(entry, nullptr);
  const std::string ownHome = entry->pw_dir;
  const struct {
    std::optional<std::string> xdg, home;
    std::string folder;  // under which the cache is .cache, the settings .config
    bool fromXdg;
  } cases[] = {
      {"/srv/own", "/home/u", "/srv/own", true},
      {std::nullopt, "/home/u", "/home/u", false},
      {"", "/home/u", "/home/u", false},
      {"relative/cache", "/home/u", "/home/u", false},  // the XDG rules ignore it
      {std::nullopt, std::nullopt, ownHome, false},     // a service without HOME
  };
  for (const auto& c : cases) {
    ScopedVariable home("HOME", c.home);
    ScopedVariable cache("XDG_CACHE_HOME", c.xdg);
    ScopedVariable config("XDG_CONFIG_HOME", c.xdg);
    EXPECT_EQ(UserCacheFolder(), c.fromXdg ? c.folder : c.folder + "/.cache") << c.folder;
    EXPECT_EQ(UserSettingsFolder(), c.fromXdg ? c.folder : c.folder + "/.config") << c.folder;
  }
}

}  // namespace
}  // namespace orbilog
