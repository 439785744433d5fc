/*
 * Drives a Bullet raycast vehicle from stored driver input. The setters only record state;
 * FixedUpdate first makes sure a vehicle exists for the current chassis body, then turns that
 * state into engine force, brake and steering for each wheel. LateUpdate afterwards copies the
 * wheel poses to their visuals. The vehicle is built on demand, rebuilt when the chassis body is a
 * different one, and dropped on disable or destruction.
 */
#include "engine/physics/car_controller.h"

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/physics_world_impl.h"
#include "engine/physics/rigidbody.h"

namespace engine {

using physics_detail::FromBt;
using physics_detail::ToBt;

namespace {

// Rays of the wheels see solid things other than the car itself: triggers
// and the chassis are passed through.
class WheelRaycaster final : public btVehicleRaycaster {
 public:
  WheelRaycaster(btDynamicsWorld& world, const btRigidBody& chassis) : world_(world), chassis_(chassis) {}

  void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
    struct Closest final : btCollisionWorld::ClosestRayResultCallback {
      Closest(const btVector3& a, const btVector3& b, const btCollisionObject& self)
          : ClosestRayResultCallback(a, b), self_(self) {}
      // Filters candidates before the exact ray test. The chassis has to be skipped because wheel
      // rays can start inside it, and triggers drop out because they have no contact response. The
      // base class still applies the group and mask set below.
      bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return object != &self_ && object->hasContactResponse() &&
               ClosestRayResultCallback::needsCollision(proxy);
      }
      const btCollisionObject& self_;
    } closest(from, to, chassis_);
    // Seen as a moving body would see them: ground, walls and other bodies.
    closest.m_collisionFilterGroup = physics_detail::kDynamic;
    closest.m_collisionFilterMask =
        physics_detail::kStatic | physics_detail::kDynamic | physics_detail::kKinematic;
    world_.rayTest(from, to, closest);
    // Null tells the vehicle that the wheel hangs in the air, and `result` stays untouched.
    if (!closest.hasHit()) return nullptr;
    result.m_hitPointInWorld = closest.m_hitPointWorld;
    result.m_hitNormalInWorld = closest.m_hitNormalWorld.normalized();
    // Fraction of the way from `from` to `to`, from which the vehicle works out the suspension
    // length.
    result.m_distFraction = closest.m_closestHitFraction;
    return const_cast<btCollisionObject*>(closest.m_collisionObject);
  }

 private:
  btDynamicsWorld& world_;
  const btRigidBody& chassis_;
};

bool Finite(float v) { return std::isfinite(v); }

}  // namespace

// Member order matters: `car` keeps a raw pointer to `raycaster`, and members are destroyed in
// reverse, so the car goes first.
struct CarController::Vehicle {
  PhysicsWorld* physics = nullptr;
  physics_detail::VehicleHook hook;
  btRaycastVehicle::btVehicleTuning tuning;
  std::unique_ptr<WheelRaycaster> raycaster;
  std::unique_ptr<btRaycastVehicle> car;
};

// Constructor and destructor are defined here because the unique_ptr member needs the complete
// Vehicle type.
CarController::CarController() = default;
CarController::~CarController() { DropVehicle(); }

// Checks both conditions without stopping at the first, so one pass reports every problem found.
bool CarController::ValidateSceneData(Scene& scene) const {
  bool sound = true;
  if (wheels.empty()) {
    scene.ReportDataError("CarController '" + gameObject().Name() + "' has no wheels");
    sound = false;
  }
  if (!gameObject().GetComponent<Rigidbody>()) {
    scene.ReportDataError("CarController '" + gameObject().Name() + "' has no Rigidbody for a chassis");
    sound = false;
  }
  return sound;
}

void CarController::OnDisable() { DropVehicle(); }

// The stored full brake is not what holds a released car, since FixedUpdate ignores driver input
// then. It applies once control is taken again with the motor on, until new input arrives.
void CarController::ReleaseControl() {
  controlled_ = false;
  throttle_ = steer_ = 0;
  brake_ = 1;
}

void CarController::SetMotor(bool on) { motor_ = on; }

void CarController::SetDriverInput(float throttle, float steer, float brake) {
  // All three values are taken or none. The test must come before the clamps, because std::clamp
  // lets NaN through.
  if (!Finite(throttle) || !Finite(steer) || !Finite(brake)) {
    Log::Error("car: '" + Name() + "' refused driver input that is not a number");
    return;
  }
  throttle_ = std::clamp(throttle, -1.0f, 1.0f);
  steer_ = std::clamp(steer, -1.0f, 1.0f);
  brake_ = std::clamp(brake, 0.0f, 1.0f);
}

// Converts Bullet's km/h, so 36 becomes 10 m/s. Reversing gives a negative value, and a car
// without a vehicle reports 0.
float CarController::ForwardSpeed() const {
  return vehicle_ && vehicle_->car ? vehicle_->car->getCurrentSpeedKmHour() / 3.6f : 0.0f;
}

