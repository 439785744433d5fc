// Parameter values: damped floats approach smoothly and never overshoot,
// paused frames leave them alone, triggers fire a transition once.
#include <gtest/gtest.h>

#include "engine/anim/animator_test_controller.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "support/world_fixture.h"

namespace {

using engine::Animator;

// Drives a single animator on the shared test controller by setting parameters and reading them
// back, without any model or scene around it. The float tests need no animation step, because
// damping advances inside SetFloat by the time passed to it. The trigger tests do call Step, since
// that is where a state request is applied and a transition takes its trigger. Each test gets a
// fresh controller, so values do not carry over.
class AnimatorParametersTest : public testing_support::WorldTest {
 protected:
  Animator& animator = *Create("Keeper").AddComponent<Animator>();
  void SetUp() override { animator.SetController(anim_test::MakeController()); }
};

TEST_F(AnimatorParametersTest, DampedFloatApproachesWithoutOvershoot) {
  float previous = 0;
  bool halfway = false;
  // 120 frames of 1/60 s are 2 s, twenty times the damping time, which is enough to come within
  // 0.001 of the target.
  for (int frame = 0; frame < 120; ++frame) {
    animator.SetFloat("Forward", 1, 0.1f, 1.0f / 60);
    float now = animator.GetFloat("Forward");
    EXPECT_GE(now, previous);
    EXPECT_LE(now, 1.0f);
    // Frame 5 is the sixth call, so 6/60 = 0.1 s has passed. The window rules out both a jump
    // straight to the target and a value that hardly moves.
    if (frame == 5) halfway = now > 0.3f && now < 0.95f;
    previous = now;
  }
  EXPECT_TRUE(halfway) << "six frames of a 0.1 s damping are part of the way";
  EXPECT_NEAR(previous, 1.0f, 1e-3f);
}

TEST_F(AnimatorParametersTest, DampedFloatHoldsOnAPausedFrame) {
  animator.SetFloat("Forward", 0.5f);
  animator.SetFloat("Forward", 1, 0.1f, 0);
  EXPECT_FLOAT_EQ(animator.GetFloat("Forward"), 0.5f);
  // Distance and time are both 0 here, so a speed worked out as one over the other would be NaN
  // and would spoil the following call.
  animator.SetFloat("Forward", 0.5f, 0.1f, 0);  // target reached with dt 0 stays finite
  animator.SetFloat("Forward", 1, 0.1f, 1.0f / 60);
  EXPECT_TRUE(std::isfinite(animator.GetFloat("Forward")));
  EXPECT_GT(animator.GetFloat("Forward"), 0.5f);
}

TEST_F(AnimatorParametersTest, NonFiniteFloatsAreRefused) {
  engine::LogCapture log;
  animator.SetFloat("Forward", 0.5f);
  animator.SetFloat("Forward", NAN);
  // The damped form must refuse bad input as the plain form does; one refusal from each gives the
  // count of 2.
  animator.SetFloat("Forward", INFINITY, 0.1f, 0.02f);
  EXPECT_FLOAT_EQ(animator.GetFloat("Forward"), 0.5f);
  EXPECT_EQ(log.Count("parameter 'Forward' refused a non-finite value"), 2);
}

TEST_F(AnimatorParametersTest, DefaultsAndUndeclaredNames) {
  engine::LogCapture log;
  EXPECT_TRUE(animator.GetBool("Grounded"));
  EXPECT_FALSE(animator.HasParameter("Walk"));
  EXPECT_FLOAT_EQ(animator.GetFloat("Walk"), 0);
  // An undeclared name reads as 0 but still keeps what is set, so only the warning tells the two
  // kinds apart.
  animator.SetFloat("Walk", 0.25f);
  animator.SetInteger("Form", 3);
  EXPECT_FLOAT_EQ(animator.GetFloat("Walk"), 0.25f);
  EXPECT_EQ(animator.GetInteger("Form"), 3);
  animator.SetFloat("Walk", 0.5f);
  EXPECT_EQ(log.Count("parameter 'Walk' is not in controller 'TestKeeper'"), 1) << "warned once";
}

TEST_F(AnimatorParametersTest, TriggerFiresItsTransitionOnce) {
  animator.Play("Jump");
  // This step applies the Play request; the trigger is set afterwards, so that it is Jump's
  // transition that uses it.
  animator.Step(0.01f);
  animator.SetTrigger("Land");
  animator.Step(0.01f);
  EXPECT_EQ(animator.GetCurrentStateName(), "Land");
  EXPECT_FALSE(animator.GetBool("Land")) << "the transition consumed the trigger";
  // Jump set this bool on entry and Land clears it on entry.
  EXPECT_FALSE(animator.GetBool("Jumping"));
  // Back in Jump, the old trigger does not land it again.
  animator.Play("Jump");
  // The first step enters Jump and the second gives a leftover trigger the chance to fire.
  animator.Step(0.01f);
  animator.Step(0.01f);
  EXPECT_EQ(animator.GetCurrentStateName(), "Jump");
}

TEST_F(AnimatorParametersTest, ResetTriggerCancelsAPendingTrigger) {
  animator.Play("Jump");
  animator.Step(0.01f);
  animator.SetTrigger("Land");
  animator.ResetTrigger("Land");
  // The trigger was set and cleared between two steps, so the transition must not see it.
  animator.Step(0.01f);
  EXPECT_EQ(animator.GetCurrentStateName(), "Jump");
}

}  // namespace
