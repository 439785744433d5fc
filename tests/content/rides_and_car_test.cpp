// The ordinary zoo's elephant ride and zoo car played through their pads,
// buttons and trigger volumes: the keeper becomes the elephant, each ring
// reached shows the next, the end writes "ElephantRide"; the DRIVE button
// seats the keeper, the move axes drive the car into the parking volume and
// the keeper gets out beside it.
#include <gtest/gtest.h>

#include "content/ordinary_zoo_visit.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ik/body_ik.h"
#include "engine/input/input_system.h"
#include "engine/physics/car_controller.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/button.h"
#include "game/player/state_ik.h"
#include "game/session/game_manager.h"
#include "game/zoo/game_progress_manager.h"
#include "support/game_fixture.h"

namespace {

class RidesAndCarTest : public content_testing::OrdinaryZooVisit {
 protected:
  void SetUp() override {
    OrdinaryZooVisit::SetUp();
    if (HasFatalFailure()) return;
    gm = world.FindObjectOfType<game::GameManager>();
    RunSeconds(0.5f);
  }
  void StepOnto(const std::string& name) {
    engine::GameObject* target = world.Find(name);
    ASSERT_NE(target, nullptr) << name;
    keeper->transform().SetPosition(target->transform().Position());
    RunFrames(3);
  }
  void Press(const char* name) {
    engine::GameObject* found = world.Find(name);
    ASSERT_NE(found, nullptr) << name;
    EXPECT_TRUE(found->GetComponent<engine::Button>()->Click()) << name;
  }

  game::GameManager* gm = nullptr;
};

TEST_F(RidesAndCarTest, TheElephantRideRunsPointByPointAndItsEndOpensGateTwo) {
  engine::LogCapture log;
  StepOnto("RidingPad");
  ASSERT_NE(world.Find("RidingPanel"), nullptr) << "the pad opens the riding panel";
  Press("RideElephantButton");
  Press("StartRide");
  EXPECT_TRUE(log.Contains("Elephant Ride P0 ok"));
  EXPECT_NE(world.Find("RideElephant"), nullptr) << "the keeper is the elephant";
  EXPECT_EQ(world.Find("RidingPanel"), nullptr);
  for (int p = 0; p < 4; ++p) {
    StepOnto("RideElephantP" + std::to_string(p));
    if (p < 3) {
      EXPECT_TRUE(log.Contains("Elephant Ride P" + std::to_string(p + 1) + " ok")) << p;
    }
  }
  EXPECT_TRUE(log.Contains("ElephantRideEnd"));
  EXPECT_EQ(prefs.GetInt("ElephantRide"), 1);
  EXPECT_EQ(prefs.GetInt("RideElephant"), 1);
  EXPECT_EQ(world.Find("RideElephant"), nullptr) << "back to the keeper";
}

TEST_F(RidesAndCarTest, TheCarIsDrivenIntoItsParkingAndTheKeeperGetsOutBesideIt) {
  StepOnto("CarTrigger0");
  Press("DriveButton");
  engine::CarController* car = world.Find("ZooCar0")->GetComponent<engine::CarController>();
  ASSERT_TRUE(car->AcceptsControl());
  EXPECT_EQ(keeper->transform().Parent(), &car->transform());
  EXPECT_NE(world.Find("GetOutButton"), nullptr);
  auto& input = world.System<engine::InputSystem>();
  input.SetAxis("Vertical", 1);
  EXPECT_TRUE(RunUntil(900, [&] { return !car->AcceptsControl(); })) << "never reached the parking";
  input.SetAxis("Vertical", 0);
  EXPECT_EQ(keeper->transform().Parent(), nullptr);
  EXPECT_LT(engine::Distance(keeper->transform().Position(), car->transform().Position()), 3.5f);
  EXPECT_EQ(world.Find("GetOutButton"), nullptr);
  EXPECT_NE(world.Find("CarTrigger0"), nullptr) << "the door is open again";
}

}  // namespace

namespace {

// Turning the camera with Q and E (as a player at the keyboard does): in
// front of the keeper the head does not turn; turned beside the standing
// keeper, the look weight reaches 1 within half a second.
TEST_F(RidesAndCarTest, QAndETurnTheCameraAndTheKeeperLooksAtItWithinHalfASecond) {
  auto& input = world.System<engine::InputSystem>();
  game::LookAtIKHandler* look = keeper->GetComponentInChildren<game::LookAtIKHandler>();
  ASSERT_NE(look, nullptr);
  input.SetKey(engine::Key::Q, true);
  ASSERT_TRUE(RunUntil(240, [&] { return !look->look; })) << "the camera never came round in front";
  input.SetKey(engine::Key::Q, false);
  RunSeconds(0.6f);
  EXPECT_FLOAT_EQ(look->w, 0);
  input.SetKey(engine::Key::E, true);
  ASSERT_TRUE(RunUntil(240, [&] { return look->look; }));
  input.SetKey(engine::Key::E, false);
  RunSeconds(0.5f);
  EXPECT_TRUE(look->look);
  EXPECT_FLOAT_EQ(look->w, 1);
}

}  // namespace

namespace {

// While the cleaning shows the trash bin beside the keeper, the keeper's left
// hand holds its rim; when it hides the hand lets go.
TEST_F(RidesAndCarTest, TheKeepersLeftHandHoldsTheTrashBinWhileItShows) {
  engine::GameObject* bin = nullptr;
  for (game::StateIK* pose : world.FindObjectsOfType<game::StateIK>(true))
    if (pose->gameObject().Name() == "TrashBin" && !bin) bin = &pose->gameObject();
  ASSERT_NE(bin, nullptr);
  // As the cleaning does: the bin goes with the keeper, at its side, and shows.
  const engine::Vector3 local = bin->transform().LocalPosition();
  bin->transform().SetParent(&keeper->transform(), false);
  bin->transform().SetLocalPosition(local);
  bin->SetActive(true);
  RunFrames(2);
  engine::Transform* rim = bin->transform().Find("TrashBinRim");
  engine::BodyIK* body = keeper->GetComponentInChildren<engine::BodyIK>();
  ASSERT_NE(rim, nullptr);
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->Effector(engine::EffectorId::LeftHand).target.Get(), rim);
  EXPECT_EQ(body->Effector(engine::EffectorId::LeftHand).positionWeight, 1);
  engine::Transform* hand = engine::FindBone(body->transform(), "LeftHand");
  ASSERT_NE(hand, nullptr);
  EXPECT_LT(engine::Distance(hand->Position(), rim->Position()), 0.05f) << "the hand is on the rim";
  bin->SetActive(false);
  RunFrames(1);
  EXPECT_EQ(body->Effector(engine::EffectorId::LeftHand).positionWeight, 0);
}

}  // namespace
