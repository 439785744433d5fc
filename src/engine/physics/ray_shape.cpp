/*
 * Intersects a ray with a box, ball or capsule by exact formulas, without Bullet. RayShape turns
 * the ray into the shape's own space, where the shape is centred on the origin, and passes it to
 * the solver for its kind. Distances carry over unchanged because the move only shifts and
 * rotates; the normal is turned back. The direction must have unit length, and a ray starting
 * inside a shape does not hit it.
 */
#include "engine/physics/ray_shape.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "engine/math/rotation.h"

namespace engine {

namespace {
constexpr float kParallel = 1e-12f;

// Narrows the ray to the stretch inside all three pairs of faces. From (-3, 0, 0) along +x with
// half extents of 1, x gives 2 to 4, so t is 2 and the normal (-1, 0, 0).
bool RayBox(Vector3 o, Vector3 d, Vector3 h, float& t, Vector3& n) {
  float tmin = -std::numeric_limits<float>::infinity();
  float tmax = std::numeric_limits<float>::infinity();
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to these faces cannot cross them, and dividing would blow up.
    if (std::abs(d[i]) < kParallel) {
      if (o[i] < -h[i] || o[i] > h[i]) return false;
      continue;
    }
    float t1 = (-h[i] - o[i]) / d[i], t2 = (h[i] - o[i]) / d[i];
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > tmin) {
      tmin = t1;
      n = Vector3(0);
      n[i] = d[i] > 0 ? -1.0f : 1.0f;
    }
    tmax = std::min(tmax, t2);
  }
  if (tmin > tmax || tmin < 0) return false;  // missed, behind, or starting inside
  t = tmin;
  return true;
}

// Ball of radius r at the origin.
bool RayBall(Vector3 o, Vector3 d, float r, float& t, Vector3& n) {
  float b = glm::dot(o, d), c = glm::dot(o, o) - r * r;
  if (c <= 0) return false;  // inside
  float disc = b * b - c;
  if (disc < 0) return false;
  // The nearer root. From (0, 0, -5) along +z with r = 1: b = -5, c = 24, disc = 1, so the hit is
  // at 4.
  float hitT = -b - std::sqrt(disc);
  if (hitT < 0) return false;
  t = hitT;
  n = (o + d * t) / r;
  return true;
}

// Treats the capsule as an open cylinder and two end balls, and keeps the earliest hit. The
// cylinder's flat ends lie inside the balls and need no test.
bool RayCapsule(Vector3 o, Vector3 d, float r, float halfSegment, int axis, float& t, Vector3& n) {
  Vector3 nearestOnAxis(0);
  nearestOnAxis[axis] = std::clamp(o[axis], -halfSegment, halfSegment);
  if (SqrMagnitude(o - nearestOnAxis) <= r * r) return false;  // inside
  bool found = false;
  auto consider = [&](float candidate, Vector3 normal) {
    if (!found || candidate < t) {
      t = candidate;
      n = normal;
      found = true;
    }
  };
  Vector3 op = o, dp = d;
  op[axis] = 0;
  dp[axis] = 0;
  float a = glm::dot(dp, dp);
  // Along the axis the side cannot be hit and a would be a zero divisor; the end balls still are
  // tested.
  if (a > kParallel) {
    float b = glm::dot(op, dp), c = glm::dot(op, op) - r * r;
    float disc = b * b - a * c;
    if (disc >= 0) {
      float side = (-b - std::sqrt(disc)) / a;
      float along = o[axis] + d[axis] * side;
      if (side >= 0 && std::abs(along) <= halfSegment) consider(side, (op + dp * side) / r);
    }
  }
  for (float end : {-halfSegment, halfSegment}) {
    Vector3 cap(0);
    cap[axis] = end;
    float capT;
    Vector3 capN;
    if (RayBall(o - cap, d, r, capT, capN)) consider(capT, capN);
  }
  return found;
}
}  // namespace

bool RayShape(const ColliderShape& s, Vector3 origin, Vector3 direction, float maxDistance,
              RayShapeHit& hit) {
  Quaternion toLocal = Inverse(s.rotation);
  Vector3 o = toLocal * (origin - s.position);
  Vector3 d = toLocal * direction;
  float t = 0;
  Vector3 n(0, 1, 0);
  bool found = false;
  switch (s.kind) {
    case ColliderShape::Box: found = RayBox(o, d, s.halfExtents, t, n); break;
    case ColliderShape::Sphere: found = RayBall(o, d, s.radius, t, n); break;
    case ColliderShape::Capsule: found = RayCapsule(o, d, s.radius, s.halfSegment, s.axis, t, n); break;
  }
  // A hit at exactly maxDistance counts; on a miss, hit is left untouched.
  if (!found || t > maxDistance) return false;
  hit.distance = t;
  hit.normal = s.rotation * n;
  return true;
}

}  // namespace engine
