/*
 * Tests, grows and transforms boxes kept as centre and half extents, working one axis at a time.
 */
#include "engine/math/bounds.h"

#include <cmath>

namespace engine {

bool Bounds::Contains(Vector3 p) const {
  const Vector3 d = glm::abs(p - center);
  return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
}

// Boxes meet when the distance between centres is at most the summed extents on every axis;
// touching faces count.
bool Bounds::Intersects(const Bounds& other) const {
  const Vector3 d = glm::abs(other.center - center);
  const Vector3 e = extents + other.extents;
  return d.x <= e.x && d.y <= e.y && d.z <= e.z;
}

// A default box is a point at the origin, so growing one keeps the origin inside.
void Bounds::Encapsulate(Vector3 p) {
  const Vector3 lo = glm::min(Min(), p);
  const Vector3 hi = glm::max(Max(), p);
  center = (lo + hi) * 0.5f;
  extents = (hi - lo) * 0.5f;
}

Bounds Bounds::Transformed(const Bounds& local, const Matrix4& m) {
  // Centre moves with the matrix; extents grow by the absolute linear part.
  Bounds b;
  b.center = Vector3(m * Vector4(local.center, 1));
  for (int row = 0; row < 3; ++row)
    b.extents[row] = std::abs(m[0][row]) * local.extents.x + std::abs(m[1][row]) * local.extents.y +
                     std::abs(m[2][row]) * local.extents.z;
  return b;
}

}  // namespace engine
