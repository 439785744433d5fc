// An action trigger starts its action on the character and, only when it has
// a teleport position, joins the GameManager's frame list to hold the actor on
// that spot until the placement time has run out.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "game/session/game_manager.h"
#include "game/scripting/action_trigger.h"
#include "game/scripting/humanoid_behavior.h"
#include "support/world_fixture.h"

namespace {

using game::ActionTrigger;
using game::GameManager;
using game::HumanoidBehavior;

// Each test starts with a manager, an actor, a trigger bound to that actor and a bench at x 4, z 2
// turned 90 degrees. The bench is not given to the trigger here, so a test that wants placement
// sets TeleportPosition itself.
class ActionTriggerTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    gm = Create("GameManager").AddComponent<GameManager>();
    actor = Create("Keeper").AddComponent<HumanoidBehavior>();
    trigger = Create("Sit").AddComponent<ActionTrigger>();
    trigger->ActionToPerform = "Sitting";
    trigger->Behavior = actor;
    trigger->OnActionStart.AddListener([this] { ++starts; });
    spot = &Create("Bench").transform();
    spot->SetPosition({4, 0, 2});
    spot->SetEulerAngles({0, 90, 0});
    RunFrames(1);
  }
  // Reads the size of the manager's frame list, which shows whether the trigger is still placing
  // its actor. The tests compare it with exactly 0 or 1, so anything else this fixture put on that
  // list would upset them.
  int Registered() const { return static_cast<int>(gm->m_TickUpdate.Size()); }

  GameManager* gm = nullptr;
  HumanoidBehavior* actor = nullptr;
  ActionTrigger* trigger = nullptr;
  engine::Transform* spot = nullptr;
  int starts = 0;
};

TEST_F(ActionTriggerTest, WithoutTeleportPositionNeverRegisters) {
  trigger->SetAction();
  EXPECT_EQ(Registered(), 0);
  EXPECT_EQ(actor->ActionPerforming, "Sitting");
  EXPECT_EQ(actor->CurrentTrigger(), trigger);
  EXPECT_EQ(starts, 1);
}

TEST_F(ActionTriggerTest, SnapsOntoTheSpotForHalfASecondThenLeavesTheList) {
  trigger->TeleportPosition = spot;
  trigger->SetAction();
  EXPECT_EQ(Registered(), 1);
  // The snap is done from the frame list and not checked inside SetAction, so one frame has to
  // pass before the actor's position is read.
  RunFrames(1);
  EXPECT_NEAR(actor->transform().Position().x, 4.0f, 1e-5f);
  EXPECT_NEAR(actor->transform().EulerAngles().y, 90.0f, 1e-3f);
  EXPECT_TRUE(RunUntil(60, [&] { return trigger->PositionSet; }));
  // The timer moves in whole frame steps and can overshoot half a second, hence a tolerance of one
  // and a half steps.
  EXPECT_NEAR(trigger->timer, 0.5f, 1.5f * kStep);
  EXPECT_EQ(Registered(), 0);
}

TEST_F(ActionTriggerTest, GlidesTowardTheSpotForTwoSeconds) {
  trigger->TeleportPosition = spot;
  trigger->Lerp = true;
  trigger->SetAction();
  RunFrames(1);
  const float firstStep = actor->transform().Position().x;
  EXPECT_GT(firstStep, 0.0f);
  // The bench is 4 units along x, so the first frame must cover more than nothing but less than
  // 0.4, which tells a glide from a snap.
  EXPECT_LT(firstStep, 4.0f * 0.1f);
  // One frame plus 1.9 s is still short of two seconds; the 0.2 s that follows carries the total
  // to about 2.1 s.
  RunSeconds(1.9f);
  EXPECT_FALSE(trigger->PositionSet);
  RunSeconds(0.2f);
  EXPECT_TRUE(trigger->PositionSet);
  EXPECT_EQ(Registered(), 0);
}

TEST_F(ActionTriggerTest, RestartingAnActionKeepsOneEntry) {
  trigger->TeleportPosition = spot;
  trigger->SetAction();
  // Called again with no frame in between, while the first entry is still listed. A second entry
  // would show as 2 here.
  trigger->SetAction();
  EXPECT_EQ(Registered(), 1);
  RunSeconds(0.6f);
  EXPECT_EQ(Registered(), 0);
}

TEST_F(ActionTriggerTest, DestroyedWhilePlacingLeavesTheList) {
  trigger->TeleportPosition = spot;
  trigger->SetAction();
  // The trigger dies while it is still registered, so its entry must go too or the list would keep
  // a dead object. The trigger pointer must not be used after this line.
  world.Destroy(trigger->gameObject());
  RunFrames(2);
  EXPECT_EQ(Registered(), 0);
}

TEST_F(ActionTriggerTest, StoppingDoesNotCutThePlacementShort) {
  trigger->TeleportPosition = spot;
  trigger->SetAction();
  // Stopping before a single frame has run is the hardest case: the entry stays and PositionSet
  // still becomes true.
  trigger->StopAction();
  EXPECT_EQ(Registered(), 1);
  EXPECT_TRUE(RunUntil(60, [&] { return trigger->PositionSet; }));
}

TEST_F(ActionTriggerTest, PlayerTriggerFindsThePlayersBehavior) {
  // The player is known to the manager only by its Animator. Adding that to the actor's own object
  // lets the trigger, left without a Behavior, reach the same HumanoidBehavior.
  gm->Player = actor->gameObject().AddComponent<engine::Animator>();
  trigger->Behavior = nullptr;
  trigger->IsPlayer = true;
  trigger->SetAction();
  EXPECT_EQ(trigger->Behavior.Get(), actor);
  EXPECT_EQ(actor->ActionPerforming, "Sitting");
}

TEST_F(ActionTriggerTest, DefaultStateStartsTheDefaultActionOnTheFirstFrame) {
  auto* idle = Create("Idle").AddComponent<ActionTrigger>();
  idle->ActionToPerform = "Idle";
  auto* other = Create("Visitor").AddComponent<HumanoidBehavior>();
  // Both links are set before the new objects see their first frame, and nothing calls SetAction:
  // the visitor starts the action by itself.
  other->DefaultAction = idle;
  idle->Behavior = other;
  RunFrames(1);
  EXPECT_EQ(other->ActionPerforming, "Idle");
}

TEST_F(ActionTriggerTest, ActionPlaysOnTheAnimatorAndStops) {
  auto* animator = actor->gameObject().AddComponent<engine::Animator>();
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->parameters.push_back({"Action", engine::AnimatorParameterType::Bool});
  controller->states.push_back({.name = "None"});
  // The state name has to equal ActionToPerform, and "None" is the state the animator is expected
  // to return to after the stop.
  controller->states.push_back({.name = "Sitting"});
  animator->SetController(controller);
  // The setup frame ran before the actor had an Animator, so Init is called by hand once the
  // controller is in place.
  actor->Init();
  int stops = 0;
  trigger->OnActionStop.AddListener([&] { ++stops; });
  trigger->SetAction();
  RunFrames(12);
  EXPECT_TRUE(animator->GetBool("Action"));
  EXPECT_EQ(animator->GetCurrentStateName(), "Sitting");
  trigger->StopAction();
  RunFrames(12);
  EXPECT_FALSE(animator->GetBool("Action"));
  EXPECT_EQ(animator->GetCurrentStateName(), "None");
  EXPECT_EQ(stops, 1);
}

}  // namespace
