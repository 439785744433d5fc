/*
 * Vector lengths, steps, projections and angles built on GLM. Comparisons use squared lengths
 * where they can, and inputs too short to divide by get a fixed result instead.
 */
#include "engine/math/vector.h"

#include <cmath>

#include "engine/math/scalar.h"

namespace engine {

namespace {
constexpr float kEpsilonNormalSqrt = 1e-15f;
}

float Magnitude(Vector3 v) { return std::sqrt(SqrMagnitude(v)); }
float SqrMagnitude(Vector3 v) { return glm::dot(v, v); }
float Distance(Vector3 a, Vector3 b) { return Magnitude(a - b); }

Vector3 Normalized(Vector3 v) {
  float m = Magnitude(v);
  return m > 1e-5f ? v / m : Vectors::zero;
}

Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
  Vector3 delta = target - current;
  float dist = Magnitude(delta);
  // A zero distance returns before the division below. A negative step skips the arrival test and
  // moves away from the target.
  if (dist == 0.0f || (maxDistanceDelta >= 0 && dist <= maxDistanceDelta)) return target;
  return current + delta / dist * maxDistanceDelta;
}

Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
  float sqr = SqrMagnitude(planeNormal);
  if (sqr < 1e-12f) return v;
  // Dividing by the squared length lets the normal have any length above the cutoff.
  return v - planeNormal * (glm::dot(v, planeNormal) / sqr);
}

Vector3 ClampMagnitude(Vector3 v, float maxLength) {
  float sqr = SqrMagnitude(v);
  if (sqr > maxLength * maxLength) return v / std::sqrt(sqr) * maxLength;
  return v;
}

float Angle(Vector3 from, Vector3 to) {
  float denominator = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
  if (denominator < kEpsilonNormalSqrt) return 0.0f;
  // Rounding can push the cosine just past 1, where acos would return NaN.
  float cosine = Clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
  return glm::degrees(std::acos(cosine));
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  float unsignedAngle = Angle(from, to);
  // With up as the axis, forward to right gives a positive cross product and so +90; right to
  // forward gives -90.
  float sign = glm::dot(axis, glm::cross(from, to)) < 0 ? -1.0f : 1.0f;
  return unsignedAngle * sign;
}

float Heading(Vector3 direction) {
  // Forward is 0, right is 90 and left is -90; the height is ignored.
  return WrapAngle(glm::degrees(std::atan2(direction.x, direction.z)));
}

Vector3 Damp(Vector3 source, Vector3 target, float speed, float dt) {
  return {Damp(source.x, target.x, speed, dt), Damp(source.y, target.y, speed, dt),
          Damp(source.z, target.z, speed, dt)};
}

}  // namespace engine
