/*
 * Places the store file "prefs.sqlite" in the user data folder; an empty folder path is returned
 * unchanged.
 */
#include "engine/core/app_folders.h"
#include "engine/prefs/preference_store.h"

namespace engine {

std::filesystem::path PreferenceStore::DefaultPath() {
  const std::filesystem::path folder = UserDataFolder();
  return folder.empty() ? folder : folder / "prefs.sqlite";
}

}  // namespace engine
