/*
 * Builds, reads back and blends rotations, converting between the callers' degrees and GLM's
 * radians. A forward, axis or from/to direction too short to normalize yields the identity. Slerp
 * and RotateTowards both end in SlerpUnclamped, which renormalizes its result.
 */
#include "engine/math/rotation.h"

#include <algorithm>
#include <cmath>

#include "engine/math/scalar.h"

namespace engine {

Quaternion Euler(float x, float y, float z) {
  Quaternion qx = glm::angleAxis(glm::radians(x), Vectors::right);
  Quaternion qy = glm::angleAxis(glm::radians(y), Vectors::up);
  Quaternion qz = glm::angleAxis(glm::radians(z), Vectors::forward);
  return qy * qx * qz;
}

Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

// Reads back R = Ry * Rx * Rz; glm matrices are indexed [column][row].
Vector3 EulerAngles(Quaternion q) {
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // Row 1, column 2 of the matrix, which is -sin(x) for this rotation order.
  float m12 = m[2][1];
  float x, y, z;
  if (std::fabs(m12) < 0.99999f) {
    x = std::asin(Clamp(-m12, -1.0f, 1.0f));
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down: Y and Z turn about the same axis.
    x = m12 < 0 ? kPi / 2 : -kPi / 2;
    // With Z fixed at 0 the first column is (cos y, 0, -sin y), so Y takes the whole shared turn.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  return {WrapAngle360(glm::degrees(x)), WrapAngle360(glm::degrees(y)),
          WrapAngle360(glm::degrees(z))};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
  Vector3 n = Normalized(axis);
  if (n == Vectors::zero) return Rotations::identity;
  return glm::angleAxis(glm::radians(degrees), n);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
  Vector3 z = Normalized(forward);
  if (z == Vectors::zero) return Rotations::identity;
  Vector3 x = glm::cross(up, z);
  if (SqrMagnitude(x) < 1e-10f) {
    // Forward along up: any right-hand axis will do; keep it stable.
    x = glm::cross(std::fabs(z.y) < 0.9f ? Vectors::up : Vectors::forward, z);
  }
  x = Normalized(x);
  Vector3 y = glm::cross(z, x);
  glm::mat3 basis(x, y, z);
  return glm::normalize(glm::quat_cast(basis));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
  Vector3 a = Normalized(from), b = Normalized(to);
  if (a == Vectors::zero || b == Vectors::zero) return Rotations::identity;
  float d = glm::dot(a, b);
  // Opposite directions have no usable cross product, so take a half turn about some axis
  // perpendicular to `a`.
  if (d < -0.999999f) {
    Vector3 axis = glm::cross(Vectors::right, a);
    if (SqrMagnitude(axis) < 1e-6f) axis = glm::cross(Vectors::up, a);
    return glm::angleAxis(kPi, Normalized(axis));
  }
  Vector3 axis = glm::cross(a, b);
  // Normalizing (1 + cos, cross) halves the angle without trigonometry: a right angle gives w =
  // 0.707, the cosine of 45 degrees.
  return glm::normalize(Quaternion(1.0f + d, axis.x, axis.y, axis.z));
}

Quaternion Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Clamp01(t)); }

Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  return glm::normalize(glm::slerp(a, b, t));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  // 30 degrees of a 90 degree gap gives t = 1/3; the cap prevents overshoot.
  return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

Quaternion Inverse(Quaternion q) { return glm::inverse(q); }

float Angle(Quaternion a, Quaternion b) {
  // q and -q are the same rotation, hence the absolute value; the cap keeps acos in its domain.
  float d = std::min(std::fabs(glm::dot(a, b)), 1.0f);
  return d > 1.0f - 1e-6f ? 0.0f : glm::degrees(std::acos(d) * 2.0f);
}

Vector3 Rotate(Quaternion q, Vector3 v) { return q * v; }

}  // namespace engine
