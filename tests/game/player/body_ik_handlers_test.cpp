// The game's IK switches: a pose pins only the effectors it has targets for
// and switches only the weights it is told to; the look-at turns on while the
// camera is beside or behind a standing player and fades over half a second.
#include "game/player/state_ik.h"

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/camera/camera.h"
#include "engine/ik/body_ik.h"
#include "engine/ik/look_at_ik.h"
#include "engine/physics/rigidbody.h"
#include "game/session/game_manager.h"
#include "game/scripting/transform_position_lerp.h"
#include "support/game_fixture.h"

namespace {

using engine::EffectorId;

// The manager is built by its member initialiser, so it already exists when SetUp and the test
// body run. Poses and handlers are never handed it; SetIk still records the active pose in its
// currentobject.
class BodyIKHandlers : public testing_support::GameTest {
 protected:
  game::GameManager& gameManager = *Create("GameManager").AddComponent<game::GameManager>();
};

TEST_F(BodyIKHandlers, APoseSwitchesOnlyThePositionWeightsOfItsTargets) {
  engine::GameObject& keeper = Create("Keeper");
  auto* solver = keeper.AddComponent<engine::BodyIK>();
  engine::GameObject& spot = Create("TrashBinSpot");
  auto* pose = spot.AddComponent<game::StateIK>();
  pose->Body = solver;
  pose->RightHand = &Create("Lid").transform();
  RunFrames(1);
  pose->SetIk(true);
  // Held as a reference on purpose: the checks after SetIk(false) must see the live effector
  // change from weight 1 to 0, not a snapshot taken while the pose was on.
  const engine::IKEffector& hand = solver->Effector(EffectorId::RightHand);
  EXPECT_EQ(hand.target.Get(), pose->RightHand.Get());
  EXPECT_EQ(hand.positionWeight, 1);
  EXPECT_EQ(hand.rotationWeight, 0);
  EXPECT_EQ(solver->Effector(EffectorId::LeftHand).positionWeight, 0) << "no target, not touched";
  EXPECT_EQ(gameManager.currentobject.Get(), pose);
  pose->SetIk(false);
  EXPECT_EQ(hand.positionWeight, 0);
  EXPECT_EQ(hand.target.Get(), pose->RightHand.Get()) << "the target stays assigned";
}

// Body stays unset here, so SetIk(true) has to work without a solver. The test never assigns
// m_lerp either; the pose picks up the carrier from its own object.
TEST_F(BodyIKHandlers, APoseWithoutTargetsOnlyForwardsToItsPropCarrier) {
  engine::GameObject& spot = Create("Bucket");
  auto* pose = spot.AddComponent<game::StateIK>();
  auto* carrier = spot.AddComponent<game::TransformPositionLerp>();
  RunFrames(1);
  pose->SetIk(true);
  EXPECT_EQ(pose->m_lerp.Get(), carrier);
  pose->Reset();
  EXPECT_EQ(spot.transform().Position(), pose->DefaultPos);
}

class LookAtHandler : public BodyIKHandlers {
 protected:
  void SetUp() override {
    keeper = &Create("Keeper");
    body = keeper->AddComponent<engine::Rigidbody>();
    // Nothing holds the keeper up in this fixture. With gravity on it would fall away from the
    // origin that PlaceCamera circles, and gain a speed the test did not give it.
    body->SetUseGravity(false);
    gameManager.Player = keeper->AddComponent<engine::Animator>();
    look = keeper->AddComponent<engine::LookAtIK>();
    handler = keeper->AddComponent<game::LookAtIKHandler>();
    camera = &Create("Camera");
    handler->camera = camera->AddComponent<engine::Camera>();
    RunFrames(1);
  }
  // Puts the camera on a circle of radius 3 around the origin at height 1.6, with 0 degrees
  // straight ahead on +z and 90 on +x. For 100 degrees that is x = 2.95, z = -0.52, just behind
  // the keeper's side.
  void PlaceCamera(float degreesFromForward) {
    const float r = degreesFromForward * 3.14159265f / 180;
    camera->transform().SetPosition({3 * std::sin(r), 1.6f, 3 * std::cos(r)});
  }

  engine::GameObject* keeper = nullptr;
  engine::GameObject* camera = nullptr;
  engine::Rigidbody* body = nullptr;
  engine::LookAtIK* look = nullptr;
  game::LookAtIKHandler* handler = nullptr;
};

TEST_F(LookAtHandler, TheCameraInFrontGivesNoLookAndBesideItFadesInWithinHalfASecond) {
  PlaceCamera(0);
  RunSeconds(0.5f);
  EXPECT_FALSE(handler->look);
  EXPECT_EQ(look->Weight(), 0);
  PlaceCamera(100);
  // The fade takes 30 frames, so 15 of them bring the weight to about 0.5, inside the 0.4 to 0.6
  // band, and the next 15 complete it to 1.
  RunFrames(15);
  EXPECT_TRUE(handler->look);
  EXPECT_GT(look->Weight(), 0.4f);
  EXPECT_LT(look->Weight(), 0.6f);
  RunFrames(15);
  EXPECT_FLOAT_EQ(look->Weight(), 1);
}

TEST_F(LookAtHandler, MovingFasterThanOneMetreASecondFadesTheLookOut) {
  PlaceCamera(180);
  RunSeconds(0.6f);
  // The look must be fully on first; otherwise a weight below 1 after the speed change would prove
  // nothing. Two frames of fading take off only a small part of it.
  ASSERT_FLOAT_EQ(look->Weight(), 1);
  body->SetVelocity({0, 0, 1.5f});
  RunFrames(2);
  EXPECT_FALSE(handler->look);
  EXPECT_LT(look->Weight(), 1);
}

}  // namespace
