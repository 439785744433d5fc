// Root motion: the displacement of a step follows the locomotion state's
// parameters in the character's frame; without a handler the engine moves the
// transform, with one the handler decides.
#include <gtest/gtest.h>

#include "engine/anim/animator_test_controller.h"
#include "engine/anim/animation_system.h"
#include "engine/anim/animator.h"
#include "engine/math/scalar.h"
#include "support/world_fixture.h"

namespace {

using engine::Animator;
using engine::Vector3;

// Compares the displacement an animator computes per step with what ends up on the transform.
// Tests of the amount call Step directly and read the delta; tests of who applies it run world
// frames. This component stands in for a game's handler: it records the delta and moves nothing,
// so a transform that stays put shows that the engine left the move to it.
struct RootMotionTaker : engine::Component, engine::IAnimatorMoveHandler {
  int calls = 0;
  Vector3 lastDelta{0, 0, 0};
  void OnAnimatorMove() override {
    ++calls;
    // Read inside the callback, where the delta belongs to the step that has just been made.
    lastDelta = GetComponent<Animator>()->DeltaPosition();
  }
};

class RootMotionTest : public testing_support::WorldTest {
 protected:
  engine::GameObject& keeper = Create("Keeper");
  Animator& animator = *keeper.AddComponent<Animator>();
  void SetUp() override { animator.SetController(anim_test::MakeController()); }
};

TEST_F(RootMotionTest, LocomotionDeltaFollowsForwardInTheFacingFrame) {
  keeper.transform().SetRotation(engine::Euler(0, 90, 0));  // facing +X
  animator.SetFloat("Forward", 0.5f);
  // A quarter turn maps local +Z to world +X, so 0.5 x 3 m/s x 0.1 s = 0.15 m appears on x.
  animator.Step(0.1f);
  Vector3 d = animator.DeltaPosition();
  EXPECT_NEAR(d.x, 0.5f * 3 * 0.1f, 1e-5f);
  EXPECT_NEAR(d.z, 0, 1e-5f);
}

TEST_F(RootMotionTest, TurnTermRotatesAboutUp) {
  animator.SetFloat("Turn", -1);
  animator.Step(0.5f);
  // -1 gives -90 degrees per second, so half a second makes -45. Wrapping is needed because the
  // same angle can also be reported as 315.
  EXPECT_NEAR(engine::WrapAngle(engine::EulerAngles(animator.DeltaRotation()).y), -45, 1e-3f);
}

TEST_F(RootMotionTest, FadeBlendsTheRootSpeedOfBothStates) {
  animator.SetFloat("Forward", 1);  // 3 m/s in locomotion, jump has 1 m/s
  animator.CrossFadeInFixedTime("Jump", 0.2f);
  animator.Step(0.1f);
  // Halfway through the fade the speed is 3 + (1 - 3) x 0.5 = 2 m/s, so 0.1 s covers 0.2 m.
  EXPECT_NEAR(animator.DeltaPosition().z, 0.1f * (3 + (1 - 3) * 0.5f), 1e-5f);
}

TEST_F(RootMotionTest, EngineAppliesRootMotionWithoutAHandler) {
  animator.SetFloat("Forward", 1);
  RunFrames(60);
  EXPECT_NEAR(keeper.transform().Position().z, 3.0f, 0.01f);
  // With the flag off, another 30 frames must add nothing to the 3 m from the first second.
  animator.applyRootMotion = false;
  RunFrames(30);
  EXPECT_NEAR(keeper.transform().Position().z, 3.0f, 0.01f);
}

TEST_F(RootMotionTest, HandlerGetsTheDeltaAndTheTransformStays) {
  auto* taker = keeper.AddComponent<RootMotionTaker>();
  animator.SetFloat("Forward", 1);
  RunFrames(10);
  EXPECT_EQ(taker->calls, 10);
  // One frame's share of 3 m/s is 3/60 = 0.05 m, not the sum over the ten frames.
  EXPECT_NEAR(taker->lastDelta.z, 3.0f / 60, 1e-4f);
  EXPECT_FLOAT_EQ(keeper.transform().Position().z, 0);
}

TEST_F(RootMotionTest, DisabledAnimatorDoesNotStep) {
  auto* taker = keeper.AddComponent<RootMotionTaker>();
  animator.SetEnabled(false);
  RunFrames(5);
  // The handler is called once per step, so a count of 0 shows that no step was made.
  EXPECT_EQ(taker->calls, 0);
}

}  // namespace
