// Collision: what OnCollisionEnter receives when two solid colliders first
// touch. Each side gets its own view: `collider` and `rigidbody` are the other
// side's, contact normals point from the other side toward this one.
#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

struct ContactPoint {
  Vector3 point{0, 0, 0};
  Vector3 normal{0, 1, 0};
  float separation = 0;  // negative while the shapes overlap
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

struct Collision {
  Collider* collider = nullptr;    // the other collider
  Rigidbody* rigidbody = nullptr;  // its body, null for static geometry
  std::vector<ContactPoint> contacts;
  // The other side's velocity minus this side's, at first touch.
  Vector3 relativeVelocity{0, 0, 0};

  GameObject& gameObject() const;
  Transform& transform() const;
};

}  // namespace engine
