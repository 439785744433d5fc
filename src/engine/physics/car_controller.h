// CarController: the car kit, a drivable car on Bullet's raycast vehicle. It
// sits on an object with a Rigidbody (the chassis) and a collider; each wheel
// is a mount point, a radius and an optional visual that follows the ground.
// A car moves only while it has control and its motor runs; the driver's
// throttle, steering and brake come in through SetDriverInput each frame.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace engine {

class Transform;

struct CarWheel {
  Vector3 mount{0, 0, 0};  // in the chassis' space, where the suspension hangs
  float radius = 0.35f;
  bool steers = false;     // front wheels
  bool driven = true;
  Ref<Transform> visual;   // turned and moved with the wheel, if set
};

class CarController : public Component {
 public:
  CarController();
  ~CarController() override;

  std::vector<CarWheel> wheels;
  float suspensionRestLength = 0.3f;
  float suspensionStiffness = 30;
  float dampingRelaxation = 2.3f;
  float dampingCompression = 4.4f;
  float frictionSlip = 2.5f;
  float maxEngineForce = 1800;  // newtons at full throttle, shared by the driven wheels
  float maxBrakeForce = 60;
  float maxSteerDegrees = 32;

  void TakeControl() { controlled_ = true; }
  void ReleaseControl();
  bool AcceptsControl() const { return controlled_; }
  void SetMotor(bool on);
  bool MotorOn() const { return motor_; }
  // -1..1 each; values outside are clamped and non-finite ones refused.
  void SetDriverInput(float throttle, float steer, float brake);
  float ForwardSpeed() const;  // m/s along the chassis' forward

  bool ValidateSceneData(Scene& scene) const override;
  void OnDisable() override;
  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  struct Vehicle;
  bool EnsureVehicle();
  void DropVehicle();

  std::unique_ptr<Vehicle> vehicle_;
  bool controlled_ = false;
  bool motor_ = false;
  float throttle_ = 0, steer_ = 0, brake_ = 0;
};

}  // namespace engine
