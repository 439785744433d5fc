// States and fades: requests take effect at the next step, a fade reports the
// source state until it completes, exit times move on, bad names are refused.
#include <gtest/gtest.h>

#include "engine/anim/animator_test_controller.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "support/world_fixture.h"

namespace {

using engine::Animator;

// Steps the animator by hand with chosen times, so that each fade or exit can be checked just
// before and just after it is due. Requests such as Play and CrossFade are queued and need a Step
// to take effect, whereas SetController works at once. The expected times come from the shared
// controller: Locomotion lasts 1 s and loops, Land lasts 0.4 s and leaves at its end.
class AnimatorStatesTest : public testing_support::WorldTest {
 protected:
  Animator& animator = *Create("Keeper").AddComponent<Animator>();
  void SetUp() override { animator.SetController(anim_test::MakeController()); }
};

TEST_F(AnimatorStatesTest, StartsInTheDefaultState) {
  EXPECT_TRUE(animator.IsCurrentState("Locomotion"));
  EXPECT_FALSE(animator.IsInTransition());
}

TEST_F(AnimatorStatesTest, CrossFadeInFixedTimeChangesStateWhenTheFadeEnds) {
  animator.CrossFadeInFixedTime("Jump", 0.1f);
  EXPECT_TRUE(animator.IsCurrentState("Locomotion")) << "requests apply at the next step";
  animator.Step(0.05f);
  EXPECT_TRUE(animator.IsInTransition());
  EXPECT_TRUE(animator.IsCurrentState("Locomotion"));
  EXPECT_EQ(animator.GetNextStateName(), "Jump");
  EXPECT_TRUE(animator.GetBool("Jumping")) << "entering Jump sets its bool";
  // 0.05 + 0.05 s uses up the 0.1 s fade, and the target becomes the current state in that same
  // step.
  animator.Step(0.05f);
  EXPECT_TRUE(animator.IsCurrentState("Jump"));
  EXPECT_FALSE(animator.IsInTransition());
}

TEST_F(AnimatorStatesTest, NormalizedCrossFadeUsesTheCurrentStateLength) {
  animator.CrossFade("Jump", 0.5f);  // half of Locomotion's 1 s
  // The fade lasts 0.5 x 1 s = 0.5 s: 0.3 s is still inside it, and the next 0.2 s completes it.
  animator.Step(0.3f);
  EXPECT_TRUE(animator.IsInTransition());
  animator.Step(0.2f);
  EXPECT_TRUE(animator.IsCurrentState("Jump"));
}

TEST_F(AnimatorStatesTest, RepeatedCrossFadeToTheSameTargetDoesNotRestartIt) {
  // Three steps of 0.04 s add up to 0.12 s, past the 0.1 s fade. If each request restarted the
  // fade, it would stand at 0.04 s and Jump would not be reached.
  for (int i = 0; i < 3; ++i) {
    animator.CrossFadeInFixedTime("Jump", 0.1f);
    animator.Step(0.04f);
  }
  EXPECT_TRUE(animator.IsCurrentState("Jump"));
}

TEST_F(AnimatorStatesTest, ExitTimeReturnsFromANonLoopingState) {
  animator.Play("Land");
  animator.Step(0.01f);
  EXPECT_TRUE(animator.IsCurrentState("Land"));
  // State time is now at most 0.21 s of 0.4 s, so the exit is not yet due.
  animator.Step(0.2f);
  EXPECT_TRUE(animator.IsCurrentState("Land"));
  animator.Step(0.2f);  // reaches its 0.4 s length
  animator.Step(0.01f);
  EXPECT_TRUE(animator.IsCurrentState("Locomotion"));
}

TEST_F(AnimatorStatesTest, SpeedScalesPlayback) {
  animator.speed = 2;
  animator.Play("Land");
  animator.Step(0.01f);
  animator.Step(0.2f);  // 0.4 s of state time at double speed
  // At normal speed Land would have played for about 0.22 s by now and would still be current;
  // doubled, it is past 0.4 s.
  animator.Step(0.01f);
  EXPECT_TRUE(animator.IsCurrentState("Locomotion"));
}

TEST_F(AnimatorStatesTest, UnknownStateIsRefusedWithAnError) {
  engine::LogCapture log;
  animator.CrossFadeInFixedTime("Swim", 0.1f);
  // Steps for the whole fade time, so a wrongly accepted request would have had time to show.
  animator.Step(0.1f);
  EXPECT_TRUE(animator.IsCurrentState("Locomotion"));
  EXPECT_TRUE(log.Contains("no state 'Swim'"));
}

TEST_F(AnimatorStatesTest, ControllerSwapRestartsWithItsDefaults) {
  animator.SetFloat("Forward", 1);
  animator.Play("Jump");
  animator.Step(0.1f);
  auto other = anim_test::MakeController();
  other->defaultState = "Land";
  // No step follows: the new default state and the reset parameters must be visible right after
  // the swap.
  animator.SetController(other);
  EXPECT_TRUE(animator.IsCurrentState("Land"));
  EXPECT_FLOAT_EQ(animator.GetFloat("Forward"), 0);
  animator.SetAvatar("Female");
  EXPECT_EQ(animator.Avatar(), "Female");
}

TEST_F(AnimatorStatesTest, ControllerProblemsAreLogged) {
  engine::LogCapture log;
  auto bad = anim_test::MakeController();
  // Index 1 is Jump. The second fault is added to the same controller to show that reporting one
  // problem does not end the check.
  bad->states[1].length = 0;
  bad->transitions.push_back({.from = "Jump", .to = "Fly"});
  animator.SetController(bad);
  EXPECT_TRUE(log.Contains("state 'Jump' needs a positive length"));
  EXPECT_TRUE(log.Contains("transition to unknown state 'Fly'"));
}

}  // namespace
