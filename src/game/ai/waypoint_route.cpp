/*
 * Looks up how long a patrol waits at a stop and checks the route's scene data. The lookup applies
 * the same tests as the check, so a bad index, empty entry or unusable timer yields the default
 * wait.
 */
#include "game/ai/waypoint_route.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace game {

float WayPointGenerator::WaitAt(std::size_t index) const {
  if (index >= waypoints.size() || !waypoints[index]) return WaypointPatrolTimer::kDefaultWait;
  const auto* timer = waypoints[index]->gameObject().GetComponent<WaypointPatrolTimer>();
  if (!timer || !std::isfinite(timer->waitTimer) || timer->waitTimer < 0) return WaypointPatrolTimer::kDefaultWait;
  return timer->waitTimer;
}

bool WayPointGenerator::ValidateSceneData(engine::Scene& scene) const {
  const std::string who = "WayPointGenerator '" + gameObject().Name() + "' ";
  if (waypoints.empty()) {
    scene.ReportDataError(who + "has no waypoints");
    return false;
  }
  // A fault does not end the loop, so one pass reports each bad waypoint.
  bool sound = true;
  for (std::size_t i = 0; i < waypoints.size(); ++i) {
    if (!waypoints[i]) {
      scene.ReportDataError(who + "has no waypoint " + std::to_string(i));
      sound = false;
      continue;
    }
    const auto* timer = waypoints[i]->gameObject().GetComponent<WaypointPatrolTimer>();
    // A missing timer is no fault. NaN compares false with 0, hence the separate finite test.
    if (timer && (!std::isfinite(timer->waitTimer) || timer->waitTimer < 0)) {
      scene.ReportDataError(who + "waypoint " + std::to_string(i) + " has waitTimer " + std::to_string(timer->waitTimer));
      sound = false;
    }
  }
  return sound;
}

}  // namespace game
