/*
 * Opens the level buttons that the stored progress allows and starts the level the player picks.
 * Start publishes the number of levels and then unlocks from index 0 upwards. Playing a level and
 * going back both click and then run a progress-bar load as a routine.
 */
#include "game/frontend/level_selection.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/button.h"
#include "game/core/pref_keys.h"
#include "game/core/prefs.h"
#include "game/core/scene_loading.h"
#include "game/core/scene_names.h"

namespace game {

namespace {

void ShowChild(engine::Button& button, int index, bool shown) {
  if (engine::Transform* child = button.transform().GetChild(index)) child->gameObject().SetActive(shown);
}

}  // namespace

void LevelSelection::Unlock(engine::Button& button) {
  button.interactable = true;
  ShowChild(button, 0, true);
  ShowChild(button, 1, false);
}

void LevelSelection::Start() {
  Store().SetInt(keys::kTotalLevels, static_cast<int>(levels.size()));
  unlockLevelNum = Store().GetInt(keys::kUnlockLevel);
  engine::Log::Info(std::to_string(unlockLevelNum));
  engine::Log::Info("Unlocked Level : " + std::to_string(unlockLevelNum));
  // The stored number is an index: 2 opens buttons 0, 1 and 2, and with five levels a stored 9 is
  // capped at 4. An empty list gives -1, so the loop does not run.
  int last = std::min(unlockLevelNum, static_cast<int>(levels.size()) - 1);
  for (int i = 0; i <= last; ++i)
    if (levels[static_cast<std::size_t>(i)]) Unlock(*levels[static_cast<std::size_t>(i)]);
  // Keeps the first level open even when a negative stored number makes the loop unlock nothing.
  if (!levels.empty() && levels.front()) Unlock(*levels.front());
  engine::Log::Info("In Level Selection");
}

void LevelSelection::PressButton() {
  if (!ButtonSound) return;
  if (auto* source = GetComponent<engine::AudioSource>()) source->PlayOneShot(ButtonSound);
}

void LevelSelection::PlayLevel(int levelnumber) {
  PressButton();
  // Stored before the load starts, so the choice is in place when the next scene runs.
  Store().SetInt(keys::kActivity, levelnumber);
  engine::Time::SetTimeScale(1);
  StartRoutine(LoadSceneWithProgress(scenes::kGameplay, {loading, loadingSlider}));
}

void LevelSelection::BackButton() {
  PressButton();
  StartRoutine(LoadSceneWithProgress(scenes::kCharacterSelection, {loading, loadingSlider}));
}

}  // namespace game
