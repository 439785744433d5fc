// The puzzle's tuning asset: the default speed and acceleration of a piece
// and the keyframes of the wobble a hit piece or obstacle plays.
#pragma once

#include <vector>

#include "engine/tween/ease.h"

namespace game::puzzle {

struct CollisionData {
  engine::Ease easeFunction = engine::Ease::Linear;
  float duration = 0.1f;  // seconds
  float offset = 0;       // degrees of tilt at the end of this keyframe
};

struct GameConfigurations {
  float maxSpeed = 12;
  float acceleration = 40;
  std::vector<CollisionData> collisionData{
      {engine::Ease::OutQuad, 0.08f, 12},
      {engine::Ease::InOutSine, 0.12f, -6},
      {engine::Ease::OutSine, 0.1f, 0},
  };
};

}  // namespace game::puzzle
