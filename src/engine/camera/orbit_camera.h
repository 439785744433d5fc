// OrbitCamera: a virtual camera that circles its follow target. The horizontal
// axis is the heading in degrees (wrapping), the vertical axis 0..1 moves from
// the bottom orbit through the middle to the top one. Each axis moves by its
// input value (fed by code each step, or read from the named input axis when
// the name is set) times its speed. A solid between the target and the orbit
// pulls the shot in front of it, so a fence or a pole never fills the view.
#pragma once

#include <string>

#include "engine/camera/virtual_camera.h"
#include "engine/physics/physics.h"

namespace engine {

struct CameraAxis {
  float value = 0;
  float inputValue = 0;
  std::string inputAxisName;
  float minValue = -180;
  float maxValue = 180;
  bool wrap = true;
  float maxSpeed = 300;  // units per second at full input
  bool invertInput = false;

  // One step: reads the named axis if any, then moves and wraps or clamps.
  void Update(float dt);
};

struct CameraOrbit {
  float height = 2.5f;
  float radius = 3;
};

class OrbitCamera : public VirtualCamera {
 public:
  OrbitCamera();

  CameraAxis horizontalAxis;
  CameraAxis verticalAxis;
  CameraOrbit topOrbit{4.5f, 1.75f};
  CameraOrbit middleOrbit{2.5f, 3};
  CameraOrbit bottomOrbit{0.4f, 1.3f};
  bool avoidObstacles = true;
  LayerMask obstacles = Physics::DefaultRaycastLayers;  // triggers never count
  float obstaclePadding = 0.3f;                          // metres kept in front of a solid

  void UpdateState(float dt) override;
  // Height and radius for a vertical value.
  CameraOrbit OrbitAt(float vertical) const;
  // Where the shot may stand on its way from `from` to `wanted`.
  Vector3 ClearOf(Vector3 from, Vector3 wanted) const;

 protected:
  Vector3 BodyPosition() const override;
};

}  // namespace engine
