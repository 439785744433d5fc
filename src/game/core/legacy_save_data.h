// The records of the legacy save file: coins, the current character, weapon
// unlocks and episode/level unlocks. Plain values; the file codec lives in
// legacy_save_format.h and the components that use them in legacy_save.h.
// Field names are the member names recorded in the file; do not rename them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct PlayerData {
  std::int32_t PlayerCoins = 0;
  bool operator==(const PlayerData&) const = default;
};

struct CharacterData {
  std::int32_t CurrentCharacter = 0;
  bool operator==(const CharacterData&) const = default;
};

struct WeaponSelectionData {
  std::string Name;
  bool unlock = false;
  bool operator==(const WeaponSelectionData&) const = default;
};

struct WeaponCategoriesData {
  std::vector<WeaponSelectionData> Weapon;
  bool operator==(const WeaponCategoriesData&) const = default;
};

struct WeaponData {
  std::int32_t CurrentLightWeapon = 0;
  std::int32_t CurrentHeavyWeapon = 0;
  std::int32_t CurrentRangedWeapon = 0;
  std::vector<WeaponCategoriesData> m_Weapons;
  bool operator==(const WeaponData&) const = default;
};

struct LevelData {
  std::string LevelSceneName;
  bool Unlock = false;
  bool operator==(const LevelData&) const = default;
};

struct EpisodeData {
  std::int32_t EpisodeTotalLevel = 0;
  bool Unlock = false;
  std::vector<LevelData> m_LevelData;
  bool operator==(const EpisodeData&) const = default;
};

struct GameData {
  PlayerData m_PlayerData;
  CharacterData m_CharacterData;
  WeaponData m_WeaponData;
  std::int32_t CurrentEpisode = 0;
  std::int32_t CurrentLevel = 0;
  std::vector<EpisodeData> m_EpisodeData;
  bool operator==(const GameData&) const = default;
};

// The record a fresh device starts from: two categories of five weapons (the
// first of each unlocked) and one episode of ten levels (only "Level1" open).
GameData DefaultGameData();

}  // namespace game