// Returns true only when a vehicle is ready on the body now in the physics world. Without wheels,
// a Rigidbody or a simulated body it returns false and FixedUpdate skips the step.
bool CarController::EnsureVehicle() {
  if (wheels.empty()) return false;
  Rigidbody* body = GetComponent<Rigidbody>();
  if (!body) return false;
  PhysicsWorld& physics = gameObject().world().System<PhysicsWorld>();
  btRigidBody* chassis = physics.BodyInWorld(*body);
  if (!chassis) return false;
  // The existing vehicle is kept while the chassis pointer is the same. Changed tuning fields or
  // wheel mounts therefore take effect only at the next rebuild.
  if (vehicle_ && vehicle_->hook.chassis == chassis && vehicle_->car) return true;
  DropVehicle();
  vehicle_ = std::make_unique<Vehicle>();
  Vehicle& v = *vehicle_;
  v.physics = &physics;
  v.tuning.m_suspensionStiffness = suspensionStiffness;
  v.tuning.m_suspensionDamping = dampingRelaxation;
  v.tuning.m_suspensionCompression = dampingCompression;
  v.tuning.m_frictionSlip = frictionSlip;
  // Metres to centimetres with half as much again for travel: a rest length of 0.3 gives 45.
  v.tuning.m_maxSuspensionTravelCm = suspensionRestLength * 100 * 1.5f;
  btDynamicsWorld& world = *physics.Inside().world;
  v.raycaster = std::make_unique<WheelRaycaster>(world, *chassis);
  v.car = std::make_unique<btRaycastVehicle>(v.tuning, chassis, v.raycaster.get());
  // Keeps Bullet from putting a resting chassis to sleep, so that it still answers the throttle.
  chassis->setActivationState(DISABLE_DEACTIVATION);
  // Our axes: X right, Y up, Z forward.
  v.car->setCoordinateSystem(0, 1, 2);
  // Wheels are added in list order, so Bullet's wheel index is also the index into `wheels`; the
  // per-wheel loops rely on that. The suspension points down and the axle along -X.
  for (const CarWheel& w : wheels)
    v.car->addWheel(ToBt(w.mount), btVector3(0, -1, 0), btVector3(-1, 0, 0), suspensionRestLength,
                    w.radius, v.tuning, w.steers);
  v.hook.chassis = chassis;
  v.hook.action = v.car.get();
  // Registered last, once the hook carries both its chassis and its action.
  physics.Inside().AddVehicle(v.hook);
  return true;
}

// The hook holds a raw pointer to the car, so it is removed from the physics world before the car
// is freed. A repeated call does nothing.
void CarController::DropVehicle() {
  if (!vehicle_) return;
  if (vehicle_->hook.action) vehicle_->physics->Inside().RemoveVehicle(vehicle_->hook);
  vehicle_.reset();
}

void CarController::FixedUpdate() {
  if (!EnsureVehicle()) return;
  btRaycastVehicle& car = *vehicle_->car;
  const bool driving = controlled_ && motor_;
  int driven = 0;
  for (const CarWheel& w : wheels) driven += w.driven;
  // Full throttle at 1800 with four driven wheels gives 450 each. The `driven` test also avoids
  // dividing by zero.
  const float force = driving && driven > 0 ? throttle_ * maxEngineForce / static_cast<float>(driven) : 0.0f;
  // A car nobody drives holds still on its brakes.
  const float brake = driving ? brake_ * maxBrakeForce : maxBrakeForce * 0.2f;
  // Bullet takes radians: full lock at 32 degrees is about 0.56. Without a driver the wheels point
  // straight.
  const float steer = driving ? steer_ * maxSteerDegrees * 3.14159265f / 180 : 0.0f;
  for (int i = 0; i < car.getNumWheels(); ++i) {
    const CarWheel& w = wheels[static_cast<std::size_t>(i)];
    // Bullet keeps the last value set per wheel, so zero is written explicitly to the undriven
    // ones.
    car.applyEngineForce(w.driven ? force : 0.0f, i);
    car.setBrake(brake, i);
    if (w.steers) car.setSteeringValue(steer, i);
  }
}

void CarController::LateUpdate() {
  if (!vehicle_ || !vehicle_->car) return;
  btRaycastVehicle& car = *vehicle_->car;
  for (int i = 0; i < car.getNumWheels(); ++i) {
    const CarWheel& w = wheels[static_cast<std::size_t>(i)];
    if (!w.visual) continue;
    // Passing true takes the chassis pose from its motion state, if it has one, so the wheels
    // match the interpolated body rather than the last raw step.
    car.updateWheelTransform(i, true);
    const btTransform& pose = car.getWheelInfo(i).m_worldTransform;
    w.visual->SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
  }
}

}  // namespace engine
