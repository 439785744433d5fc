// The map, travel and small scene operations of GameProgressManager: choosing
// a travel target, teleporting, the map tutorial and rides checks, showing and
// hiding enclosures, spawning the adopted animals and forwarding to the
// managers of the player and the scene.
#include "engine/core/element_at.h"
#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/pref_keys.h"
#include "game/core/prefs.h"
#include "game/core/wallet.h"
#include "game/enclosures/animal_adoption.h"
#include "game/enclosures/animal_enclosure.h"
#include "engine/anim/animator.h"
#include "engine/tween/tween_animation.h"
#include "game/session/game_manager.h"
#include "game/core/pref_components.h"
#include "game/player/path_manager.h"
#include "game/player/player_teleport.h"
#include "game/scripting/timeline_manager.h"
#include "game/scripting/ui_manager.h"
#include "game/zoo/game_progress_manager.h"

namespace game {

namespace {

// Used both as the balance to reach and as the price given to the low-funds panel, so the
// shortfall shown matches the test: with 60 in hand, 40 is missing.
constexpr int kTeleportMinimum = 100;

}  // namespace

// Hides every map button before showing the chosen one, so at most one stays visible. An index
// without a button still opens the panel and the path, with the empty name '' in both texts. The
// teleport target is not touched here; ActivateHUD sets it.
void GameProgressManager::ActivateMapButton(int index) {
  for (auto& button : MapButtons)
    if (button) button->gameObject().SetActive(false);
  engine::Button* chosen = engine::ObjectAt(MapButtons, index);
  if (chosen) chosen->gameObject().SetActive(true);
  PathActive(true);
  SetActive(PathSetPanel, true);
  std::string name = "'" + (chosen ? chosen->gameObject().Name() : std::string()) + "'";
  if (PathSetToText) PathSetToText->text = name;
  if (TeleportToText) TeleportToText->text = name;
  RestartPathSetAnimation();
}

// MapHUDs and TeleportPositions are read with the same index, so the two lists must keep the same
// order. Choosing a HUD also chooses where the next teleport goes.
void GameProgressManager::ActivateHUD(int Index) {
  for (auto& hud : MapHUDs) SetActive(hud, false);
  if (engine::GameObject* hud = engine::ObjectAt(MapHUDs, Index)) hud->SetActive(true);
  engine::GameObject* position = engine::ObjectAt(TeleportPositions, Index);
  SetTeleportTarget(position ? &position->transform() : nullptr);
}

void GameProgressManager::TeleportPlayer() {
  // Tested, never paid here: whoever sells the trip takes the fee.
  if (!Wallet::Covers(Currency::Duzivari, kTeleportMinimum, LoweconomyPanel(1, kTeleportMinimum))) return;
  // Goes to the target last handed to SetTeleportTarget, so that call has to come first. The map
  // and the teleport panel close only after the funds test passes; a refused trip leaves both as
  // they were.
  TeleportToTarget();
  SetActive(MapParent, false);
  SetActive(TeleportPanel, false);
}

// A null target is ignored rather than cleared, so the teleport controller keeps the one it had.
void GameProgressManager::SetTeleportTarget(engine::Transform* target) {
  PlayerTeleportControlller* teleport = PlayerTeleportControlller::Instance();
  if (teleport && target) teleport->SetTarget(*target);
}

void GameProgressManager::TeleportToTarget() {
  if (PlayerTeleportControlller* teleport = PlayerTeleportControlller::Instance()) teleport->Teleport();
}

// Shows the panel only when the first chapter's data is assigned and complete and the stored flag
// is not yet 1. Showing it does not set the flag: until SetMapTutPref runs, each later check opens
// the panel again.
void GameProgressManager::CheckMapTutorialComplete() {
  if (ZooCh1Data && ZooCh1Data->IsComplete() && Store().GetInt(MapTutPref) != 1)
    SetActive(MapTutPanel, true);
}

void GameProgressManager::SetMapTutPref() { Store().SetInt(MapTutPref, 1); }

void GameProgressManager::CheckRidesAvailable() {
  bool chapterDone = ZooCh1Data && ZooCh1Data->IsComplete();
  // RidesAvailable is required in both cases; the chapter counts only when UseChapterCheckForRides
  // is set. With both flags true and the chapter unfinished, the rides are hidden, and the next
  // call after completion shows them.
  SetActive(RidesMain, RidesAvailable && (!UseChapterCheckForRides || chapterDone));
}

// Spawns every adopted animal each call: the zoo start calls it once.
void GameProgressManager::SpawnAdoptedAnimals() {
  for (auto& enclosure : AnimalEnlosureObjects) {
    if (!enclosure || !enclosure->AnimalsDataManager) continue;
    AnimalDataManager& animals = *enclosure->AnimalsDataManager;
    // SpawnAnimal takes the position in Animals, hence the index loop. Entries are dereferenced
    // without a test, so the list must have no empty slots.
    for (int j = 0; j < static_cast<int>(animals.Animals.size()); ++j)
      if (animals.Animals[j]->GetAdoptedState()) animals.SpawnAnimal(j);
  }
}

void GameProgressManager::DeactivateAllEnclosures() {
  for (auto& enclosure : AnimalEnlosureObjects)
    if (enclosure) enclosure->gameObject().SetActive(false);
}

// Leaves the enclosure at the index active and the others off. An index outside the list leaves
// them all off.
void GameProgressManager::DeactivateAllEnclosures(int index) {
  DeactivateAllEnclosures();
  if (auto* enclosure = engine::ObjectAt(AnimalEnlosureObjects, index)) enclosure->gameObject().SetActive(true);
}

void GameProgressManager::ActivateAllEnclosures() {
  for (auto& enclosure : AnimalEnlosureObjects)
    if (enclosure) enclosure->gameObject().SetActive(true);
}

void GameProgressManager::setCurrentcleaningIndex(int index) { currentCleaningIndex = index; }

void GameProgressManager::LoadNextZoo() { LoadScene(NextGameplayScene); }

void GameProgressManager::LoadScene(const std::string& name) {
  if (UIManager* ui = UIManager::Instance()) ui->LoadScene(name);
}

}  // namespace game

