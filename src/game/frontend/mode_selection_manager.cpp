/*
 * Lets the player pick a mode, tests whether it is open and loads its scene. SelectMode records
 * the choice, points the play button at it and normally goes on to CheckPlayable, which tests the
 * stored progress for modes 1 and 3. Both loader variants then meet in LoadMode, where the
 * Playable flag has the last word. Progress and seen alerts are kept in the preferences.
 */
#include "game/frontend/mode_selection_manager.h"

#include "engine/core/element_at.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/button.h"
#include "game/core/pref_keys.h"
#include "game/ads/guarded_ads.h"
#include "game/core/prefs.h"
#include "game/core/scene_loading.h"
#include "game/core/scene_names.h"
#include "game/ads/guarded_ads.h"

namespace game {

namespace {

// The per-mode rating events, one fixed name per mode.
constexpr const char* kRateEvents[] = {"RateUs_Zoo", "RateUs_DinoPark", "RateUs_Aquarium"};

}  // namespace

void ModeSelectionManager::Start() {
  if (engine::GameObject* first = engine::ObjectAt(SelectedMode, 0)) first->SetActive(true);
  // Gives the play button a target before anything is selected, matching mode 0 shown above.
  AssignPlayButtonEvents(0);
  // The hints follow each other. Until the main menu tutorial is complete only the select hint
  // shows; after that the escape hint shows once the elephant ride is done, until choosing mode 3
  // stores its completion.
  if (Store().GetInt(keys::kMainMenuTutorialComplete1) != 1) {
    engine::SetActive(TutorialSelect, true);
    engine::SetActive(TutorialAnimalEscapeMode, false);
  } else if (Store().GetInt(keys::kElephantRideTutComplete) != 1) {
    engine::SetActive(TutorialSelect, false);
    engine::SetActive(TutorialAnimalEscapeMode, Store().GetInt(keys::kElephantRide) == 1);
  }
  // Read once per start, so a chapter completed later counts only after Start runs again.
  ZooChapter1Complete = Store().GetInt(ZooCh1Data.Key()) == 1;
  engine::SetActive(NewAlertDinoText, Store().GetInt(keys::kNewAlertDinoMode) != 1);
  engine::SetActive(NewAlertAnimalEscapeText, Store().GetInt(keys::kNewAlertAnimalEscape) != 1);
  GuardedAds::Analytic("ModeSelection");
}

bool ModeSelectionManager::ValidateSceneData(engine::Scene& scene) const {
  bool ok = true;
  const std::string who = "ModeSelectionManager '" + Name() + "'";
  if (Playable.size() != Modes.size()) {
    scene.ReportDataError(who + " has " + std::to_string(Playable.size()) + " Playable flags for " +
                          std::to_string(Modes.size()) + " modes");
    ok = false;
  }
  auto& scenes = engine::World::Get().Scenes();
  // Stopping at the shorter list keeps a size mismatch, already reported above, from indexing past
  // either end. A mode that is not playable may name a scene that does not exist.
  for (std::size_t i = 0; i < Modes.size() && i < Playable.size(); ++i)
    if (Playable[i] && !scenes.IsRegistered(Modes[i])) {
      scene.ReportDataError(who + ": Modes[" + std::to_string(i) + "] names the scene '" + Modes[i] +
                            "', which does not exist");
      ok = false;
    }
  return ok;
}

void ModeSelectionManager::AssignPlayButtonEvents(int ModeIndex) {
  if (!PlayButton) return;
  // Without this, each selection would add another listener and one press would start several
  // loads.
  PlayButton->onClick.RemoveAllListeners();
  PlayButton->onClick.AddListener(this, &ModeSelectionManager::SceneLoader, ModeIndex);
}

void ModeSelectionManager::SelectMode(int index) {
  currentMode = index;
  AssignPlayButtonEvents(index);
  for (std::size_t i = 0; i < SelectedMode.size(); ++i)
    engine::SetActive(SelectedMode[i], static_cast<int>(i) == index);
  // With AllPlayable set, selecting skips the progress locks and loads nothing yet; the load waits
  // for the play button, where the Playable flag still applies.
  if (AllPlayable) {
    DinoModePlayed();
    return;
  }
  CheckPlayable(index);
}

void ModeSelectionManager::CheckPlayable(int index) {
  switch (currentMode) {
    case 3:
      // The alert counts as seen as soon as the mode is chosen, even if it is still locked.
      Store().SetInt(keys::kNewAlertAnimalEscape, 1);
      if (Store().GetInt(keys::kElephantRide) != 1) {
        engine::SetActive(ZooAnimalRideCompletePanel, true);
        return;
      }
      Store().SetInt(keys::kElephantRideTutComplete, 1);
      // The escape mode starts without an interstitial, unlike the other modes.
      SceneLoaderNoAds(index);
      return;
    case 1:
      // While the chapter is unfinished the panel opens and the new-mode alert stays.
      if (!ZooChapter1Complete) {
        engine::SetActive(ZooChapterCompletePanel, true);
        return;
      }
      DinoModePlayed();
      SceneLoader(index);
      return;
    default:
      SceneLoader(index);
  }
}

// Checks the index against both lists, which is what lets LoadMode index Modes directly. A
// negative or too large index counts as not playable and ends at the rating panel.
bool ModeSelectionManager::IsPlayable(int index) const {
  return index >= 0 && index < static_cast<int>(Playable.size()) &&
         index < static_cast<int>(Modes.size()) && Playable[static_cast<std::size_t>(index)];
}

void ModeSelectionManager::SceneLoader(int index) { LoadMode(index, true); }

void ModeSelectionManager::SceneLoaderNoAds(int index) { LoadMode(index, false); }

void ModeSelectionManager::LoadMode(int index, bool withAd) {
  if (!IsPlayable(index)) {
    engine::SetActive(RateusPanel, true);
    return;
  }
  engine::SetActive(LoadingScreen, true);
  if (withAd) GuardedAds::Interstitial("No Ads");
  StartRoutine(LoadSceneWithProgress(Modes[static_cast<std::size_t>(index)], {LoadingScreen, LoadingFill}, LoadDelay));
  // The time scale is global, so this keeps an earlier pause from lasting through the load.
  engine::Time::SetTimeScale(1);
}

// Takes a scene name instead of an index, so neither Modes nor Playable is consulted.
void ModeSelectionManager::LoadSceneRewarded(const std::string& name) {
  Store().SetInt(keys::kRewardedPlayed, 1);
  GuardedAds::Rewarded("no ads");
  StartRoutine(LoadSceneWithProgress(name, {LoadingScreen, LoadingFill}, LoadDelay));
  engine::Time::SetTimeScale(1);
}

void ModeSelectionManager::RateUs() {
  // The range matches the three entries of kRateEvents; mode 3 has no event and only asks for the
  // rating.
  if (currentMode >= 0 && currentMode <= 2) GuardedAds::Analytic(kRateEvents[currentMode]);
  GuardedAds::Rating();
}

void ModeSelectionManager::ActivateRateUpPanel() { engine::SetActive(RateusPanel, true); }

void ModeSelectionManager::Back() { engine::World::Get().Scenes().LoadScene(scenes::kMainMenu); }

void ModeSelectionManager::DinoModePlayed() { Store().SetInt(keys::kNewAlertDinoMode, 1); }

void ModeSelectionManager::GoogleAnalytic(const std::string& Msg) { GuardedAds::Analytic(Msg); }

}  // namespace game
