/*
 * Moves the player to a marker and switches its input on or off. Each call looks up the game
 * manager's present player afresh, so a swapped player is picked up.
 */
#include "game/scripting/player_control.h"

#include "game/core/game_manager.h"
#include "game/player/camera_manager.h"
#include "game/player/controller_input_manager.h"

namespace game {

void PlacePlayer(const engine::Transform& marker) {
  GameManager* gm = GameManager::Instance();
  if (!gm || !gm->Player) return;
  gm->Player->transform().SetPositionAndRotation(marker.Position(), marker.Rotation());
  if (CameraManager* cameras = CameraManager::Instance()) cameras->CameraResetBack();
}

static ControllerInputManager* PlayerInput() {
  GameManager* gm = GameManager::Instance();
  if (!gm || !gm->Player) return nullptr;
  return gm->Player->GetComponent<ControllerInputManager>();
}

void SetPlayerControl(bool canControl) {
  if (ControllerInputManager* input = PlayerInput()) input->CanControl = canControl;
}

// A missing player or input component reads as true, so absence does not count as control taken
// away.
bool PlayerCanControl() {
  ControllerInputManager* input = PlayerInput();
  return !input || input->CanControl;
}

}  // namespace game
