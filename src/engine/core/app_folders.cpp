/*
 * Works out per-application folder paths from the environment, falling back to the user's home; it
 * only builds paths and creates nothing on disk. SetApplicationName has to run first, because
 * Folder returns an empty path while the name is empty.
 */
#include "engine/core/app_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace engine {
namespace fs = std::filesystem;

namespace {

// A function-local static is constructed on first use, so the name can be set or read even during
// static initialization.
std::string& Name() {
  static std::string name;
  return name;
}

fs::path HomeFolder() {
  // An empty HOME counts as unset and leads to the user database.
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  passwd entry{};
  passwd* found = nullptr;
  std::string buffer(16384, '\0');
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_dir != nullptr) {
    // pw_dir points into the local buffer; the returned path copies the text before that buffer
    // goes.
    return found->pw_dir;
  }
  return {};
}

// A relative base from the environment is ignored, as the rules say.
fs::path Folder(const char* variable, const fs::path& underHome) {
  if (Name().empty()) return {};
  if (const char* base = std::getenv(variable); base != nullptr && fs::path(base).is_absolute())
    return fs::path(base) / Name();
  const fs::path home = HomeFolder();
  return home.empty() ? fs::path() : home / underHome / Name();
}

}  // namespace

void SetApplicationName(std::string name) { Name() = std::move(name); }
const std::string& ApplicationName() { return Name(); }

fs::path UserDataFolder() { return Folder("XDG_DATA_HOME", fs::path(".local") / "share"); }
fs::path UserConfigFolder() { return Folder("XDG_CONFIG_HOME", ".config"); }

}  // namespace engine
