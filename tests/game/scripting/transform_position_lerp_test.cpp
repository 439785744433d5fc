// A held prop follows its carrier's bone every physics step while its pose is
// on, and goes back to where it was parented when the pose is switched off.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "game/scripting/transform_position_lerp.h"
#include "support/world_fixture.h"

namespace {

// Hangs a bucket on a shelf and lets it follow or join a keeper's hand. The prop is told the
// carrier's Animator and a bone name, and StartLerp switches the pose on and off. One test moves
// the carrier and steps frames to compare world positions; the others check the parent straight
// after the call.
class TransformPositionLerpTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    auto& keeper = Create("Keeper");
    carrier = keeper.AddComponent<engine::Animator>();
    // The hand sits two levels below the keeper, so the bone must be found by name deeper than the
    // direct children.
    auto& arm = Create("Arm", &keeper.transform());
    hand = &Create("RightHand", &arm.transform()).transform();
    hand->SetLocalPosition({0.5f, 1.2f, 0.3f});
    shelf = &Create("Shelf").transform();
    auto& bucket = Create("Bucket", shelf);
    prop = bucket.AddComponent<game::TransformPositionLerp>();
    prop->m_Animator = carrier;
    prop->BoneToFollow = "RightHand";
    prop->PositionOffset = {0, -0.2f, 0};
    prop->RotationOffset = {0, 90, 0};
  }

  engine::Animator* carrier = nullptr;
  engine::Transform* hand = nullptr;
  engine::Transform* shelf = nullptr;
  game::TransformPositionLerp* prop = nullptr;
};

TEST_F(TransformPositionLerpTest, FollowsTheBoneWhileOn) {
  prop->StartLerp(true);
  carrier->transform().SetPosition({3, 0, 0});
  carrier->transform().SetEulerAngles({0, 180, 0});
  RunFrames(3);
  // The offset is turned by the prop's own rotation. The half turn puts the hand at (2.5, 1.2,
  // -0.3), and the offset lowers the prop to y = 1.0.
  const engine::Vector3 expected = hand->Position() + prop->transform().Rotation() * prop->PositionOffset;
  EXPECT_NEAR(engine::Distance(prop->transform().Position(), expected), 0, 1e-4f);
  // The carrier's 180 plus the offset of 90.
  EXPECT_NEAR(prop->transform().EulerAngles().y, 270, 1e-2f);
  prop->StartLerp(false);
  carrier->transform().SetPosition({9, 0, 0});
  RunFrames(3);
  // A prop still following would be near x = 8.5; one left behind stays near 2.5.
  EXPECT_LT(prop->transform().Position().x, 5);
}

TEST_F(TransformPositionLerpTest, CarriedAsAChildAndReturnedAfterwards) {
  prop->MakeChild = true;
  prop->StartLerp(true);
  EXPECT_EQ(prop->transform().Parent(), &carrier->transform());
  prop->StartLerp(false);
  // The shelf was the parent before the pose, so it has to be remembered when the pose starts.
  EXPECT_EQ(prop->transform().Parent(), shelf);
}

TEST_F(TransformPositionLerpTest, ParentedToTheBoneWhenAsked) {
  prop->MakeChildOfBone = true;
  prop->StartLerp(true);
  EXPECT_EQ(prop->transform().Parent(), hand);
}

}  // namespace
