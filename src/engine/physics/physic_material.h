// PhysicMaterial: how a collider's surface rubs and bounces. Two touching
// surfaces combine by multiplying frictions (so a zero-friction side slides)
// and taking the larger bounciness.
#pragma once

namespace engine {

struct PhysicMaterial {
  float friction = 0.6f;
  float bounciness = 0.0f;
  friend bool operator==(const PhysicMaterial&, const PhysicMaterial&) = default;
};

}  // namespace engine
