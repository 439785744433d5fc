// Grounder: the ground check of a walking character (a data asset shared by
// many characters; it keeps no per-character state). Several rays cast down
// around the body decide whether it stands on ground, glue it to the averaged
// ground height and, optionally, tilt it to the ground's slope.
#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/physics/layer_mask.h"

namespace engine {
class Transform;
}

namespace game {

class CharacterController;

struct Grounder {
  bool HandleRotation = false;
  float PositionSpeed = 15;
  float RotationSpeed = 3;
  // Ray origins relative to the body, in its rotated frame.
  std::vector<engine::Vector3> GroundCheckOffset;
  bool Debuging = false;

  // Whether any ray hit ground; moves (and may tilt) `m_Transform` when one did.
  bool Grounded(engine::Transform& m_Transform, float m_GroundCheckDistance, float m_GroundCheckDistanceOffset,
                engine::LayerMask GroundMask, CharacterController* m_CharacterController) const;
};

}  // namespace game
