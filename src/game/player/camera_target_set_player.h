// CameraTargetSetPlayer: binds the virtual camera on its object to the
// player's visible model (follow and/or look-at) each time it is enabled,
// waiting frame by frame for the scene's GameManager if it comes later.
#pragma once

#include "engine/core/component.h"

namespace game {

class CameraTargetSetPlayer : public engine::Component {
 public:
  bool SetFollow = true;
  bool SetLookAt = true;

  void OnEnable() override;

 private:
  engine::Routine BindWhenReady();
};

}  // namespace game
