// The full-body solver on a bare skeleton: hands and feet reach targets
// within the limbs' length, stretch toward those beyond it, fade back to the
// pose they started from, and a bad target or weight is refused.
#include "engine/ik/body_ik.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "humanoid_rig.h"
#include "support/world_fixture.h"

namespace {

using engine::BodyIK;
using engine::EffectorId;
using engine::Vector3;

// Each test places a target, ties it to a hand or foot through Effector, gives it a weight with
// SetWeights, runs frames and then measures where the bones ended up. SetUp builds the skeleton
// before it adds the solver and runs one frame, so the tests start from a settled pose. The first
// of the two weights is the one that pulls the limb to its target's position.
class BodyIKTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    keeper = &testing_support::BuildHumanoidRig(world);
    ik = keeper->AddComponent<BodyIK>();
    target = &Create("Target");
    RunFrames(1);
  }
  // The result is dereferenced unchecked, so the name must be a bone the rig has.
  engine::Transform& Bone(const char* name) { return *engine::FindBone(keeper->transform(), name); }

  engine::GameObject* keeper = nullptr;
  BodyIK* ik = nullptr;
  engine::GameObject* target = nullptr;
};

TEST_F(BodyIKTest, AHandReachesATargetWithinReachAndTheArmKeepsItsLength) {
  const Vector3 shoulder = Bone("RightUpperArm").Position();
  // This offset is about 0.415 long, inside the arm's reach of 0.3 + 0.3 = 0.6, so the elbow has
  // to bend.
  target->transform().SetPosition(shoulder + Vector3(0.1f, -0.2f, 0.35f));
  ik->Effector(EffectorId::RightHand).target = &target->transform();
  ik->SetWeights(EffectorId::RightHand, 1, 0);
  RunFrames(2);
  EXPECT_LT(engine::Distance(Bone("RightHand").Position(), target->transform().Position()), 1e-3f);
  // Both arm segments must still measure 0.3: the hand gets there by turning the bones, not by
  // stretching them.
  EXPECT_NEAR(engine::Distance(Bone("RightUpperArm").Position(), Bone("RightLowerArm").Position()), 0.3f, 1e-4f);
  EXPECT_NEAR(engine::Distance(Bone("RightLowerArm").Position(), Bone("RightHand").Position()), 0.3f, 1e-4f);
  // The left hand's resting place is given from the right shoulder, 0.4 across and 0.6 down.
  EXPECT_LT(engine::Distance(Bone("LeftHand").Position(), shoulder + Vector3(-0.4f, -0.6f, 0)), 1e-3f)
      << "the other hand is left alone";
}

TEST_F(BodyIKTest, ATargetOutOfReachStretchesTheArmTowardIt) {
  const Vector3 shoulder = Bone("LeftUpperArm").Position();
  // The target is five times farther away than the arm is long.
  target->transform().SetPosition(shoulder + Vector3(0, 0, 3));
  ik->Effector(EffectorId::LeftHand).target = &target->transform();
  ik->SetWeights(EffectorId::LeftHand, 1, 0);
  RunFrames(1);
  const Vector3 hand = Bone("LeftHand").Position();
  // A distance of 0.6 means the arm is straight. The next check needs over 0.59 of it along z, so
  // the arm points within about 10 degrees of the target.
  EXPECT_NEAR(engine::Distance(shoulder, hand), 0.6f, 1e-3f);
  EXPECT_GT(hand.z - shoulder.z, 0.59f);
}

TEST_F(BodyIKTest, HalfWeightGoesHalfWayAndZeroWeightRestoresTheStartingPose) {
  // Read before the weight goes up, as this is the pose that both later checks measure from.
  const Vector3 rest = Bone("RightHand").Position();
  target->transform().SetPosition(rest + Vector3(0, 0.2f, 0.2f));
  ik->Effector(EffectorId::RightHand).target = &target->transform();
  ik->SetWeights(EffectorId::RightHand, 0.5f, 0);
  // Several frames show that the blend starts from the same pose each time. Building on its own
  // last result, the hand would creep on to 3/4 and then 7/8 of the way.
  RunFrames(3);
  EXPECT_LT(engine::Distance(Bone("RightHand").Position(), rest + Vector3(0, 0.1f, 0.1f)), 1e-3f);
  // The target stays assigned; the zero weight alone lets the hand return.
  ik->SetWeights(EffectorId::RightHand, 0, 0);
  RunFrames(2);
  EXPECT_LT(engine::Distance(Bone("RightHand").Position(), rest), 1e-4f);
}

TEST_F(BodyIKTest, AFootFollowsItsTargetAndTheKneeBendsForward) {
  const Vector3 foot = Bone("LeftFoot").Position();
  // Lifting the foot straight up brings it closer to the hip, so the knee must give way.
  target->transform().SetPosition(foot + Vector3(0, 0.3f, 0));
  ik->Effector(EffectorId::LeftFoot).target = &target->transform();
  ik->SetWeights(EffectorId::LeftFoot, 1, 0);
  RunFrames(1);
  EXPECT_LT(engine::Distance(Bone("LeftFoot").Position(), target->transform().Position()), 1e-3f);
  // Forward is +z here: a knee bending backwards would have a smaller z than the foot started
  // with.
  EXPECT_GT(Bone("LeftLowerLeg").Position().z, foot.z + 0.05f);
}

TEST_F(BodyIKTest, NonFiniteWeightsAndTargetsAreRefusedWithOneError) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Vector3 rest = Bone("RightHand").Position();
  engine::LogCapture log;
  EXPECT_FALSE(ik->SetWeights(EffectorId::RightHand, nan, 0));
  target->transform().SetPosition({nan, 0, 0});
  ik->Effector(EffectorId::RightHand).target = &target->transform();
  // This weight is valid, so the target's position is the only thing left to refuse. Five frames
  // then meet the same bad target and may log it just once.
  ik->SetWeights(EffectorId::RightHand, 1, 0);
  RunFrames(5);
  EXPECT_EQ(log.Count("not a finite position"), 1);
  EXPECT_EQ(log.Count("not a number"), 1);
  EXPECT_LT(engine::Distance(Bone("RightHand").Position(), rest), 1e-4f);
}

// It makes its own world instead of using the fixture, whose SetUp would build the skeleton.
TEST(BodyIKWithoutBones, IsSkippedWithOneWarning) {
  engine::World world;
  engine::LogCapture log;
  engine::GameObject& box = world.CreateGameObject("Crate");
  auto* ik = box.AddComponent<BodyIK>();
  world.Tick(1.0f / 60);
  // The second tick would raise the count to 2 if the warning came every frame.
  world.Tick(1.0f / 60);
  EXPECT_FALSE(ik->HasBones());
  EXPECT_EQ(log.Count("no humanoid bones"), 1);
}

}  // namespace
