// The application's own folders under the user's data and config homes (the
// XDG base-directory rules), named after the application. The app names
// itself once at start, before any store or settings file is opened; until
// then there are no folders, so nothing lands in another program's.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

void SetApplicationName(std::string name);
const std::string& ApplicationName();

// $XDG_DATA_HOME/<name>, else ~/.local/share/<name>; empty without a name or a home.
std::filesystem::path UserDataFolder();
// $XDG_CONFIG_HOME/<name>, else ~/.config/<name>; empty without a name or a home.
std::filesystem::path UserConfigFolder();

}  // namespace engine
