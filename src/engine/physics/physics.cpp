/*
 * Implements the static physics API and the small accessors of the hit and collision records as a
 * thin layer over the current PhysicsWorld. No state lives here: each setting and query is handed
 * to PhysicsWorld::Current(). Query input first passes a finiteness check, and a refused query
 * logs an error and returns false or an empty list without reaching the world. Shorter forms such
 * as the Ray overload and CheckSphere call a fuller form, so they inherit its check instead of
 * repeating it.
 */
#include "engine/physics/physics.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"

namespace engine {

namespace {
// std::isfinite is false for NaN and for both infinities, so one bad component refuses the whole
// vector.
bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(Quaternion q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// The query boundary: nothing that is not a number goes further.
bool Accept(const char* query, bool ok) {
  if (!ok) Log::Error(std::string("Physics.") + query + ": input is not finite; nothing hit");
  return ok;
}

// maxDistance is tested only for NaN because infinity is its default and a legal value; the world
// cuts the ray to a finite length later. Zero and negative distances pass here too and end as a
// plain miss, without a logged error.
bool RayInputOk(const char* query, Vector3 origin, Vector3 direction, float maxDistance) {
  return Accept(query, Finite(origin) && Finite(direction) && !std::isnan(maxDistance));
}
}  // namespace

// A hit that was never filled has a null collider, so both accessors return null instead of
// dereferencing it.
Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->AttachedRigidbody() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }

// Unlike the RaycastHit accessors these return references and do not test the collider, so it must
// be set and alive when they are called.
GameObject& Collision::gameObject() const { return collider->gameObject(); }
Transform& Collision::transform() const { return collider->transform(); }

Vector3 Physics::Gravity() { return PhysicsWorld::Current().Gravity(); }

void Physics::SetGravity(Vector3 gravity) {
  // A refused value leaves the previous gravity in force.
  if (Accept("gravity", Finite(gravity))) PhysicsWorld::Current().SetGravity(gravity);
}

bool Physics::QueriesHitTriggers() { return PhysicsWorld::Current().QueriesHitTriggers(); }
void Physics::SetQueriesHitTriggers(bool hit) { PhysicsWorld::Current().SetQueriesHitTriggers(hit); }

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  PhysicsWorld::Current().IgnoreLayerCollision(a, b, ignore);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
  return PhysicsWorld::Current().GetIgnoreLayerCollision(a, b);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask layerMask,
                      QueryTriggerInteraction triggers) {
  if (!RayInputOk("Raycast", origin, direction, maxDistance)) return false;
  // The null stands for the hit record: this overload wants only the yes or no.
  return PhysicsWorld::Current().Raycast(origin, direction, nullptr, maxDistance, layerMask,
                                         triggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                      LayerMask layerMask, QueryTriggerInteraction triggers) {
  if (!RayInputOk("Raycast", origin, direction, maxDistance)) return false;
  // The world writes `hit` only when something was struck, so after a miss or a refused input it
  // still holds whatever the caller had in it.
  return PhysicsWorld::Current().Raycast(origin, direction, &hit, maxDistance, layerMask,
                                         triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask layerMask,
                      QueryTriggerInteraction triggers) {
  return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            LayerMask layerMask,
                                            QueryTriggerInteraction triggers) {
  if (!RayInputOk("RaycastAll", origin, direction, maxDistance)) return {};
  return PhysicsWorld::Current().RaycastAll(origin, direction, maxDistance, layerMask, triggers);
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                         float maxDistance, LayerMask layerMask,
                         QueryTriggerInteraction triggers) {
  // The || stops at the first failure, so a bad ray and a bad radius together log one error. A
  // finite radius of zero or less passes here, and the world answers it with a miss.
  if (!RayInputOk("SphereCast", origin, direction, maxDistance) ||
      !Accept("SphereCast", std::isfinite(radius)))
    return false;
  return PhysicsWorld::Current().SphereCast(origin, radius, direction, &hit, maxDistance,
                                            layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents,
                                           Quaternion orientation, LayerMask layerMask,
                                           QueryTriggerInteraction triggers) {
  if (!Accept("OverlapBox", Finite(center) && Finite(halfExtents) && Finite(orientation)))
    return {};
  return PhysicsWorld::Current().OverlapBox(center, halfExtents, orientation, layerMask,
                                            triggers);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, LayerMask layerMask,
                                              QueryTriggerInteraction triggers) {
  if (!Accept("OverlapSphere", Finite(center) && std::isfinite(radius))) return {};
  return PhysicsWorld::Current().OverlapSphere(center, radius, layerMask, triggers);
}

bool Physics::CheckSphere(Vector3 center, float radius, LayerMask layerMask,
                          QueryTriggerInteraction triggers) {
  // Builds the full overlap list just to see whether it is empty, so it costs as much as
  // OverlapSphere. Refused input gives an empty list and therefore reads as false.
  return !OverlapSphere(center, radius, layerMask, triggers).empty();
}

void Physics::SyncTransforms() { PhysicsWorld::Current().SyncTransforms(); }

}  // namespace engine
