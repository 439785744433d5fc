// Reads level files (JSON) into PuzzleLevel values and checks them field by
// field: a bad file is refused with one line naming the file and the field,
// and the level list skips it. Level files are outside input.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/puzzle/puzzle_level.h"

namespace game::puzzle {

inline constexpr int kMaxBoardCells = 16;   // per side
inline constexpr int kMaxPieces = 40;
inline constexpr int kMaxObstacles = 64;
inline constexpr int kMaxReward = 100000;
inline constexpr std::size_t kMaxTutorialSteps = 16;
inline constexpr std::size_t kMaxLevelFileBytes = 64 * 1024;

// The level in `text`, or nothing with `error` set to "FILE: FIELD: what".
std::optional<PuzzleLevel> ReadPuzzleLevel(std::string_view text, std::string_view file,
                                           std::string* error);
std::optional<PuzzleLevel> ReadPuzzleLevelFile(const std::filesystem::path& path,
                                               std::string* error);
// Every readable level file (*.json) of the folder, in file-name order; each
// refused file is logged as an error and skipped.
std::vector<PuzzleLevel> ReadPuzzleLevelFolder(const std::filesystem::path& folder);

}  // namespace game::puzzle
