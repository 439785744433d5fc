// The legacy save file on disk: "Pebblefox.Data" in the game's data folder
// ($XDG_DATA_HOME/zookeeper/). Saving replaces the file atomically; a file
// that cannot be read as a save is moved aside (never deleted) and reported
// with its path, so the caller can start from the default record.
#pragma once

#include <filesystem>
#include <optional>

#include "game/core/legacy_save_data.h"

namespace game {

// Empty when there is no data folder (no home folder at all).
std::filesystem::path LegacySavePath();

bool LegacySaveExists(const std::filesystem::path& path = LegacySavePath());

// Nothing when the file is missing (logs "No File Found") or is not a save
// (logged with path and reason; the file is moved aside).
std::optional<GameData> LoadLegacySave(const std::filesystem::path& path = LegacySavePath());

// Writes through a temporary file and a rename, so a crash leaves either the
// old or the new file. False (logged) when the file could not be written.
bool SaveLegacySave(const GameData& data, const std::filesystem::path& path = LegacySavePath());

}  // namespace game
