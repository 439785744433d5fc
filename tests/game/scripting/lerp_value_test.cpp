// Solver weights fade over the duration, one step a frame, and land exactly
// on the end value on the frame the duration is used up.
#include <algorithm>

#include <gtest/gtest.h>

#include "game/scripting/lerp_value.h"
#include "support/world_fixture.h"

namespace {

using game::LerpValue;
using game::WeightTarget;

class LerpValueTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    lerp = Create("Pose").AddComponent<LerpValue>();
    solver = &Create("LookAt");
    RunFrames(1);  // a frame time to step with
  }
  WeightTarget Target(std::vector<float>& log) {
    return {solver, [&log](float w) { log.push_back(w); }};
  }

  LerpValue* lerp = nullptr;
  engine::GameObject* solver = nullptr;
};

// The routine takes its first step when started, so the last one is the
// 30th step at 60 frames per second for half a second.
TEST_F(LerpValueTest, HalfASecondReachesTheEndOnTheThirtiethStep) {
  std::vector<float> weights;
  lerp->Lerp(Target(weights));
  RunFrames(40);
  ASSERT_EQ(weights.size(), 30u);
  EXPECT_FLOAT_EQ(weights.back(), 1.0f);
  EXPECT_LT(weights[28], 1.0f);
  EXPECT_TRUE(std::is_sorted(weights.begin(), weights.end()));
}

TEST_F(LerpValueTest, UnlerpAndOwnSolverRunTheOtherWays) {
  std::vector<float> down, own;
  lerp->Unlerp(Target(down));
  lerp->IK = Target(own);
  lerp->Lerp(2, 0);
  RunFrames(40);
  ASSERT_FALSE(down.empty());
  EXPECT_FLOAT_EQ(down.back(), 0.0f);
  EXPECT_NEAR(down.front(), 1.0f - 1.0f / 30.0f, 1e-4f);
  EXPECT_FLOAT_EQ(own.back(), 0.0f);
  EXPECT_NEAR(own.front(), 2.0f - 2.0f / 30.0f, 1e-4f);
}

TEST_F(LerpValueTest, CallsDoNotCancelEachOther) {
  std::vector<float> first, second;
  lerp->Lerp(Target(first));
  RunFrames(10);
  lerp->Unlerp(Target(second));
  RunFrames(40);
  EXPECT_FLOAT_EQ(first.back(), 1.0f);
  EXPECT_FLOAT_EQ(second.back(), 0.0f);
}

TEST_F(LerpValueTest, DestroyedSolverStopsTheFade) {
  std::vector<float> weights;
  lerp->Lerp(Target(weights));
  RunFrames(5);
  world.Destroy(*solver);
  RunFrames(40);
  EXPECT_LT(weights.size(), 10u);
}

}  // namespace
