// The keeper's Move on a real floor: zero moves, normalising, obstacles,
// heading differences, the hovering flag and a missing ground check.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/math/rotation.h"
#include "engine/math/scalar.h"
#include "game/player/camera_manager.h"
#include "game/player/player_fixture.h"

namespace {

using engine::Vector3;
using game::CharacterController;
using player_test::MoveDriver;

// Each test gets a keeper on a real floor with a MoveDriver passing its move to the controller,
// then reads the results after whole frames. Values set on the driver therefore take effect at the
// next frame, not at once.
class CharacterMoveTest : public player_test::PlayerTest {
 protected:
  void SetUp() override { Floor(); }
};

TEST_F(CharacterMoveTest, ZeroMoveStandsStillFacingAhead) {
  CharacterController& c = Keeper();
  c.gameObject().AddComponent<MoveDriver>();
  // Facing 30 degrees tells the keeper's own forward apart from world +z: with no input the move
  // direction must fall back to the former, which leaves nothing to turn toward.
  c.transform().SetRotation(engine::Euler(0, 30, 0));
  RunFrames(30);
  EXPECT_TRUE(c.IsGrounded());
  EXPECT_NEAR(engine::Distance(c.MoveDirection(), c.transform().Forward()), 0, 1e-5f);
  EXPECT_FLOAT_EQ(c.TurnAmount(), 0);
  EXPECT_FLOAT_EQ(c.ForwardAmount(), 0);
  EXPECT_NEAR(engine::Magnitude(Flat(c.Body()->Velocity())), 0, 1e-5f);
  EXPECT_FLOAT_EQ(c.BodyAnimator()->GetFloat("AngleDeltaRad"), 0);
  EXPECT_NEAR(c.transform().EulerAngles().y, 30, 1e-3f);
}

TEST_F(CharacterMoveTest, LongMovesAreNormalisedShortOnesKept) {
  struct Case {
    float length;
    float forward;
  };
  // Lengths above 1 are cut to 1 while shorter ones keep their size, so half-pressed sticks still
  // walk slowly. MoveDirection holds the raw vector, so the first case reads 3 there and 1 as
  // forward amount.
  for (Case k : {Case{3, 1}, Case{0.6f, 0.6f}, Case{1, 1}}) {
    CharacterController& c = Keeper();
    c.gameObject().AddComponent<MoveDriver>()->move = {0, 0, k.length};
    RunFrames(2);
    EXPECT_NEAR(c.ForwardAmount(), k.forward, 1e-5f) << "move of length " << k.length;
    EXPECT_NEAR(engine::Magnitude(c.MoveDirection()), k.length, 1e-5f) << "kept before normalising";
    world.Destroy(c.gameObject());
    RunFrames(1);
  }
}

TEST_F(CharacterMoveTest, ObstacleAheadStopsButStillTurns) {
  Wall({0, 1, 1}, {4, 2, 0.2f});
  CharacterController& c = Keeper();
  // The diagonal gives the wall check something to block and the turn something to do: forward
  // drops to 0, but the angle to the input stays at 45 degrees, or pi/4.
  c.gameObject().AddComponent<MoveDriver>()->move = {1, 0, 1};
  RunFrames(1);
  EXPECT_FALSE(c.CanMoveForward());
  EXPECT_FALSE(c.BodyAnimator()->GetBool("CanMove"));
  EXPECT_FLOAT_EQ(c.ForwardAmount(), 0);
  EXPECT_NEAR(c.TurnAmount(), engine::kPi / 4, 1e-4f);
  float heading = c.transform().EulerAngles().y;
  // With forward at 0 the stationary speed of 180 applies, so one frame turns about pi/4 x 180 /
  // 60 = 2.4 degrees, clear of the 0.5 asked for.
  EXPECT_GT(heading, 0.5f) << "turned toward the input";
  EXPECT_NEAR(c.transform().Position().z, 0, 1e-3f);
}

TEST_F(CharacterMoveTest, TurnSpeedFollowsForwardAmount) {
  // Degrees turned in one 1/60 s frame: turn amount (radians) x speed x dt.
  struct Case {
    Vector3 move;
    float degrees;
  };
  const float dt = 1.0f / 60;
  // Sideways input has no forward part, so the speed is 180 and the turn pi/2 x 180 / 60 = 4.71
  // degrees. The diagonal has forward 0.707, which raises the speed to about 307 and gives 4.02
  // degrees. Straight ahead there is no angle to turn.
  for (Case k : {Case{{1, 0, 0}, engine::kPi / 2 * 180 * dt},
                 Case{{1, 0, 1}, engine::kPi / 4 * engine::Lerp(180, 360, std::sqrt(0.5f)) * dt},
                 Case{{0, 0, 1}, 0}}) {
    CharacterController& c = Keeper();
    c.gameObject().AddComponent<MoveDriver>()->move = k.move;
    RunFrames(1);
    EXPECT_NEAR(engine::WrapAngle(c.transform().EulerAngles().y), k.degrees, 1e-3f)
        << k.move.x << "," << k.move.z;
    world.Destroy(c.gameObject());
    RunFrames(1);
  }
}

// The result lies above -180 and up to 180 inclusive. 190 becomes -170, and 170 to -170 is a short
// 20 across the seam. The two opposite cases use exact vectors, since rounding in dir() could tip
// them to the other side of the seam.
TEST_F(CharacterMoveTest, HeadingDifferenceWrapsIntoHalfOpenRange) {
  auto dir = [](float degrees) { return engine::Euler(0, degrees, 0) * engine::Vectors::forward; };
  struct Case {
    Vector3 facing, move;
    float expected;
  };
  for (Case k : {Case{dir(0), dir(190), -170}, Case{{0, 0, 1}, {0, 0, -1}, 180},
                 Case{{-1, 0, 0}, {1, 0, 0}, 180}, Case{dir(170), dir(-170), 20}, Case{dir(10), dir(0), -10}}) {
    EXPECT_NEAR(CharacterController::HeadingDifference(k.facing, k.move), k.expected, 1e-3f)
        << k.expected;
  }
}

TEST_F(CharacterMoveTest, InteractingIgnoresInputFromTheNextFrame) {
  CharacterController& c = Keeper();
  c.gameObject().AddComponent<MoveDriver>()->move = {0, 0, 1};
  RunFrames(2);
  // The flag is set between frames. The coming Move still acts on the value it read earlier and
  // picks up the new one as it finishes, so input is cut off a frame later.
  c.BodyAnimator()->SetBool("Interacting", true);
  RunFrames(1);
  EXPECT_NEAR(c.ForwardAmount(), 1, 1e-5f) << "read at the end of this frame's Move";
  RunFrames(1);
  EXPECT_FLOAT_EQ(c.ForwardAmount(), 0);
  EXPECT_TRUE(c.Interacting());
}

TEST_F(CharacterMoveTest, MissingGrounderLogsAndFreezesTheCharacter) {
  engine::LogCapture log;
  CharacterController& c = Keeper();
  // Without a ground check the controller must log and stay put, not run on with a stale result:
  // after 20 frames of full input both the forward amount and Walk are still 0.
  c.m_Grounder = nullptr;
  c.gameObject().AddComponent<MoveDriver>()->move = {0, 0, 1};
  RunFrames(20);
  EXPECT_TRUE(log.Contains("There is No Grounder Assign To this Object"));
  EXPECT_FLOAT_EQ(c.ForwardAmount(), 0);
  EXPECT_FLOAT_EQ(c.BodyAnimator()->GetFloat("Walk"), 0);
}

TEST_F(CharacterMoveTest, HoveringStateIsStoredAndSwapsCamerasWithMovement) {
  auto* rig = Create("CameraRig").AddComponent<game::CameraManager>();
  engine::GameObject& walking = Create("StateCamDefault");
  engine::GameObject& hovering = Create("HoveringStateCamera");
  rig->StateCamDefault = &walking;
  rig->HoveringStateCamera = &hovering;
  CharacterController& c = Keeper();
  auto* driver = c.gameObject().AddComponent<MoveDriver>();
  driver->move = {0, 0, 1};
  RunFrames(1);  // the scene start puts the rig into its walking state
  // Having both groups on is a state neither mode produces, so any swap by the controller would
  // show. Both surviving two frames of movement proves it leaves them alone outside hovering.
  walking.SetActive(true);
  hovering.SetActive(true);
  RunFrames(2);
  EXPECT_TRUE(walking.ActiveSelf() && hovering.ActiveSelf()) << "only while hovering";
  c.SetHoveringState(true);
  EXPECT_EQ(prefs.GetInt("Hovering"), 1);
  RunFrames(1);
  EXPECT_FALSE(walking.ActiveSelf());
  EXPECT_TRUE(hovering.ActiveSelf());
  // Standing still while hovering brings the walking group back. Two frames are checked so that a
  // swap that flips back and forth every frame would be caught.
  driver->move = {0, 0, 0};
  for (int frame = 0; frame < 2; ++frame) {
    RunFrames(1);
    EXPECT_TRUE(walking.ActiveSelf());
    EXPECT_FALSE(hovering.ActiveSelf());
  }
  c.SetHoveringState(false);
  EXPECT_EQ(prefs.GetInt("Hovering"), 0);
}

TEST_F(CharacterMoveTest, FormValuesAreApplied) {
  CharacterController& c = Keeper();
  // The first value does double duty as the walking speed and the lower end of the run range; the
  // second is the upper end. No frame runs, so the setters must apply at once.
  c.SetRunMovementSpeed_Diff_3(3, 8);
  c.SetTurningSpeed(90, 270);
  EXPECT_FLOAT_EQ(c.m_WalkMovementSpeed, 3);
  EXPECT_FLOAT_EQ(c.m_RunMovementSpeed.Min(), 3);
  EXPECT_FLOAT_EQ(c.m_RunMovementSpeed.Max(), 8);
  EXPECT_FLOAT_EQ(c.m_StationaryTurnSpeed, 90);
  EXPECT_FLOAT_EQ(c.m_MovingTurnSpeed, 270);
  auto other = OneRay();
  c.ChangeGrounder(other);
  EXPECT_EQ(c.m_Grounder, other);
}

}  // namespace
