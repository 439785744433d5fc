// What the controller tells the animator and the body's visuals: the "Run"
// parameter's two regimes, landing cross-fades, the lean of the model, the
// playback speed, the foot-grounding weight, and refusing a broken move.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/math/rotation.h"
#include "engine/math/scalar.h"
#include "game/player/foot_grounding_solver.h"
#include "game/player/player_fixture.h"

namespace {

using engine::Vector3;
using game::CharacterController;
using player_test::MoveDriver;

// Stands in for the foot solver by storing the weight it is given. The test never hands it to the
// controller, which finds it through the interface on the model's object. Starting at 0 means a
// later reading of 1 was written by the controller.
struct FakeFootGrounding : engine::Component, game::IFootGroundingSolver {
  float weight = 0;
  float GroundingWeight() const override { return weight; }
  void SetGroundingWeight(float w) override { weight = w; }
};

class CharacterAnimationTest : public player_test::PlayerTest {
 protected:
  // The floor is far larger than in the other keeper tests because full-speed runs last for
  // seconds, and a keeper that left the edge would switch to its airborne behaviour.
  void SetUp() override { Floor({200, 1, 200}); }
};

TEST_F(CharacterAnimationTest, RunParameterRestsAtThreeUntilForwardPassesThreeQuarters) {
  struct Case {
    float forward;
    float run;
  };
  // The switch is strict: 0.75 itself still gives 3. Above it the parameter is the forward amount
  // times 100, so 0.8 gives 80 and 1 gives 100.
  for (Case k : {Case{0.6f, 3}, Case{0.75f, 3}, Case{0.8f, 80}, Case{1, 100}}) {
    CharacterController& c = Keeper();
    c.gameObject().AddComponent<MoveDriver>()->move = {0, 0, k.forward};
    // The animator parameters are damped toward their targets, so they need time to settle before
    // a tolerance of 0.5 on a value of 100 is fair.
    RunSeconds(6);
    EXPECT_NEAR(c.BodyAnimator()->GetFloat("Run"), k.run, 0.5f) << "forward " << k.forward;
    EXPECT_NEAR(c.BodyAnimator()->GetFloat("Walk"), k.forward, 1e-3f);
    world.Destroy(c.gameObject());
    RunFrames(1);
  }
}

TEST_F(CharacterAnimationTest, LandingCrossFadesByForwardAmount) {
  struct Case {
    Vector3 move;
    const char* state;
  };
  for (Case k : {Case{{0, 0, 1}, "RunLand"}, Case{{0, 0, 0}, "Land"}}) {
    CharacterController& c = Keeper();
    auto* driver = c.gameObject().AddComponent<MoveDriver>();
    driver->move = k.move;
    RunFrames(5);
    driver->jump = true;
    RunFrames(3);
    // During a cross-fade the target is still the next state and not yet the current one, so both
    // have to be checked here and in the landing loop.
    EXPECT_TRUE(c.BodyAnimator()->IsCurrentState("Jump") || c.BodyAnimator()->GetNextStateName() == "Jump");
    EXPECT_TRUE(c.BodyAnimator()->GetBool("Jumping"));
    bool seen = false;
    bool landed = RunUntil(300, [&] {
      engine::Animator* a = c.BodyAnimator();
      // Accumulated over frames, because the landing state and the grounded flag need not be
      // observed in the same frame.
      seen |= a->IsCurrentState(k.state) || a->GetNextStateName() == k.state;
      return c.IsGrounded() && seen;
    });
    ASSERT_TRUE(landed) << k.state;
    RunFrames(10);
    EXPECT_FALSE(c.BodyAnimator()->GetBool("Jumping")) << k.state;
    bool backToLocomotion = RunUntil(60, [&] { return c.BodyAnimator()->IsCurrentState("Locomotion"); });
    EXPECT_TRUE(backToLocomotion) << k.state;
    world.Destroy(c.gameObject());
    RunFrames(1);
  }
}

TEST_F(CharacterAnimationTest, LandingStateIsTheOneForTheMove) {
  CharacterController& c = Keeper();
  auto* driver = c.gameObject().AddComponent<MoveDriver>();
  driver->move = {0, 0, 1};
  RunFrames(5);
  driver->jump = true;
  // Waits for take-off first. Otherwise the loop below could stop at once, since a keeper still on
  // the ground in Locomotion meets its end condition.
  RunUntil(240, [&] { return !c.IsGrounded(); });
  bool sawRunLand = false, sawLand = false;
  RunUntil(300, [&] {
    sawRunLand |= c.BodyAnimator()->GetNextStateName() == "RunLand" || c.BodyAnimator()->IsCurrentState("RunLand");
    sawLand |= c.BodyAnimator()->GetNextStateName() == "Land" || c.BodyAnimator()->IsCurrentState("Land");
    return c.BodyAnimator()->IsCurrentState("Locomotion") && c.IsGrounded();
  });
  EXPECT_TRUE(sawRunLand);
  EXPECT_FALSE(sawLand);
}

TEST_F(CharacterAnimationTest, ModelLeansIntoARunAndPlaybackSpeedFollowsTheMultiplier) {
  CharacterController& c = Keeper();
  c.m_AnimSpeedMultiplier = 1.5f;
  auto* driver = c.gameObject().AddComponent<MoveDriver>();
  driver->move = {0, 0, 1};
  RunSeconds(1);
  Vector3 lean = c.m_Character->transform().LocalEulerAngles();
  // A run straight ahead has a local z of 1, so a lean angle of 10 gives a pitch of -10. The
  // transform can report that as 350, hence the wrap.
  EXPECT_NEAR(engine::WrapAngle(lean.x), -10, 0.1f) << "pitch -(lean angle x local z)";
  EXPECT_NEAR(engine::WrapAngle(lean.z), 0, 0.1f);
  // The multiplier applies while the keeper moves on the ground; once it stands still the playback
  // speed returns to 1.
  EXPECT_FLOAT_EQ(c.BodyAnimator()->speed, 1.5f);
  driver->move = {0, 0, 0};
  RunSeconds(1);
  EXPECT_FLOAT_EQ(c.BodyAnimator()->speed, 1);
  EXPECT_NEAR(engine::WrapAngle(c.m_Character->transform().LocalEulerAngles().x), 0, 0.1f);
}

TEST_F(CharacterAnimationTest, FootGroundingWeightFadesByTwoPerSecond) {
  CharacterController& c = Keeper();
  auto* feet = c.m_Character->gameObject().AddComponent<FakeFootGrounding>();
  auto* driver = c.gameObject().AddComponent<MoveDriver>();
  RunSeconds(1);
  EXPECT_FLOAT_EQ(feet->weight, 1);
  driver->jump = true;
  RunFrames(1);
  // One frame takes off 2/60, leaving about 0.967. At that rate 0.5 is reached after 15 frames, so
  // the 30 further frames would end near zero if there were no lower bound.
  EXPECT_NEAR(feet->weight, 1 - 2.0f / 60, 1e-5f);
  RunFrames(30);
  EXPECT_FLOAT_EQ(feet->weight, 0.5f) << "never below a half in the air";
}

TEST_F(CharacterAnimationTest, NonFiniteMoveIsRefused) {
  engine::LogCapture log;
  CharacterController& c = Keeper();
  // One bad component is enough to drop the whole move: the z of 1 is valid, yet the forward
  // amount stays 0. The rotation is checked as well, because a NaN written there would carry into
  // every later turn.
  c.gameObject().AddComponent<MoveDriver>()->move = {NAN, 0, 1};
  RunFrames(3);
  EXPECT_TRUE(log.Contains("move is not finite"));
  engine::Quaternion q = c.transform().Rotation();
  EXPECT_TRUE(std::isfinite(q.w) && std::isfinite(q.y));
  EXPECT_FLOAT_EQ(c.ForwardAmount(), 0);
}

}  // namespace
