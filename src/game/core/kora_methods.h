// KoraMethods: the small movement helpers the house framework shares: snap a
// transform onto another, frame-rate independent damping, turning about the
// vertical axis toward a point, the nearest of a list, and a two-way pick.
#pragma once

#include <vector>

#include "engine/core/transform.h"
#include "engine/math/vector.h"

namespace engine {
class Collider;
}

namespace game {

class KoraMethods {
 public:
  // `target` takes `AlighTo`'s world position and rotation.
  static void Align(engine::Transform& target, const engine::Transform& AlighTo);

  // source + (target - source) * clamp01(1 - e^(-speed * dt)).
  static float Damp(float source, float target, float speed, float dt);
  static engine::Vector3 Damp(engine::Vector3 source, engine::Vector3 target, float speed, float dt);

  // Turns `t` about the vertical axis only, to face `target`.
  static void LookAt(engine::Vector3 target, engine::Transform& t);
  static void LookAt(const engine::Transform& target, engine::Transform& t);
  // The same, approached with factor 1 - e^(-Smoothness * frame time).
  static void LookAt(engine::Vector3 target, engine::Transform& t, float Smoothness);
  static void LookAt(const engine::Transform& target, engine::Transform& t, float Smoothness);

  // The element nearest in straight-line distance; the first of equally near
  // ones; null for an empty list.
  static engine::Transform* GetClosestTranfrom(const std::vector<engine::Transform*>& list,
                                               engine::Vector3 from);
  static engine::Transform* GetClosestTranfrom(const std::vector<engine::Transform*>& list,
                                               const engine::Transform& from);
  static engine::Collider* GetClosestTranfrom(const std::vector<engine::Collider*>& list,
                                              engine::Vector3 from);
  static engine::Collider* GetClosestTranfrom(const std::vector<engine::Collider*>& list,
                                              const engine::Transform& from);

  template <class T>
  static T BoolCondition(bool Condition, T p, T n) {
    return Condition ? p : n;
  }

  // The vertical-only look rotation from `from` toward `target`.
  static engine::Quaternion FlatLookRotation(engine::Vector3 from, engine::Vector3 target);
};

}  // namespace game
