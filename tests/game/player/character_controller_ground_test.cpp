// Ground check, jumps and ground speed: rays that partly miss, a jump that
// cannot be caught while rising and is caught again once falling, and walk /
// run speeds with and without root motion.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/math/scalar.h"
#include "game/player/controller_input_manager.h"
#include "game/player/player_fixture.h"

namespace {

using engine::Vector3;
using game::CharacterController;
using player_test::MoveDriver;

class CharacterGroundTest : public player_test::PlayerTest {};

TEST_F(CharacterGroundTest, PartialRayHitsAverageWithTheBodyHeight) {
  Floor({4, 1, 4});
  engine::GameObject& body = Create("Body");
  body.transform().SetPosition({0, 0.05f, 0});
  game::Grounder g;
  g.GroundCheckOffset = {{0, 0, 0}, {5, 0, 0}};  // the second is off the floor's edge
  RunFrames(1);
  float dt = engine::Time::DeltaTime();
  ASSERT_TRUE(g.Grounded(body.transform(), 0.2f, 0.1f, engine::LayerMask::Of(player_test::kGroundLayer), nullptr));
  float target = (0.05f + 0.0f + 0.05f) / 3;
  EXPECT_NEAR(body.transform().Position().y, engine::Damp(0.05f, target, 15, dt), 1e-5f);
}

TEST_F(CharacterGroundTest, NoHitChangesNothing) {
  Floor();
  engine::GameObject& body = Create("Body");
  body.transform().SetPosition({0, 1, 0});  // rays reach down to 0.9 only
  RunFrames(1);
  game::Grounder g;
  g.GroundCheckOffset = {{0, 0, 0}, {0.2f, 0, 0}};
  EXPECT_FALSE(g.Grounded(body.transform(), 0.2f, 0.1f, engine::LayerMask::Of(player_test::kGroundLayer), nullptr));
  EXPECT_FLOAT_EQ(body.transform().Position().y, 1);
}

TEST_F(CharacterGroundTest, SlopeTiltWhenHandlingRotation) {
  engine::GameObject& ramp = Floor({10, 1, 10});
  ramp.transform().SetRotation(engine::Euler(-20, 0, 0));  // rises toward +z
  engine::GameObject& body = Create("Body");
  body.transform().SetPosition({0, 0.1f, 0});
  RunFrames(1);
  game::Grounder g;
  g.HandleRotation = true;
  g.GroundCheckOffset = {{0, 0, 0}};
  for (int i = 0; i < 120; ++i)
    g.Grounded(body.transform(), 0.2f, 0.1f, engine::LayerMask::Of(player_test::kGroundLayer), nullptr);
  EXPECT_NEAR(engine::Angle(body.transform().Up(), ramp.transform().Up()), 0, 2.0f);
}

TEST_F(CharacterGroundTest, JumpIsNotCaughtWhileRisingAndIsCaughtFalling) {
  Floor();
  CharacterController& c = Keeper();
  auto* driver = c.gameObject().AddComponent<MoveDriver>();
  RunFrames(10);
  ASSERT_TRUE(c.IsGrounded());
  driver->jump = true;
  RunFrames(1);
  EXPECT_FALSE(c.IsGrounded());
  EXPECT_FLOAT_EQ(c.Body()->Velocity().y, c.m_JumpPower);
  EXPECT_FLOAT_EQ(c.GroundCheckDistance(), 0);

  RunFrames(1);
  EXPECT_FLOAT_EQ(c.GroundCheckDistance(), 0.01f) << "rising: the rays stay short";
  EXPECT_FLOAT_EQ(c.GroundCheckDistanceOffset(), 0.01f);
  float peak = 0;
  bool sawFalling = false;
  bool landed = RunUntil(240, [&] {
    peak = std::max(peak, c.transform().Position().y);
    if (c.Body()->Velocity().y < 0 && !c.IsGrounded()) {
      sawFalling = true;
      EXPECT_FLOAT_EQ(c.GroundCheckDistance(), 0.2f);
    }
    return c.IsGrounded();
  });
  EXPECT_TRUE(landed);
  EXPECT_TRUE(sawFalling);
  // v^2 / (2 * 2g) with the doubled gravity of the air.
  EXPECT_NEAR(peak, 12.0f * 12.0f / (4 * 9.81f), 0.5f);
  EXPECT_NEAR(c.transform().Position().y, 0, 0.1f);
}

TEST_F(CharacterGroundTest, AirborneKeeperMovesAtAirSpeed) {
  Floor();
  CharacterController& c = Keeper();
  auto* driver = c.gameObject().AddComponent<MoveDriver>();
  RunFrames(5);
  driver->move = {0, 0, 1};
  driver->jump = true;
  RunFrames(3);
  EXPECT_FALSE(c.IsGrounded());
  EXPECT_NEAR(c.Body()->Velocity().z, c.m_AirMovementSpeed * 1, 1e-3f);
}

// Ground speed for the player's walk (0.6 input) and run (normalised) with
// the speed values and with root motion from the locomotion animator.
struct SpeedCase {
  bool rootMotion;
  bool run;
  float speed;
};

class GroundSpeedTest : public player_test::PlayerTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(GroundSpeedTest, InputGivesTheFormSpeed) {
  const SpeedCase k = GetParam();
  Floor({200, 1, 200});
  CharacterController& c = Keeper({0, 0, 0}, k.rootMotion);
  auto* inputManager = c.gameObject().AddComponent<game::ControllerInputManager>();
  RunFrames(2);
  if (!k.run) input.PressButton("Run");  // run mode is on at start
  input.SetAxis("Vertical", 1);
  RunSeconds(2);  // damped parameters settle
  EXPECT_EQ(inputManager->RunMode(), k.run);
  float z0 = c.transform().Position().z;
  RunSeconds(1);
  EXPECT_NEAR(c.transform().Position().z - z0, k.speed, 0.05f * k.speed);
  EXPECT_NEAR(c.transform().Position().x, 0, 1e-3f);
  EXPECT_NEAR(c.transform().Position().y, 0, 0.02f) << "glued to the floor";
}

INSTANTIATE_TEST_SUITE_P(WalkAndRun, GroundSpeedTest,
                         ::testing::Values(SpeedCase{false, false, 2 * 0.6f}, SpeedCase{false, true, 5},
                                           SpeedCase{true, false, 2 * 0.6f}, SpeedCase{true, true, 5}));

}  // namespace
