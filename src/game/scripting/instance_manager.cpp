/*
 * Relays calls from scene events to the UI, game, camera, path and progress managers, looking each
 * one up at the time of the call. A manager that is absent makes its part of the call do nothing.
 * Operations on the player instead use the Player and Player_RB references that Start caches, so
 * they take effect only once Start has found a player.
 */
#include "game/scripting/instance_manager.h"

#include "engine/core/log.h"
#include "engine/nav/follower_agent.h"
#include "engine/physics/rigidbody.h"
#include "engine/prefs/preference_store.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/session/game_manager.h"
#include "game/core/pref_keys.h"
#include "game/player/camera_manager.h"
#include "game/player/path_manager.h"
#include "game/player/player_control.h"
#include "game/scripting/ui_manager.h"
#include "game/zoo/game_progress_manager.h"

namespace game {

void InstanceManager::Start() {
  // The saved character choice is what RevertToHuman later returns to.
  currretHumanIndex = engine::PreferenceStore::Current().GetInt(keys::kCharacter);
  Player = PlayerObject();
  if (Player) Player_RB = Player->GetComponent<engine::Rigidbody>();
}

void InstanceManager::ChangeHint(const std::string& str) {
  if (UIManager* ui = UIManager::Instance()) ui->ChangeHint(str);
  // A new hint also has the path searched again, whether or not there is a UI to show the text.
  if (PathManager* path = PathManager::Instance()) path->FindPath();
}

void InstanceManager::SkipLevel() {
  if (UIManager* ui = UIManager::Instance()) {
    ui->PressButton();
    ui->SkipLevel();
  }
}

void InstanceManager::Pause() {
  if (UIManager* ui = UIManager::Instance()) {
    ui->PressButton();
    if (ui->PausePanel) ui->PausePanel->SetActive(true);
  }
  // Stands outside the UI check, so the timeline canvas is hidden even when the scene has no
  // UIManager.
  if (TimelineCanvas) TimelineCanvas->SetActive(false);
}

void InstanceManager::SetPlayerPosition(const engine::Transform& t) { PlacePlayer(t); }

void InstanceManager::InputRIgState(bool state) {
  if (UIManager* ui = UIManager::Instance()) ui->InputRIgState(state);
}

void InstanceManager::LastLevel() {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // Swaps the next-level button for the random-level one; each is handled on its own, so either
  // may be unset.
  if (ui->NextLevelBtn) ui->NextLevelBtn->gameObject().SetActive(false);
  if (ui->RandomLevelBtn) ui->RandomLevelBtn->gameObject().SetActive(true);
}

void InstanceManager::ChangeTask(const std::string& str) {
  if (!TaskText) return;
  // The old task is emptied first so that the tween builds the new text from a blank label.
  TaskText->text.clear();
  TaskText->gameObject().SetActive(true);
  engine::TweenText(*TaskText, str, 1);
}

void InstanceManager::RevertToHuman(engine::GameObject* Position) {
  // Without a Position the player stays where it is, but the character switch and the path
  // activation below still happen.
  if (Position) {
    engine::Log::Info("got");
    PlacePlayer(Position->transform());
  }
  // Uses the index read in Start, not the last one switched to: with 2 saved, CharacterChange(5)
  // followed by RevertToHuman goes back to 2.
  CharacterChange(currretHumanIndex);
  if (GameProgressManager* progress = GameProgressManager::Instance()) progress->PathActive(true);
}

void InstanceManager::CarTrigger(bool state) {
  if (GameManager* gm = GameManager::Instance()) engine::SetActive(gm->Trigger, state);
}

void InstanceManager::DriveCar(int index) {
  if (GameManager* gm = GameManager::Instance()) gm->DriveCar(index);
}

void InstanceManager::ChangeToDriveMode(bool isDrive) {
  if (GameManager* gm = GameManager::Instance()) gm->ChangeToDriveMode(isDrive);
}

void InstanceManager::UnChild() {
  if (GameManager* gm = GameManager::Instance()) gm->UnChild();
}

// Leaves currretHumanIndex alone, which is what lets RevertToHuman find the way back.
void InstanceManager::CharacterChange(int index) {
  if (GameManager* gm = GameManager::Instance()) gm->SwitchToOtherPlayerWithIndex(index);
}

void InstanceManager::ActivateRidingAnimal(int index) {
  if (GameManager* gm = GameManager::Instance()) gm->SwitchToRidingAnimalWithIndex(index);
}

void InstanceManager::CharaterChangeDino(int index) {
  if (GameManager* gm = GameManager::Instance()) gm->SwitchToDinoWithIndex(index);
}

void InstanceManager::CameraBlend(bool state) {
  if (CameraManager* cameras = CameraManager::Instance()) cameras->CameraBlendModeEaseInOut(state);
}

void InstanceManager::MainCamState(bool state) {
  if (CameraManager* cameras = CameraManager::Instance()) cameras->SetMainCameraActive(state);
}

void InstanceManager::ControlsState(bool state) {
  // The state goes to Focus unchanged; true is also what the dialogue manager passes when a
  // conversation opens.
  if (UIManager* ui = UIManager::Instance()) ui->Focus(state);
}

void InstanceManager::AI_FollowPlayer(engine::FollowerAgent& AI) {
  // The agent receives a pointer to the player's own transform. Without a player it keeps the
  // target it had.
  if (Player) AI.SetTarget(&Player->transform());
}

void InstanceManager::AssignPlayerReference(engine::FollowerAgent& AI) {
  if (Player) AI.Player = &Player->transform();
}

// Turns the player in a single call, unlike HumanoidBehavior::LookAt, which turns a little each
// time.
void InstanceManager::PlayerLookAt(const engine::Transform& target) {
  if (!Player) return;
  engine::Transform& player = Player->transform();
  engine::Vector3 to = target.Position() - player.Position();
  // Only the horizontal direction counts: a target 3 along x and 2 higher gives (3, 0, 0), so the
  // player does not tilt.
  to.y = 0;
  if (engine::SqrMagnitude(to) > 0) player.SetRotation(engine::LookRotation(to));
}

void InstanceManager::PlayerKinematicState(bool state) {
  // Player_RB stays empty when there was no player at Start or the player has no rigid body of its
  // own.
  if (Player_RB) Player_RB->SetIsKinematic(state);
}

void InstanceManager::ChangePlayerTag(const std::string& newtag) {
  if (Player) Player->SetTag(newtag);
}

}  // namespace game
