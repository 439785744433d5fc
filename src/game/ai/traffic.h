// `waypoints`: a vehicle of the ambient traffic. It drives forward, turning
// toward its current waypoint, and stands still (logging the blocker) while
// something tagged "Collider" or "traffic" is within 5 m ahead; each
// trigger volume it enters moves it on to the next waypoint of its loop.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/math/vector.h"
#include "engine/physics/physics.h"

namespace game {

class waypoints : public engine::Component {
 public:
  static constexpr float kLookAhead = 5;
  float speed = 2;
  int waypoint = 0;
  std::vector<engine::Ref<engine::Transform>> target;
  std::vector<engine::Ref<engine::Transform>> wheelCollders;  // not read by the logic
  float brake = 0;                                              // not read by the logic
  engine::Quaternion rotation{1, 0, 0, 0};
  engine::Ref<engine::Transform> temp;
  engine::RaycastHit hit;
  engine::Vector3 fwd{0, 0, 1};

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  // An empty loop or a missing waypoint is a scene-data fault.
  bool ValidateSceneData(engine::Scene& scene) const override;
};

}  // namespace game
