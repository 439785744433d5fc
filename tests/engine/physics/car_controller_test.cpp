// The car kit on a floor: it rests on its wheels, drives forward only while
// it has control and its motor runs, turns toward the steered side, brakes
// to a stop, and refuses a chassis without wheels or input that is no number.
#include "engine/physics/car_controller.h"

#include <limits>

#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "physics_scene.h"

namespace {

using engine::CarController;
using engine::Vector3;

// These tests build a car from a box, a body and a CarController with four wheels, then work it
// through its driver controls. A driving test lets the car settle for a second, takes control,
// switches the motor on and sends input, and the input stays in force while the simulation runs.
// Results are read from the chassis position, the forward speed and the wheel visuals. The test
// for a missing set of wheels builds its own object in a registered scene.
class CarTest : public physics_test::PhysicsTest {
 protected:
  CarController& MakeCar(Vector3 at) {
    engine::GameObject& car = Box("Car", at, {1.6f, 0.6f, 3.2f});
    car.AddComponent<engine::Rigidbody>()->SetMass(800);
    auto* kit = car.AddComponent<CarController>();
    // The loops go left to right and rear to front, so wheels[0] is the rear left one, and the two
    // at z = 1.2 steer.
    for (float x : {-0.8f, 0.8f})
      for (float z : {-1.2f, 1.2f}) {
        engine::CarWheel w;
        w.mount = {x, -0.2f, z};
        w.steers = z > 0;
        // The visual is not parented to the car, so its height in the tests comes from the
        // controller placing it.
        w.visual = &Create("Wheel").transform();
        kit->wheels.push_back(w);
      }
    return *kit;
  }
};

TEST_F(CarTest, RestsOnItsWheelsAndStaysPutWithoutADriver) {
  Floor();
  CarController& car = MakeCar({0, 1.0f, 0});
  Simulate(2);
  const Vector3 rest = car.transform().Position();
  // The chassis is 0.6 m high and would lie at y = 0.3 if it sat on the floor, so a height above
  // 0.5 means the wheels carry it.
  EXPECT_GT(rest.y, 0.5f) << "the suspension holds the chassis off the floor";
  EXPECT_LT(rest.y, 1.0f);
  car.SetDriverInput(1, 0, 0);  // no control, no motor: nothing happens
  Simulate(1);
  EXPECT_LT(engine::Distance(car.transform().Position(), rest), 0.05f);
  EXPECT_NEAR(car.wheels[0].visual->Position().y, 0.35f, 0.08f) << "wheels sit on the floor";
}

TEST_F(CarTest, DrivesForwardTurnsToTheSteeredSideAndBrakesToAStop) {
  Floor();
  CarController& car = MakeCar({0, 1.0f, 0});
  Simulate(1);
  car.TakeControl();
  car.SetMotor(true);
  car.SetDriverInput(1, 0, 0);
  Simulate(2);
  EXPECT_GT(car.transform().Position().z, 2.0f);
  EXPECT_GT(car.ForwardSpeed(), 2.0f);
  EXPECT_NEAR(car.transform().Position().x, 0, 0.3f);
  car.SetDriverInput(1, 1, 0);
  Simulate(1.5f);
  EXPECT_GT(car.transform().Position().x, 0.5f) << "steering right turns toward +x";
  car.SetDriverInput(0, 0, 1);
  Simulate(4);
  EXPECT_LT(std::abs(car.ForwardSpeed()), 0.3f);
}

TEST_F(CarTest, ReleasingControlStopsTheMotorFromPushing) {
  Floor();
  CarController& car = MakeCar({0, 1.0f, 0});
  Simulate(1);
  car.TakeControl();
  car.SetMotor(true);
  car.SetDriverInput(1, 0, 0);
  Simulate(1);
  // The throttle is still at 1 and no brake is applied, so the car slows down only because control
  // was released.
  car.ReleaseControl();
  Simulate(4);
  EXPECT_LT(std::abs(car.ForwardSpeed()), 0.3f);
  EXPECT_FALSE(car.AcceptsControl());
}

TEST_F(CarTest, AChassisWithoutWheelsIsRefusedAsSceneData) {
  world.Scenes().Register("Garage", [](engine::Scene& scene) {
    engine::GameObject& bare = scene.CreateGameObject("Bare");
    bare.AddComponent<engine::BoxCollider>();
    bare.AddComponent<engine::Rigidbody>();
    bare.AddComponent<CarController>();
  });
  engine::LogCapture log;
  world.Scenes().LoadScene("Garage");
  RunFrames(2);
  // The count is taken after two frames, so the complaint must come once and not with every frame.
  EXPECT_EQ(log.Count("CarController 'Bare' has no wheels"), 1);
}

TEST_F(CarTest, NonFiniteDriverInputIsRefused) {
  Floor();
  engine::LogCapture log;
  CarController& car = MakeCar({5, 1.0f, 0});
  car.SetDriverInput(std::numeric_limits<float>::quiet_NaN(), 0, 0);
  EXPECT_EQ(log.Count("not a number"), 1);
}

}  // namespace
