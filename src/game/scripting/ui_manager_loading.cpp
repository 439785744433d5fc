// The UIManager's level flow: moving the stored activity on and loading the
// next scene behind the loading screen.
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/math/scalar.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/image.h"
#include "game/core/pref_keys.h"
#include "game/core/scene_loading.h"
#include "game/core/scene_names.h"
#include "game/scripting/activity_manager.h"
#include "game/scripting/ui_manager.h"
#include "game/zoo/game_progress_manager.h"

namespace game {


static int StoredInt(std::string_view key) {
  return engine::PreferenceStore::Current().GetInt(key);
}

// Without a GameProgressManager there is no scene name to reload, and the call does nothing.
void UIManager::Restart() {
  if (GameProgressManager* progress = GameProgressManager::Instance())
    LoadScene(progress->SceneName);
}

void UIManager::LoadScene(const std::string& str) { StartRoutine(LoadingRoutine(str)); }

// The last activity is the total minus one. With 10 levels, a stored 8 moves on through the
// ActivityManager, while 9 or more goes to a random level.
void UIManager::Next() {
  if (StoredInt(keys::kActivity) >= StoredInt(keys::kTotalLevels) - 1) {
    RandomLevel();
    return;
  }
  if (ActivityManager* activities = ActivityManager::Instance()) activities->Next();
  LoadScene(scenes::kGameplay);
}

// The pick is stored before loading starts, because LoadScene passes on only the scene's name.
void UIManager::RandomLevel() {
  engine::PreferenceStore::Current().SetInt(keys::kActivity,
                                            engine::Random::Range(0, StoredInt(keys::kTotalLevels)));
  LoadScene(scenes::kGameplay);
}

// Uses the same limit as Next, read after the unlock: with 10 levels, 8 goes to Next and 9 to a
// random level.
void UIManager::SkipLevel() {
  if (ActivityManager* activities = ActivityManager::Instance()) activities->NexActivityUnlock();
  if (StoredInt(keys::kActivity) < StoredInt(keys::kTotalLevels) - 1)
    Next();
  else
    RandomLevel();
}

// The name is taken by value because the routine outlives the call that started it, and a
// reference could dangle after the first wait.
engine::Routine UIManager::LoadingRoutine(std::string scene) {
  engine::Time::SetTimeScale(1);
  // An unknown scene is reported and the loading screen hidden again.
  LoadingScreen loading{Loading, LoadingSlider};
  operation = StartSceneLoad(scene, loading);
  while (operation && !operation->IsDone()) {
    // Progress of 0.45 fills half the bar and 0.9 fills it completely; the clamp holds it at full
    // beyond that.
    if (LoadingSlider) LoadingSlider->SetFillAmount(engine::Clamp01(operation->Progress() / 0.9f));
    co_await engine::NextFrame{};
  }
}

}  // namespace game
