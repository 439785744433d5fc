// The zoo car played through: getting in takes the keeper's body, collider
// and controls away and hands the move axes to the car; driving into any
// trigger volume ends the drive, and the seat's stop action (scene data)
// puts the keeper beside the car, no longer its child.
#include <gtest/gtest.h>

#include "engine/camera/chase_camera.h"
#include "engine/core/log.h"
#include "engine/input/car_driver.h"
#include "engine/physics/car_controller.h"
#include "game/player/align.h"
#include "game/player/camera_manager.h"
#include "game/player/controller_input_manager.h"
#include "game/scripting/action_trigger.h"
#include "game/scripting/trigger_events.h"
#include "player_fixture.h"

namespace {

using engine::Vector3;

// A keeper, a car with its seat and exit, and the cameras, tied together through GameManager. The
// pointers below are filled by SetUp and only refer to objects made through Create; the fixture
// deletes none of them.
class DriveModeTest : public player_test::PlayerTest {
 protected:
  void SetUp() override {
    Floor({80, 1, 80});
    keeper = &Keeper({3, 0.1f, 0});
    keeper->gameObject().SetTag("Player");
    keeper->gameObject().AddComponent<game::ControllerInputManager>();
    keeper->gameObject().AddComponent<game::Align>();
    gameManager.Player = keeper->GetComponent<engine::Animator>();
    cameras = Create("Cameras").AddComponent<game::CameraManager>();
    cameras->CarCamera = Create("CarCamera").AddComponent<engine::ChaseCamera>();
    car = MakeCar({0, 1, 0});
    exit = &Create("CarExit");
    exit->transform().SetPosition({2.2f, 0.1f, 0});
    // As the car's child the exit travels with it, so the keeper gets out where the car stopped
    // and not where it was parked.
    exit->transform().SetParent(&car->transform());
    auto* seat = car->gameObject().AddComponent<game::ActionTrigger>();
    // Getting out takes both listeners: this one clears the keeper's parent, the next one moves
    // it. The lambda reads the exit's position when the action stops, because by then the car has
    // moved.
    seat->OnActionStop.AddListener(keeper->GetComponent<game::Align>(), &game::Align::UnParent);
    seat->OnActionStop.AddListener([this] {
      gameManager.SetPlayerPosition(exit->transform().Position());
    });
    // The only entry, so index 0 is this car and any other index is out of range.
    gameManager.Cars.push_back({car, seat});
    // Half a second at 60 fps lets the car, created at y = 1, come down to the floor before a test
    // uses it.
    RunFrames(30);
  }
  engine::CarController* MakeCar(Vector3 at) {
    engine::GameObject& body = Create("ZooCar");
    body.SetTag("Car");
    body.transform().SetPosition(at);
    body.AddComponent<engine::BoxCollider>()->SetSize({1.6f, 0.6f, 3.2f});
    body.AddComponent<engine::Rigidbody>()->SetMass(800);
    auto* kit = body.AddComponent<engine::CarController>();
    body.AddComponent<engine::CarDriver>();
    // One wheel per corner at x = +-0.8 and z = +-1.2. The z > 0 flag is set for the front pair
    // only, the one after it for all four.
    for (float x : {-0.8f, 0.8f})
      for (float z : {-1.2f, 1.2f}) kit->wheels.push_back({{x, -0.2f, z}, 0.35f, z > 0, true, {}});
    return kit;
  }

  game::CharacterController* keeper = nullptr;
  game::CameraManager* cameras = nullptr;
  engine::CarController* car = nullptr;
  engine::GameObject* exit = nullptr;
};

TEST_F(DriveModeTest, GettingInHandsTheControlsToTheCarAndATriggerAheadEndsTheDrive) {
  engine::GameObject& gate = Create("ParkingGate");
  gate.transform().SetPosition({0, 1, 14});
  auto* volume = gate.AddComponent<engine::BoxCollider>();
  volume->SetSize({8, 3, 1});
  volume->SetIsTrigger(true);
  // The volume's own tags name only NPC while the car is tagged Car, so the drive has to end
  // without a tag match.
  gate.AddComponent<game::TriggerEvents>()->TriggerTags = {"NPC"};

  // No frame runs between this call and the checks below, so the whole handover has to happen
  // inside DriveCar.
  gameManager.DriveCar(0);
  engine::GameObject& body = keeper->gameObject();
  EXPECT_TRUE(body.GetComponent<engine::Rigidbody>()->IsKinematic());
  EXPECT_FALSE(body.GetComponent<engine::CapsuleCollider>()->Enabled());
  EXPECT_FALSE(body.GetComponent<game::ControllerInputManager>()->Enabled());
  EXPECT_EQ(body.transform().Parent(), &car->transform());
  EXPECT_TRUE(car->AcceptsControl());
  EXPECT_TRUE(cameras->CarCamera->gameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(cameras->CarCamera->distance, 6.5f);
  EXPECT_FLOAT_EQ(cameras->CarCamera->height, 1.8f);

  input.SetAxis("Vertical", 1);
  // At most 600 frames, or 10 s. The gate's near face is at z = 14 - 0.5 = 13.5 and the car
  // reaches 1.6 ahead of its centre, so they touch with the car near z = 11.9, well past the 8
  // checked at the end.
  EXPECT_TRUE(RunUntil(600, [&] { return !car->AcceptsControl(); })) << "the car never reached the gate";
  input.SetAxis("Vertical", 0);
  EXPECT_EQ(body.transform().Parent(), nullptr) << "the keeper got out";
  EXPECT_FALSE(body.GetComponent<engine::Rigidbody>()->IsKinematic());
  EXPECT_TRUE(body.GetComponent<engine::CapsuleCollider>()->Enabled());
  EXPECT_LT(engine::Distance(body.transform().Position(), exit->transform().Position()), 0.5f);
  EXPECT_GT(car->transform().Position().z, 8) << "it was driven, not carried";
}

TEST_F(DriveModeTest, ACarOutOfRangeAndLeavingWithNoActionDoNotCrash) {
  engine::LogCapture log;
  gameManager.DriveCar(3);
  EXPECT_TRUE(log.Contains("no car 3"));
  EXPECT_FALSE(car->AcceptsControl());
  // With an empty Act there is no seat action to stop, so leaving drive mode has to cope without
  // one.
  gameManager.Act = {};
  gameManager.ChangeToDriveMode(false);
  EXPECT_FALSE(car->AcceptsControl());
}

}  // namespace
