#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "engine/prefs/preference_store.h"

namespace engine {
namespace fs = std::filesystem;

static fs::path HomeFolder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return home;
  }
  passwd entry{};
  passwd* found = nullptr;
  std::string buffer(16384, '\0');
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_dir != nullptr) {
    return found->pw_dir;
  }
  return {};
}

// The XDG base-directory rules: a relative XDG_DATA_HOME is ignored.
fs::path PreferenceStore::DefaultPath() {
  fs::path base;
  if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && fs::path(data).is_absolute()) {
    base = data;
  } else if (fs::path home = HomeFolder(); !home.empty()) {
    base = home / ".local" / "share";
  } else {
    return {};
  }
  return base / "zookeeper" / "prefs.sqlite";
}

}  // namespace engine
