// Names and times the puzzle scene and the scripts that play it share: the
// object a tap lands on, the pieces' object names, and how long a scripted
// player waits between the steps of a level.
#pragma once

#include <string>

namespace game::puzzle {

inline constexpr const char* kTapAreaName = "TapArea";
inline constexpr const char* kStartButtonName = "StartPanel";
inline std::string PieceObjectName(int index) { return "Piece" + std::to_string(index); }

// Seconds after the scene starts, and between a scripted player's steps.
inline constexpr double kScriptStartTap = 2.0;
inline constexpr double kScriptFirstSwipeDelay = 1.0;
inline constexpr double kScriptSwipeGap = 1.2;
inline constexpr double kScriptWinWait = 8.0;

}  // namespace game::puzzle
