// The animator controller of a walking character: a "Locomotion" state whose
// root speed follows "Walk" and "Run" as the CharacterController sets them,
// "Jump" (sets "Jumping"), "Land" / "RunLand" (clear it, then back to
// locomotion), the seated "Drive" and the short "PickUp" action. Root speeds are given as ground speeds and divided by the
// controller's root-motion factor (m_MoveSpeedMultiplier + SpeedChange).
#pragma once

#include <memory>

#include "engine/anim/animator_controller.h"

namespace game {

struct LocomotionSpeeds {
  float walk = 2;      // m/s at "Walk" = 1
  float run = 5;       // m/s at "Run" = 100
  float rootMotionFactor = 101;
  float jumpLength = 0.6f;
  float landLength = 0.3f;
};

std::shared_ptr<engine::AnimatorController> MakeLocomotionController(const LocomotionSpeeds& speeds = {});

}  // namespace game
