// A made-in-code model walks: its legs swing while it moves and settle when
// it stops, whether the speed comes from its motion or from the animator.
#include "engine/mesh/gait.h"

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/math/rotation.h"
#include "engine/mesh/creature_model.h"
#include "support/world_fixture.h"

namespace {

class GaitTest : public testing_support::WorldTest {
 protected:
  GaitTest() : animal(Create("Animal")) {
    engine::CreatureShape shape;
    shape.species = "Test";
    model = engine::BuildCreature(shape);
    engine::AttachModel(animal, model);
  }
  float LegAngle() {
    engine::Transform* leg = animal.transform().Find("Model/LegFrontLeft");
    return leg ? engine::Angle(leg->LocalRotation(), engine::Quaternion(1, 0, 0, 0)) : -1;
  }
  engine::Model model;
  engine::GameObject& animal;
};

TEST_F(GaitTest, LegsSwingWhileMovingAndSettleWhenStill) {
  RunFrames(2);
  float widest = 0;
  for (int i = 0; i < 90; ++i) {
    animal.transform().Translate({0, 0, 1.4f * kStep});
    RunFrames(1);
    widest = std::max(widest, LegAngle());
  }
  EXPECT_GT(widest, 15);
  RunSeconds(2);
  EXPECT_LT(LegAngle(), 3);
}

TEST_F(GaitTest, TheAnimatorsWalkParameterDrivesTheStride) {
  auto* animator = animal.AddComponent<engine::Animator>();
  animator->SetFloat("Walk", 1);
  float widest = 0;
  for (int i = 0; i < 90; ++i) {
    RunFrames(1);
    widest = std::max(widest, LegAngle());
  }
  EXPECT_GT(widest, 15);
}

}  // namespace
