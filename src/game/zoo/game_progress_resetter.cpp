#include "game/zoo/game_progress_resetter.h"

#include "engine/prefs/preference_store.h"
#include "game/core/pref_keys.h"
#include "game/enclosures/animal_adoption.h"
#include "game/enclosures/animal_enclosure.h"
#include "game/core/checkpoint_data.h"

namespace game {

// The enclosure unlock flags are left alone: an enclosure bought before the
// first start of this version stays bought.
void GameProgressResetter::InitScriptableData() {
  auto& store = engine::PreferenceStore::Current();
  currentState = store.GetInt(keys::kGameStarted);
  if (currentState != 0) return;
  for (const auto& enclosure : AnimalEnclosures) {
    if (!enclosure) continue;
    store.SetInt(keys::FeedingStationUnlocked(enclosure->AnimalName), 0);
    store.SetInt(keys::AnimalControlUnlocked(enclosure->AnimalName), 0);
    store.SetInt(keys::FeedCount(enclosure->AnimalName), 0);
  }
  for (const auto& animal : AnimalData)
    if (animal) animal->SetAdoptedState(false);
  for (const auto& checkpoint : CheckPointsData)
    if (checkpoint) checkpoint->SetCheckpointCompleteState(false);
  store.SetInt(keys::kGameStarted, 1);
}

}  // namespace game
