/*
 * Builds the starting record in memory only; saving it is left to the caller.
 */
#include "game/core/legacy_save_data.h"

namespace game {

GameData DefaultGameData() {
  GameData data;
  for (int category = 0; category < 2; ++category) {
    WeaponCategoriesData weapons;
    for (int i = 0; i < 5; ++i) weapons.Weapon.push_back({"Weapon", i == 0});
    data.m_WeaponData.m_Weapons.push_back(std::move(weapons));
  }
  // The leading 10 is the stored level total and must match the loop below, which counts from 1
  // because the number becomes part of the scene name.
  EpisodeData episode{10, true, {}};
  for (int level = 1; level <= 10; ++level) {
    episode.m_LevelData.push_back({"Level" + std::to_string(level), level == 1});
  }
  data.m_EpisodeData.push_back(std::move(episode));
  return data;
}

}  // namespace game
