/*
 * Runs the cut-away as coroutines built from GoLive, Release and GiveControlBack. FocusSequence
 * passes through all three, or stops before the release with EndManually, which leaves the rest to
 * ManualEnd. The default blend belongs to the shared rig, so it is set ahead of the camera switch
 * it has to shape.
 */
#include "game/player/camera_focus.h"

#include "engine/camera/virtual_camera.h"
#include "game/player/camera_manager.h"
#include "game/player/player_control.h"
#include "game/scripting/ui_manager.h"

namespace game {

static void SetDefaultBlend(const engine::CameraBlend& blend) {
  if (CameraManager* cameras = CameraManager::Instance()) cameras->BlendModeChange(blend);
}

// UI focus and player control are set to opposite values in either direction; passing false turns
// control on, it does not leave it as it was.
static void SetFocusControls(bool focus) {
  if (UIManager* ui = UIManager::Instance()) ui->Focus(focus);
  SetPlayerControl(!focus);
}

void CameraFocus::Start() {
  if (VirtualCameraFocus) VirtualCameraFocus->gameObject().SetActive(false);
}

void CameraFocus::Focus() { StartRoutine(FocusSequence()); }

void CameraFocus::FocusEnd() { StartRoutine(ManualEnd()); }

void CameraFocus::GoLive() {
  SetDefaultBlend(BlendModeStart);
  if (VirtualCameraFocus) {
    VirtualCameraFocus->gameObject().SetActive(true);
    VirtualCameraFocus->priority = Priority;
    engine::GameObject* playerObject = PlayerObject();
    engine::Transform* player = playerObject ? &playerObject->transform() : nullptr;
    if (FollowPlayer) VirtualCameraFocus->follow = player;
    if (LookAtPlayer) VirtualCameraFocus->lookAt = player;
  }
  SetFocusControls(OffControls);
}

void CameraFocus::Release() {
  if (!VirtualCameraFocus) return;
  VirtualCameraFocus->gameObject().SetActive(false);
  VirtualCameraFocus->priority = 0;
}

void CameraFocus::GiveControlBack() {
  On_VirtualCameraFocus_End.Invoke();
  // With OnControls false this passes focus as true, so the player stays without control after the
  // shot.
  SetFocusControls(!OnControls);
}

// With the default times the focus camera is released about 5.1 seconds after Focus(): 5 of hold
// plus the 0.1 that follows setting the end blend. That blend is set before the EndManually exit,
// so a later FocusEnd() uses it too.
engine::Routine CameraFocus::FocusSequence() {
  co_await engine::WaitForSeconds{StartDelay};
  GoLive();
  co_await engine::WaitForSeconds{StartEventDelay};
  On_VirtualCameraFocus_Start.Invoke();
  co_await engine::WaitForSeconds{FocusTimer};
  SetDefaultBlend(BlendModeEnd);
  co_await engine::WaitForSeconds{0.1f};
  if (EndManually) co_return;
  Release();
  co_await engine::WaitForSeconds{EndEventDelay};
  GiveControlBack();
}

engine::Routine CameraFocus::ManualEnd() {
  Release();
  co_await engine::WaitForSeconds{EndEventDelay};
  GiveControlBack();
  // Turned back before the object may switch itself (and this routine) off.
  if (CameraManager* cameras = CameraManager::Instance()) cameras->CameraResetBack();
  gameObject().SetActive(!DisableAtEnd);
}

}  // namespace game
