// CameraFocus: a timed cut-away to a focus camera. Focus() waits, makes the
// focus camera live, fires the start event, holds the shot and releases it
// again before the end event; with EndManually the shot stays until FocusEnd(),
// which also turns the view back behind the player.
#pragma once

#include "engine/camera/camera_state.h"
#include "engine/core/component.h"
#include "engine/core/scene_event.h"

namespace engine {
class VirtualCamera;
}

namespace game {

class CameraFocus : public engine::Component {
 public:
  float FocusTimer = 5;
  int Priority = 11;
  engine::CameraBlend BlendModeStart{engine::CameraBlendStyle::EaseInOut, 2, {}};
  engine::CameraBlend BlendModeEnd{engine::CameraBlendStyle::EaseInOut, 2, {}};
  bool OffControls = true;
  bool OnControls = true;
  float StartDelay = 0;
  float StartEventDelay = 0;
  float EndEventDelay = 0;
  bool EndManually = false;
  engine::Ref<engine::VirtualCamera> VirtualCameraFocus;
  bool FollowPlayer = false;
  bool LookAtPlayer = false;
  bool DisableAtEnd = true;
  engine::SceneEvent<> On_VirtualCameraFocus_Start;
  engine::SceneEvent<> On_VirtualCameraFocus_End;

  void Start() override;

  void Focus();
  void FocusEnd();

 private:
  engine::Routine FocusSequence();
  engine::Routine ManualEnd();
  void GoLive();
  void Release();
  void GiveControlBack();
};

}  // namespace game
