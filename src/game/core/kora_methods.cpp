/*
 * Stateless helpers for placing, easing and turning transforms and for picking the nearest one.
 * The turning overloads all reduce to a heading-only rotation, applied at once or blended in over
 * time, and the search overloads share one template that differs only in how a position is read.
 */
#include "game/core/kora_methods.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/math/rotation.h"
#include "engine/math/scalar.h"
#include "engine/physics/collider.h"

namespace game {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

void KoraMethods::Align(Transform& target, const Transform& AlighTo) {
  target.SetPositionAndRotation(AlighTo.Position(), AlighTo.Rotation());
}

float KoraMethods::Damp(float source, float target, float speed, float dt) {
  return engine::Damp(source, target, speed, dt);
}

Vector3 KoraMethods::Damp(Vector3 source, Vector3 target, float speed, float dt) {
  return engine::Damp(source, target, speed, dt);
}

// Keeps only the w and y parts of the full look rotation, which drops the tilt. What remains is
// shorter than one and must be scaled back to be a valid rotation: w 0.6 and y 0.3 have length
// 0.671 and become 0.894 and 0.447.
Quaternion KoraMethods::FlatLookRotation(Vector3 from, Vector3 target) {
  Quaternion q = engine::LookRotation(target - from);
  q.x = 0;
  q.z = 0;
  float length = std::sqrt(q.w * q.w + q.y * q.y);
  // Straight above or below leaves no heading to keep.
  if (length < 1e-6f) return engine::Rotations::identity;
  return Quaternion(q.w / length, 0, q.y / length, 0);
}

void KoraMethods::LookAt(Vector3 target, Transform& t) { t.SetRotation(FlatLookRotation(t.Position(), target)); }

void KoraMethods::LookAt(const Transform& target, Transform& t) { LookAt(target.Position(), t); }

void KoraMethods::LookAt(Vector3 target, Transform& t, float Smoothness) {
  // The exponential makes the turn depend on elapsed time, not frame count. Smoothness 5 over 0.02
  // s gives about 0.095, and two 0.01 s steps toward a fixed heading leave the same remainder.
  // Smoothness 0 gives no turn.
  float factor = 1.0f - std::exp(-Smoothness * engine::Time::DeltaTime());
  t.SetRotation(engine::Slerp(t.Rotation(), FlatLookRotation(t.Position(), target), factor));
}

void KoraMethods::LookAt(const Transform& target, Transform& t, float Smoothness) {
  LookAt(target.Position(), t, Smoothness);
}

namespace {

template <class T, class PositionOf>
T* Closest(const std::vector<T*>& list, Vector3 from, PositionOf position) {
  // A null best also marks that nothing has been measured yet, so the starting distance of 0 is
  // never compared.
  T* best = nullptr;
  float bestDistance = 0;
  for (T* item : list) {
    // Null entries are skipped, so a list holding nothing else returns null like an empty one.
    if (!item) continue;
    float d = engine::Distance(position(*item), from);
    // Only a strictly nearer element replaces the best.
    if (!best || d < bestDistance) {
      best = item;
      bestDistance = d;
    }
  }
  return best;
}

}  // namespace

Transform* KoraMethods::GetClosestTranfrom(const std::vector<Transform*>& list, Vector3 from) {
  return Closest(list, from, [](const Transform& t) { return t.Position(); });
}

Transform* KoraMethods::GetClosestTranfrom(const std::vector<Transform*>& list, const Transform& from) {
  return GetClosestTranfrom(list, from.Position());
}

engine::Collider* KoraMethods::GetClosestTranfrom(const std::vector<engine::Collider*>& list, Vector3 from) {
  // Distance is measured to the collider's transform position, not its surface, so a large
  // collider can lose to a small one whose origin is nearer.
  return Closest(list, from, [](const engine::Collider& c) { return c.transform().Position(); });
}

engine::Collider* KoraMethods::GetClosestTranfrom(const std::vector<engine::Collider*>& list,
                                                  const Transform& from) {
  return GetClosestTranfrom(list, from.Position());
}

}  // namespace game
