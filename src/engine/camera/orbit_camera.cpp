/*
 * Places a virtual camera on a ring around its follow target. UpdateState first moves both axes,
 * then runs the base update, which calls back into BodyPosition; that turns the axis values into a
 * point and lets ClearOf shorten the way to it.
 */
#include "engine/camera/orbit_camera.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/scalar.h"

namespace engine {

void CameraAxis::Update(float dt) {
  if (!inputAxisName.empty()) inputValue = Input::GetAxis(inputAxisName);
  value += inputValue * maxSpeed * dt * (invertInput ? -1.0f : 1.0f);
  const float span = maxValue - minValue;
  if (wrap && span > 0) {
    // For the range -180 to 180, a value of 190 becomes -180 + Repeat(370, 360), which is -170.
    if (value < minValue || value > maxValue) value = minValue + Repeat(value - minValue, span);
  } else {
    value = Clamp(value, minValue, maxValue);
  }
}

OrbitCamera::OrbitCamera() {
  horizontalAxis.inputAxisName = "Mouse X";
  verticalAxis.inputAxisName = "Mouse Y";
  verticalAxis.value = 0.5f;
  verticalAxis.minValue = 0;
  verticalAxis.maxValue = 1;
  verticalAxis.wrap = false;
  verticalAxis.maxSpeed = 2;
  verticalAxis.invertInput = true;
}

CameraOrbit OrbitCamera::OrbitAt(float vertical) const {
  const float v = Clamp01(vertical);
  const CameraOrbit& lo = v < 0.5f ? bottomOrbit : middleOrbit;
  const CameraOrbit& hi = v < 0.5f ? middleOrbit : topOrbit;
  // Each half of the range is stretched to 0..1: a vertical value of 0.75 gives t = 0.5 between
  // middle and top, so height 3.5 and radius 2.375 by default.
  const float t = v < 0.5f ? v * 2 : (v - 0.5f) * 2;
  return {Lerp(lo.height, hi.height, t), Lerp(lo.radius, hi.radius, t)};
}

Vector3 OrbitCamera::BodyPosition() const {
  const CameraOrbit orbit = OrbitAt(verticalAxis.value);
  const Vector3 target = follow->Position();
  return ClearOf(target, target + AngleAxis(horizontalAxis.value, Vectors::up) * Vector3{0, orbit.height, -orbit.radius});
}

Vector3 OrbitCamera::ClearOf(Vector3 from, Vector3 wanted) const {
  const Vector3 way = wanted - from;
  const float length = Magnitude(way);
  if (!avoidObstacles || length < 1e-4f) return wanted;
  const Vector3 direction = way / length;
  RaycastHit hit;
  // The ray runs on by the padding so that a solid just behind the wanted point also pulls the
  // shot in.
  if (!Physics::Raycast(from, direction, hit, length + obstaclePadding, obstacles,
                        QueryTriggerInteraction::Ignore))
    return wanted;
  // A hit at 2 with padding 0.3 leaves the shot at 1.7; the lower bound keeps a very near hit from
  // pushing it behind the target.
  return from + direction * std::max(0.0f, std::min(length, hit.distance - obstaclePadding));
}

void OrbitCamera::UpdateState(float dt) {
  horizontalAxis.Update(dt);
  verticalAxis.Update(dt);
  // An orbit with nothing else to aim at looks at what it circles.
  const bool borrowed = !lookAt && follow;
  if (borrowed) lookAt = follow;
  VirtualCamera::UpdateState(dt);
  // Cleared again so the next update still sees lookAt as unset and picks up a changed follow
  // target.
  if (borrowed) lookAt = nullptr;
}

}  // namespace engine
