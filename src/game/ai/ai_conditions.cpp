/*
 * Tests the distance to the player against radii, and for sight also an angle and a ray. The tests
 * also drive the animator, so evaluating a condition has visible effects even when it returns
 * false. With no player the distance is infinite, which fails every radius test.
 */
#include "game/ai/ai_conditions.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/ai/ai_controller.h"

namespace game {

using engine::Vector3;

bool LookForPlayerCondition::Condition(AIController& c) {
  if (!c.Player) return false;  // waited for, not assumed
  const float d = c.DistanceToPlayer();
  if (d >= viewRadius) return false;
  const Vector3 eyes = c.Eyes ? c.Eyes->Position() : c.transform().Position();
  Vector3 toPlayer = c.Player->Position() - eyes;
  // A player practically at the eyes gives no usable direction, so a zero vector replaces the
  // normalization.
  Vector3 dir = engine::Magnitude(toPlayer) < 1e-5f ? Vector3(0, 0, 0) : engine::Normalized(toPlayer);
  // Height is dropped so that only the horizontal bearing counts for the cone; the ray below keeps
  // the full direction.
  Vector3 flatDir = engine::Normalized({dir.x, 0, dir.z});
  const float a = engine::Angle(flatDir, c.transform().Forward());
  // Half the width lies on each side of forward: a viewAngle of 90 accepts bearings below 45
  // degrees.
  if (a < viewAngle / 2) {
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(eyes, dir, hit, d, engine::Physics::DefaultRaycastLayers,
                                 engine::QueryTriggerInteraction::Collide) &&
        hit.collider && hit.collider->gameObject().CompareTag("PlayerDetectionBox")) {
      c.SetAnimatorBool(LookingAroundAnimationBoolName, false);
      c.CrossFadeUnlessIn(DetectAnimationState, 0.1f);
      engine::Log::Info("AIController '" + c.gameObject().Name() + "': detected the player ahead");
      return true;
    }
    // A player inside the cone but hidden ends the test here; hearing is tried only outside the
    // cone.
    return false;
  }
  // With the default radii, a player at distance 4 makes the creature look around without
  // detecting it, and one at distance 2 is detected.
  c.SetAnimatorBool(LookingAroundAnimationBoolName, d < hearFarRadius);
  if (d < hearCloseRadius) {
    c.CrossFadeUnlessIn(DetectFromBackAnimationState, 0.1f);
    c.SetAnimatorBool(LookingAroundAnimationBoolName, false);
    engine::Log::Info("AIController '" + c.gameObject().Name() + "': detected the player behind");
    return true;
  }
  return false;
}

bool ChaseCondition::Condition(AIController& c) {
  if (c.DistanceToPlayer() < ChaseRadius) return true;
  // Out of range, the lost-target animation starts before the caller acts on the false result.
  c.CrossFadeUnlessIn(TargetLostAnimationState, 0.1f);
  return false;
}

bool TargetCaughtCondition::Condition(AIController& c) { return c.DistanceToPlayer() < CaughtRadius; }

}  // namespace game
