// ImpulseSource: makes the view shake. GenerateImpulse(force) starts one shake
// of `duration` seconds along defaultVelocity scaled by force; shakes add up
// and fade out. Directors that listen add CameraImpulses::Offset to their pose.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/world_system.h"
#include "engine/math/vector.h"

namespace engine {

class ImpulseSource : public Component {
 public:
  Vector3 defaultVelocity{0, -1, 0};
  float amplitude = 0.25f;
  float frequency = 12;  // shakes per second
  float duration = 0.3f;

  void GenerateImpulse(float force = 1);
  void GenerateImpulse(Vector3 velocity);
};

class CameraImpulses : public WorldSystem {
 public:
  struct Impulse {
    Vector3 velocity;
    float amplitude;
    float frequency;
    float duration;
    double start;
  };
  void Add(const Impulse& impulse);
  // The summed shake at the current time; finished shakes are dropped.
  Vector3 Offset();
  std::size_t ActiveCount() const { return impulses_.size(); }

 private:
  std::vector<Impulse> impulses_;
};

}  // namespace engine