namespace game {

// Hides the path by giving it zero width; its target stays assigned, so turning it on again needs
// no new target.
void GameProgressManager::PathActive(bool state) {
  if (PathManager* path = PathManager::Instance()) path->pathWidth = state ? 1.0f : 0.0f;
}

void GameProgressManager::SetPathManagerTaregt(engine::GameObject* Target) {
  if (PathManager* path = PathManager::Instance()) path->ManuallyAssignTarget(Target);
}

// Restarting by id replays the animation even if the panel is already open, as when a second
// destination is picked.
void GameProgressManager::RestartPathSetAnimation() {
  if (!PathSetPanel) return;
  if (auto* animation = PathSetPanel->GetComponent<engine::TweenAnimation>())
    animation->RestartById("PathSetPanelAnim");
}

// The cut-scene manager's skip button and mode come with the cut-scenes.
void GameProgressManager::ResetPlayer() {
  GameManager* game = GameManager::Instance();
  if (!game || !game->Player) return;
  engine::GameObject& player = game->Player->gameObject();
  player.SetActive(true);
  auto* bodies = player.GetComponentInChildren<CharacterPrefCheck>(true);
  if (!bodies) return;
  // The stored index is checked against the list before use, so a value that fits no body switches
  // none on. The other bodies are not switched off here.
  int chosen = Store().GetInt(keys::kCurrentHuman);
  if (chosen >= 0 && chosen < static_cast<int>(bodies->Characters.size()))
    SetActive(bodies->Characters[chosen], true);
  // Reached only when the player and its CharacterPrefCheck were found; the early returns above
  // leave the cut-scene state alone.
  if (TimelineManager* cutscenes = TimelineManager::Instance()) {
    cutscenes->SkipButtonHandler(false);
    cutscenes->isTimeLine(false);
  }
}

void GameProgressManager::CheckHoverboardTutorial() {
  if (GameManager* game = GameManager::Instance()) game->CheckHoverboardTutorial();
}

void GameProgressManager::ActivateHoverboard(bool state) {
  if (GameManager* game = GameManager::Instance()) game->ActivateHoverBoard(state);
}

// Passing true shows the hoverboard button and false hides it, whatever the name suggests. The off
// button is hidden in both cases.
void GameProgressManager::DeactiveHoverbutton(bool state) {
  GameManager* game = GameManager::Instance();
  if (!game) return;
  SetActive(game->HoverboardButton, state);
  SetActive(game->hoverboardButtonOff, false);
}

}  // namespace game
