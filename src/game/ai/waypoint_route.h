// A patrol route: WayPointGenerator lists the waypoints in order; a
// WaypointPatrolTimer on a waypoint says how long a patrol waits there
// (a waypoint without one waits kDefaultWait).
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene.h"

namespace game {

class WaypointPatrolTimer : public engine::Component {
 public:
  static constexpr float kDefaultWait = 1;
  float waitTimer = kDefaultWait;
};

class WayPointGenerator : public engine::Component {
 public:
  float GizmozRadius = 1;
  std::vector<engine::Ref<engine::Transform>> waypoints;

  // How long to wait at waypoint `index`.
  float WaitAt(std::size_t index) const;
  // An empty route, a missing waypoint or a negative or non-finite wait is a
  // scene-data fault.
  bool ValidateSceneData(engine::Scene& scene) const override;
};

}  // namespace game
