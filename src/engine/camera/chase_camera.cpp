/*
 * Keeps an object behind its target by easing heading and height separately, reading the previous
 * values back from its own transform, so no other state is carried between frames.
 */
#include "engine/camera/chase_camera.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/scalar.h"

namespace engine {

namespace {

void Place(Transform& self, const Transform& target, float heading, float y, float distance) {
  Vector3 p = target.Position() - AngleAxis(heading, Vectors::up) * Vectors::forward * distance;
  p.y = y;
  self.SetPosition(p);
  self.LookAt(target.Position());
}

}  // namespace

void ChaseCamera::LateUpdate() {
  if (!target) return;
  Transform& self = transform();
  const float dt = Time::DeltaTime();
  const float wantedHeading = Heading(target->Forward());
  // At damping 3 and a 0.02 second step, 6% of the remaining angle is closed; the clamp stops a
  // long frame from overshooting.
  const float heading = LerpAngle(Heading(self.Forward()), wantedHeading, Clamp01(rotationDamping * dt));
  const float y = Lerp(self.Position().y, target->Position().y + height, Clamp01(heightDamping * dt));
  Place(self, *target, heading, y, distance);
}

void ChaseCamera::Snap() {
  if (!target) return;
  Place(transform(), *target, Heading(target->Forward()), target->Position().y + height, distance);
}

}  // namespace engine
