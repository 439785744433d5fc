#include "engine/input/pointer_raycast.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {

PointerTracker::HitTest MakePointerRaycast(ScreenRaySource screenRay, LayerMask mask) {
  return [screenRay = std::move(screenRay), mask](Vector2 screen) -> GameObject* {
    std::optional<Ray> ray = screenRay ? screenRay(screen) : std::nullopt;
    RaycastHit hit;
    if (!ray || !Physics::Raycast(*ray, hit, Physics::kInfinity, mask)) return nullptr;
    if (Rigidbody* body = hit.collider->AttachedRigidbody()) return &body->gameObject();
    return &hit.collider->gameObject();
  };
}

}  // namespace engine
