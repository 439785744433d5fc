/*
 * Sums world and local vectors into one force and one torque per step, skipping zero sums and
 * objects without a Rigidbody.
 */
#include "engine/physics/constant_force.h"

#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"

namespace engine {

void ConstantForce::FixedUpdate() {
  auto* body = GetComponent<Rigidbody>();
  if (!body) return;
  Vector3 f = force + transform().TransformDirection(relativeForce);
  Vector3 t = torque + transform().TransformDirection(relativeTorque);
  if (f != Vectors::zero) body->AddForce(f);
  if (t != Vectors::zero) body->AddTorque(t);
}

}  // namespace engine
