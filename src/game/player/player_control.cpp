/*
 * Thin forwarding functions that look up the GameManager afresh on each call, so no pointer is
 * cached here and a missing manager turns a command into a no-op. The lookups chain from manager
 * to animator, to its object, to the input component, passing null along.
 */
#include "game/player/player_control.h"

#include "engine/anim/animator.h"
#include "game/session/game_manager.h"
#include "game/player/controller_input_manager.h"

namespace game {

engine::Animator* PlayerAnimator() {
  GameManager* gm = GameManager::Instance();
  // A manager whose Player is unset gives null too, just like no manager.
  return gm ? gm->Player.Get() : nullptr;
}

engine::GameObject* PlayerObject() {
  engine::Animator* body = PlayerAnimator();
  return body ? &body->gameObject() : nullptr;
}

void PlacePlayer(const engine::Transform& marker) {
  if (GameManager* gm = GameManager::Instance()) gm->SetPlayerPosition(marker);
}

static ControllerInputManager* PlayerInput() {
  engine::GameObject* player = PlayerObject();
  return player ? player->GetComponent<ControllerInputManager>() : nullptr;
}

void SetPlayerControl(bool canControl) {
  if (GameManager* gm = GameManager::Instance()) gm->SetControlls(canControl);
}

bool PlayerCanControl() {
  ControllerInputManager* input = PlayerInput();
  return !input || input->CanControl;
}

void SwitchKeeperToHuman() {
  if (GameManager* gm = GameManager::Instance()) gm->SwitchToOtherPlayer();
}

void SetKeeperOnHoverboard(bool on) {
  if (GameManager* gm = GameManager::Instance()) gm->ActivateHoverBoard(on);
}

}  // namespace game
