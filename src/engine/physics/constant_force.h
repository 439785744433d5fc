// ConstantForce: pushes the Rigidbody on its object every physics step with a
// world force and a force in the object's own frame (and the same for torque).
#pragma once

#include "engine/core/component.h"
#include "engine/math/vector.h"

namespace engine {

class ConstantForce final : public Component {
 public:
  Vector3 force{0, 0, 0};
  Vector3 relativeForce{0, 0, 0};
  Vector3 torque{0, 0, 0};
  Vector3 relativeTorque{0, 0, 0};

  void FixedUpdate() override;
};

}  // namespace engine
