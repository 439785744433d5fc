// ChaseCamera: the car kit's camera, following a target from behind at a
// distance and height, turning and rising with damping after each frame.
#pragma once

#include "engine/core/component.h"

namespace engine {

class Transform;

class ChaseCamera : public Component {
 public:
  Ref<Transform> target;
  float distance = 6.5f;
  float height = 1.8f;
  float heightDamping = 2;
  float rotationDamping = 3;

  void LateUpdate() override;
  // Places the camera at once, without damping.
  void Snap();
};

}  // namespace engine
