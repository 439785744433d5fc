/*
 * Switches between worlds from inside a running scene. SelectMode only updates the choice and its
 * display, AssignWorldMode opens the confirm panel and binds its button, and the loading calls by
 * index end in LoadMode. The interstitial is requested before the delayed load routine starts.
 */
#include "game/frontend/switch_mode_handler.h"

#include "engine/core/element_at.h"
#include "engine/core/time.h"
#include "engine/prefs/preference_store.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/pref_keys.h"
#include "game/core/scene_loading.h"
#include "game/zoo/game_progress_manager.h"
#include "game/ads/guarded_ads.h"

namespace game {

namespace {

// The zoo's wrappers restart its forced-ad timer; the puzzle has no such timer.
void RequestAd(bool puzzle, bool rewarded) {
  // A null zoo stands for the puzzle and also for a scene without a progress manager; both go to
  // GuardedAds directly.
  GameProgressManager* zoo = puzzle ? nullptr : GameProgressManager::Instance();
  if (zoo && rewarded) zoo->AdsRewarded();
  else if (zoo) zoo->Ads();
  else if (rewarded) GuardedAds::Rewarded("no ads");
  else GuardedAds::Interstitial("No Ads");
}

}  // namespace

void SwitchModeHandler::Start() { SelectMode(0); }

void SwitchModeHandler::SelectMode(int index) {
  selectedMode = index;
  // An index outside the list leaves the old name showing, and a later SwitchScene with it does
  // nothing.
  if (const GameMode* mode = engine::ElementAt(modes, index)) engine::SetText(sceneNameText, mode->modeName);
  for (std::size_t i = 0; i < highlights.size(); ++i)
    engine::SetActive(highlights[i], static_cast<int>(i) == index);
  // All animations are sent backwards first, the chosen one included, and only then is the chosen
  // one restarted. In the other order its restart would be undone at once.
  for (const auto& animation : buttonAnimations)
    if (animation) animation->PlayBackwards();
  if (engine::TweenAnimation* chosen = engine::ObjectAt(buttonAnimations, index)) chosen->Restart();
}

void SwitchModeHandler::AssignWorldMode(int index) {
  // Closes every mode's own panel first, so the one for this index is the only one left open
  // inside the shared panel.
  for (const GameMode& mode : modes) engine::SetActive(mode.worldModeSwitchPanel, false);
  if (const GameMode* mode = engine::ElementAt(modes, index)) engine::SetActive(mode->worldModeSwitchPanel, true);
  if (worldModeswitchButton) {
    // Drops the listener of the previously assigned mode, so one press loads one scene.
    worldModeswitchButton->onClick.RemoveAllListeners();
    worldModeswitchButton->onClick.AddListener(this, &SwitchModeHandler::SceneLoader, index);
  }
  engine::SetActive(worldModeSwitchPanel, true);
}

// Loads at once and leaves selectedMode as it was.
void SwitchModeHandler::WorldModeSelect(int index) { SceneLoader(index); }

void SwitchModeHandler::SwitchScene() { SceneLoader(selectedMode); }

void SwitchModeHandler::SceneLoader(int index) { LoadMode(index, true); }

void SwitchModeHandler::SceneLoaderNoAds(int index) { LoadMode(index, false); }

void SwitchModeHandler::LoadMode(int index, bool withAd) {
  const GameMode* mode = engine::ElementAt(modes, index);
  // Checked before the loading screen appears, so an unknown index cannot leave it standing with
  // no load behind it.
  if (!mode) return;
  engine::SetActive(loadingScreen, true);
  if (withAd) RequestAd(is_ThornvaleEscape, false);
  StartRoutine(LoadSceneWithProgress(mode->sceneName, {loadingScreen, LoadingFill}, LoadDelay));
  engine::Time::SetTimeScale(1);
}

// Receives the mode itself, so there is no index to look up, and records the rewarded play before
// asking for the ad.
void SwitchModeHandler::LoadSceneRewarded(const GameMode& mode) {
  engine::PreferenceStore::Current().SetInt(keys::kRewardedPlayed, 1);
  engine::SetActive(loadingScreen, true);
  RequestAd(is_ThornvaleEscape, true);
  StartRoutine(LoadSceneWithProgress(mode.sceneName, {loadingScreen, LoadingFill}, LoadDelay));
  engine::Time::SetTimeScale(1);
}

}  // namespace game
