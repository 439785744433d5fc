/*
 * Builds the function that PointerTracker asks which object lies under a screen point. The point
 * becomes a ray, the ray's hits are tried in turn, and the first collider that takes a press names
 * the object; without a source, a ray or such a hit the answer is null.
 */
#include "engine/input/pointer_raycast.h"

#include "engine/core/game_object.h"
#include "engine/input/pointer_handler.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace {

// A trigger volume is invisible: it takes a press only if it asked for one.
bool TakesPress(const Collider& collider) {
  if (!collider.IsTrigger()) return true;
  for (Component* c : collider.gameObject().GetComponents<Component>())
    if (dynamic_cast<IPointerHandler*>(c)) return true;
  return false;
}

}  // namespace

PointerTracker::HitTest MakePointerRaycast(ScreenRaySource screenRay, LayerMask mask) {
  return [screenRay = std::move(screenRay), mask](Vector2 screen) -> GameObject* {
    std::optional<Ray> ray = screenRay ? screenRay(screen) : std::nullopt;
    if (!ray) return nullptr;
    // The first match wins, so this relies on hits listed from near to far.
    for (const RaycastHit& hit : Physics::RaycastAll(ray->origin, ray->direction, Physics::kInfinity, mask,
                                                     QueryTriggerInteraction::Collide)) {
      if (!TakesPress(*hit.collider)) continue;
      if (Rigidbody* body = hit.collider->AttachedRigidbody()) return &body->gameObject();
      return &hit.collider->gameObject();
    }
    return nullptr;
  };
}

}  // namespace engine
