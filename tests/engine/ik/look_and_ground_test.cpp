// The look-at turns the head toward its target by its weight and lets go
// when the weight falls; the foot grounder stands a foot on a raised step
// and drops the hips so the other leg still reaches the floor.
#include <gtest/gtest.h>

#include "engine/ik/body_ik.h"
#include "engine/ik/foot_grounder.h"
#include "engine/ik/look_at_ik.h"
#include "engine/physics/box_collider.h"
#include "humanoid_rig.h"
#include "support/world_fixture.h"

namespace {

using engine::Vector3;

class LookAndGround : public testing_support::WorldTest {
 protected:
  engine::Transform& Bone(engine::GameObject& keeper, const char* name) {
    return *engine::FindBone(keeper.transform(), name);
  }
};

TEST_F(LookAndGround, TheHeadTurnsTowardTheTargetByItsWeightAndBack) {
  engine::GameObject& keeper = testing_support::BuildHumanoidRig(world);
  auto* look = keeper.AddComponent<engine::LookAtIK>();
  engine::GameObject& camera = Create("Camera");
  camera.transform().SetPosition({3, 1.6f, 0.5f});  // to the keeper's right
  look->target = &camera.transform();
  RunFrames(1);
  engine::Transform& head = Bone(keeper, "Head");
  EXPECT_LT(engine::Angle(head.Forward(), engine::Vectors::forward), 1e-3f);
  look->SetWeight(1);
  RunFrames(2);
  const float turned = engine::Angle(head.Forward(), engine::Vectors::forward);
  EXPECT_GT(turned, 60) << "the head turns most of the way to the right";
  EXPECT_GT(head.Forward().x, 0.5f);
  look->SetWeight(0.5f);
  RunFrames(2);
  EXPECT_LT(engine::Angle(head.Forward(), engine::Vectors::forward), turned);
  look->SetWeight(0);
  RunFrames(2);
  EXPECT_LT(engine::Angle(head.Forward(), engine::Vectors::forward), 1e-3f);
}

TEST_F(LookAndGround, AFootOnAStepIsRaisedAndTheOtherStillReachesTheFloor) {
  engine::GameObject& floor = Create("Floor");
  floor.AddComponent<engine::BoxCollider>()->SetSize({10, 0.2f, 10});
  floor.transform().SetPosition({0, -0.1f, 0});
  engine::GameObject& step = Create("Step");
  step.AddComponent<engine::BoxCollider>()->SetSize({0.2f, 0.2f, 0.4f});
  step.transform().SetPosition({-0.1f, 0.1f, 0});  // under the left foot: its top at 0.2
  engine::GameObject& keeper = testing_support::BuildHumanoidRig(world);
  keeper.AddComponent<engine::FootGrounder>();
  RunFrames(3);
  // The ankles stand 0.1 m above what is under them, as at rest.
  EXPECT_NEAR(Bone(keeper, "LeftFoot").Position().y, 0.3f, 0.02f);
  EXPECT_NEAR(Bone(keeper, "RightFoot").Position().y, 0.1f, 0.02f);
  EXPECT_LT(Bone(keeper, "Hips").Position().y, 1.0f + 1e-4f) << "the hips never rise";
}

}  // namespace
