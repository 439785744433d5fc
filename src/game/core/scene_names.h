// The scene names the game's code loads by name; every other scene name is
// scene data (mode lists, button targets).
#pragma once

namespace game::scenes {

inline constexpr const char* kMainMenu = "MainMenu";
inline constexpr const char* kGameplay = "Gameplay";
inline constexpr const char* kGameplay1 = "Gameplay1";
inline constexpr const char* kCharacterSelection = "CharacterSelection";
inline constexpr const char* kModeSelect = "ModeSelect";

}  // namespace game::scenes
