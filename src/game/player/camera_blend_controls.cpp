/*
 * Passes settings held by these components to the camera rig: the update timing through
 * CameraManager, the blend straight to a director on the same object.
 */
#include "game/player/camera_blend_controls.h"

#include "engine/camera/camera_director.h"
#include "game/player/camera_manager.h"

namespace game {

void CameraUpdateChanger::ChangeCameraUpdateMode() {
  if (CameraManager* cameras = CameraManager::Instance())
    cameras->ChangeCameraUpdateMode(m_UpdateMethod);
}

void MainCameraBlendController::setCamera() {
  auto* director = GetComponent<engine::CameraDirector>();
  if (!director) return;
  director->SetEnabled(false);
  director->defaultBlend = Blend;
  director->SetEnabled(true);
}

}  // namespace game
