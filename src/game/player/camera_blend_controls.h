// Two scene-event helpers of the camera rig: CameraUpdateChanger sets the
// director's update timing, MainCameraBlendController its default blend
// (restarting the director so the new blend is used from the next change).
#pragma once

#include "engine/camera/camera_state.h"
#include "engine/core/component.h"

namespace game {

class CameraUpdateChanger : public engine::Component {
 public:
  engine::CameraUpdateMethod m_UpdateMethod = engine::CameraUpdateMethod::SmartUpdate;

  void ChangeCameraUpdateMode();
};

class MainCameraBlendController : public engine::Component {
 public:
  engine::CameraBlend Blend{engine::CameraBlendStyle::HardIn, 0.5f, {}};

  void setCamera();
};

}  // namespace game
