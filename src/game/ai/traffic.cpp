/*
 * Tags the vehicle as traffic so that others of its kind stop for it, then each frame looks ahead
 * before steering: a blocked vehicle returns early and neither turns nor moves. Trigger entries
 * advance the same index that the frame update steers by, and both put an out-of-range index back
 * to 0 before using it.
 */
#include "game/ai/traffic.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/rotation.h"
#include "engine/physics/collider.h"

namespace game {

void waypoints::Start() { gameObject().SetTag("traffic"); }

void waypoints::Update() {
  fwd = transform().Forward();
  if (target.empty()) return;  // refused as scene data; stands still
  if (waypoint < 0 || waypoint >= static_cast<int>(target.size())) waypoint = 0;
  temp = target[static_cast<std::size_t>(waypoint)];
  engine::RaycastHit ahead;
  // The ray starts 0.3 above the vehicle's position. A hit on something with neither tag falls
  // through, and the vehicle drives on.
  if (engine::Physics::Raycast(transform().Position() + engine::Vector3(0, 0.3f, 0), fwd, ahead, kLookAhead) &&
      ahead.collider) {
    engine::GameObject& blocker = ahead.collider->gameObject();
    if (blocker.CompareTag("Collider") || blocker.CompareTag("traffic")) {
      hit = ahead;
      engine::Log::Info(blocker.Name());
      return;
    }
  }
  if (!temp) return;
  engine::Vector3 to = temp->Position() - transform().Position();
  // On top of the waypoint there is no direction to look along, so the heading is kept.
  if (engine::Magnitude(to) > 1e-4f) {
    rotation = engine::LookRotation(to);
    transform().SetRotation(engine::Slerp(transform().Rotation(), rotation, 2 * engine::Time::DeltaTime()));
  }
  // Movement follows the vehicle's own heading, so it curves toward the waypoint.
  transform().SetPosition(transform().Position() + transform().Forward() * (speed * engine::Time::DeltaTime()));
}

void waypoints::OnTriggerEnter(engine::Collider& /*other*/) {
  if (target.empty()) return;
  auto at = [&](int i) { return target[static_cast<std::size_t>(i)]; };
  if (waypoint < 0 || waypoint >= static_cast<int>(target.size())) waypoint = 0;
  if (at(waypoint)) at(waypoint)->gameObject().SetActive(false);
  // Wraps at the end: with three waypoints, 2 goes to 0.
  waypoint = (waypoint + 1) % static_cast<int>(target.size());
  if (at(waypoint)) at(waypoint)->gameObject().SetActive(true);
}

bool waypoints::ValidateSceneData(engine::Scene& scene) const {
  const std::string who = "waypoints '" + gameObject().Name() + "' ";
  if (target.empty()) {
    scene.ReportDataError(who + "has no target waypoints");
    return false;
  }
  for (std::size_t i = 0; i < target.size(); ++i)
    if (!target[i]) {
      scene.ReportDataError(who + "has no target " + std::to_string(i));
      return false;
    }
  return true;
}

}  // namespace game
