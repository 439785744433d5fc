// Moving an unusable store file out of the way without losing it: the file
// and its SQLite companions (-wal, -shm) are renamed to
// "<name>.corrupt-<UTC timestamp>" beside it. Nothing is ever deleted.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Returns the new path of the file (or `path` itself when there was no file
// to move), or nullopt with `error` filled when a rename failed.
std::optional<std::filesystem::path> MoveStoreAside(const std::filesystem::path& path,
                                                    std::string& error);

}  // namespace engine
