// Clip events reach the receivers on the animator's object once per pass of
// their time (every loop of a looping state), and bones are found by name
// among the model's parts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animation_event_receiver.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_test_controller.h"
#include "support/world_fixture.h"

namespace {

using engine::Animator;

struct Listener : engine::Component, engine::IAnimationEventReceiver {
  std::vector<std::string> heard;
  void OnAnimationEvent(const engine::AnimationEvent& e) override {
    heard.push_back(e.function + ":" + e.stringParameter);
  }
};

class AnimationEventsTest : public testing_support::WorldTest {
 protected:
  engine::GameObject& keeper = Create("Keeper");
  Animator& animator = *keeper.AddComponent<Animator>();
  Listener& listener = *keeper.AddComponent<Listener>();
  void SetUp() override {
    auto c = anim_test::MakeController();
    c->states[0].events = {{0.5f, "Step", "left"}, {0.0f, "Step", "right"}};  // Locomotion, 1 s loop
    c->states[2].events = {{1.0f, "ActionEvents", "Landed"}};                // Land, 0.4 s
    animator.applyRootMotion = false;
    animator.SetController(c);
  }
};

TEST_F(AnimationEventsTest, LoopingStateFiresItsEventsEveryLoop) {
  RunSeconds(2.25f, 0.05f);
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"Step:right", "Step:left", "Step:right", "Step:left",
                                                      "Step:right"}));
}

TEST_F(AnimationEventsTest, EventAtTheEndOfAOneShotFiresOnce) {
  animator.Play("Land");
  RunSeconds(0.3f, 0.05f);
  listener.heard.clear();
  animator.speed = 0.5f;
  animator.Play("Land", 0.75f);
  RunSeconds(0.4f, 0.05f);
  // Land's end event once, then locomotion begins with its first step.
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"ActionEvents:Landed", "Step:right"}));
}

TEST_F(AnimationEventsTest, DisabledReceiverHearsNothing) {
  listener.SetEnabled(false);
  RunSeconds(1, 0.05f);
  EXPECT_TRUE(listener.heard.empty());
}

TEST_F(AnimationEventsTest, BonesAreTheModelPartsNamedAfterThem) {
  engine::GameObject& hips = Create("Hips", &keeper.transform());
  engine::GameObject& arm = Create("RightUpperArm", &hips.transform());
  engine::GameObject& hand = Create("RightHand", &arm.transform());
  EXPECT_EQ(animator.GetBoneTransform(engine::HumanBodyBones::RightHand), &hand.transform());
  EXPECT_EQ(animator.GetBoneTransform(engine::HumanBodyBones::Hips), &hips.transform());
  EXPECT_EQ(animator.GetBoneTransform(engine::HumanBodyBones::Head), nullptr);
}

}  // namespace
