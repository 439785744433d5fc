// Physics layers of the puzzle scene: animals, obstacles, and animals on
// their way out, which no longer collide with the board.
#pragma once

namespace game::puzzle {

inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr int kAnimalLayer = 8;
inline constexpr int kObstacleLayer = 9;
inline constexpr int kFinishingLayer = 10;

inline constexpr const char* kRoadTag = "Road";
inline constexpr const char* kFloorTag = "Floor";
inline constexpr const char* kCoinsGatherPointTag = "CoinsGatherPoint";
inline constexpr const char* kWorldSpaceButtonTag = "WorldSpaceButton";

}  // namespace game::puzzle
