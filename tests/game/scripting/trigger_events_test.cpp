// Trigger volumes fire once per matching tag of what walks in, gate their
// conditional list on the animal state when asked, and run whichever
// conditional list is attached at that moment.
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/button.h"
#include "game/scripting/button_events_assign.h"
#include "game/scripting/conditional_trigger_events.h"
#include "game/scripting/trigger_events.h"
#include "game/zoo/game_progress_manager.h"
#include "support/world_fixture.h"

namespace {

using game::ConditionalTriggerEvents;
using game::TriggerEvents;

// Walks tagged bodies in and out of a trigger volume and compares the ordered list of what fired.
// The volume's own events and the named conditional lists all append to fired, so a test sees both
// which ones ran and in what order. Walker creates a body outside, and WalkIn and WalkOut move it
// and run frames so that physics can report the contact. The last tests add further components to
// the same volume object.
class TriggerEventsTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    auto& volumeObject = Create("Volume");
    volumeObject.AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    volume = volumeObject.AddComponent<TriggerEvents>();
    volume->EnterEvent.AddListener([this] { fired.push_back("enter"); });
    volume->ExitEvent.AddListener([this] { fired.push_back("exit"); });
    RunFrames(1);
  }
  // The world outlives this fixture's fields and may still report exits
  // while it is torn down.
  void TearDown() override {
    // The listeners capture this fixture, so they have to be removed before its fields are gone.
    volume->EnterEvent.RemoveAllListeners();
    volume->ExitEvent.RemoveAllListeners();
    // The conditional lists sit on objects of their own and also write into fired, so they are
    // looked up in the world.
    for (auto* list : world.FindObjectsOfType<ConditionalTriggerEvents>(true))
      list->ConditionEvent.RemoveAllListeners();
  }
  // A moving body with this tag, standing well outside the volume.
  engine::GameObject& Walker(const std::string& tag) {
    auto& go = Create(tag + "Walker");
    go.SetTag(tag);
    // Moved away before the collider is added, so the body does not begin inside the volume at the
    // origin.
    go.transform().SetPosition({10, 0, 0});
    // Kinematic, so gravity does not move it and its position is the one the test sets.
    go.AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    go.AddComponent<engine::BoxCollider>();
    RunFrames(2);
    return go;
  }
  void WalkIn(engine::GameObject& go) {
    go.transform().SetPosition({0, 0, 0});
    RunFrames(3);
  }
  void WalkOut(engine::GameObject& go) {
    go.transform().SetPosition({10, 0, 0});
    RunFrames(3);
  }
  ConditionalTriggerEvents& Conditional(std::string name) {
    auto* list = Create(name).AddComponent<ConditionalTriggerEvents>();
    // The name is captured by value because the parameter is gone by the time the event runs.
    list->ConditionEvent.AddListener([this, name] { fired.push_back(name); });
    return *list;
  }

  TriggerEvents* volume = nullptr;
  std::vector<std::string> fired;
};

TEST_F(TriggerEventsTest, EachTaggedColliderFiresOnce) {
  // Visitor is not listed, so its entering and leaving add nothing. The NPC stays inside, which is
  // why a single exit is expected.
  volume->TriggerTags = {"Player", "NPC"};
  auto& player = Walker("Player");
  auto& npc = Walker("NPC");
  auto& visitor = Walker("Visitor");
  WalkIn(player);
  WalkIn(npc);
  WalkIn(visitor);
  EXPECT_EQ(fired, (std::vector<std::string>{"enter", "enter"}));
  WalkOut(visitor);
  WalkOut(player);
  EXPECT_EQ(fired, (std::vector<std::string>{"enter", "enter", "exit"}));
}

TEST_F(TriggerEventsTest, AnimalStateSkipsOnlyTheConditionalList) {
  auto* progress = Create("Zoo").AddComponent<game::GameProgressManager>();
  progress->SetIsAnimalState(true);
  volume->CheckIsAnimalState = true;
  // The volume's own enter event still fires in the animal state; just the attached list is held
  // back.
  volume->AddOnEnterConditionalEvent(&Conditional("story"));
  auto& player = Walker("Player");
  WalkIn(player);
  EXPECT_EQ(fired, std::vector<std::string>{"enter"});

  // The player must leave before walking in again counts as a new entry. Clearing fired then drops
  // the exit this adds.
  WalkOut(player);
  progress->SetIsAnimalState(false);
  fired.clear();
  WalkIn(player);
  EXPECT_EQ(fired, (std::vector<std::string>{"enter", "story"}));
}

TEST_F(TriggerEventsTest, AttachingReplacesAndRemovingDetaches) {
  volume->AddOnEnterConditionalEvent(&Conditional("A"));
  // Takes the place of A, which must not run. The exit list is a separate slot and is not
  // affected.
  volume->AddOnEnterConditionalEvent(&Conditional("B"));
  volume->AddOnExitConditionalEvent(&Conditional("X"));
  auto& player = Walker("Player");
  WalkIn(player);
  WalkOut(player);
  // The volume's own event comes before the conditional list on both edges.
  EXPECT_EQ(fired, (std::vector<std::string>{"enter", "B", "exit", "X"}));

  volume->RemoveOnEnterConditionalEvent();
  volume->RemoveOnExitConditionalEvent();
  fired.clear();
  WalkIn(player);
  WalkOut(player);
  EXPECT_EQ(fired, (std::vector<std::string>{"enter", "exit"}));
}

TEST_F(TriggerEventsTest, CustomVolumeIgnoresTheAnimalState) {
  auto* progress = Create("Zoo").AddComponent<game::GameProgressManager>();
  progress->SetIsAnimalState(true);
  // Added beside the TriggerEvents already on the volume, which is why "enter" appears before
  // "custom".
  auto* custom = volume->gameObject().AddComponent<game::CustomTriggerEnterEvent>();
  custom->AddOnEnterConditionalEvent(&Conditional("custom"));
  auto& player = Walker("Player");
  WalkIn(player);
  EXPECT_EQ(fired, (std::vector<std::string>{"enter", "custom"}));
}

TEST_F(TriggerEventsTest, MakeChildCarriesWhatEntersUntilItLeaves) {
  auto* carrier = volume->gameObject().AddComponent<game::MakeChildEvent>();
  auto& player = Walker("Player");
  WalkIn(player);
  EXPECT_EQ(player.transform().Parent(), &volume->transform());
  WalkOut(player);
  // The walker was created without a parent, so leaving puts it back at the top level.
  EXPECT_EQ(player.transform().Parent(), nullptr);
  // The test sets no tags on the carrier, so this is the default list.
  EXPECT_EQ(carrier->TriggerTags, std::vector<std::string>{"Player"});
}

// The two exit options of the volume and whether the station button is expected to be on after
// leaving.
struct ExitButtonCase {
  bool keepButton;
  bool buttonOff;
  bool shownAfter;
};

class TriggerExitButtonTest : public TriggerEventsTest,
                              public ::testing::WithParamInterface<ExitButtonCase> {};

TEST_P(TriggerExitButtonTest, LeavingSetsTheStationButton) {
  const ExitButtonCase c = GetParam();
  auto* button = Create("ActionButton").AddComponent<engine::Button>();
  auto* assign = volume->gameObject().AddComponent<game::ButtonEventsAssign>();
  assign->Button = button;
  volume->DonotRemoveButtonOnExit = c.keepButton;
  volume->OnExitButtonOff = c.buttonOff;
  auto& player = Walker("Player");
  WalkIn(player);
  // With OnExitButtonOff set, the button starts opposite to the expected state, so leaving has to
  // change it. Without it, the next line starts the button in the expected state, so leaving has
  // to keep it as it is.
  button->gameObject().SetActive(!c.shownAfter);
  if (!c.buttonOff) button->gameObject().SetActive(c.shownAfter);
  WalkOut(player);
  EXPECT_EQ(button->gameObject().ActiveSelf(), c.shownAfter);
}

// Leaving hides the button when OnExitButtonOff is set alone, shows it when
// DonotRemoveButtonOnExit is set too, and leaves it shown when neither is set.
INSTANTIATE_TEST_SUITE_P(Exits, TriggerExitButtonTest,
                         ::testing::Values(ExitButtonCase{false, true, false},
                                           ExitButtonCase{true, true, true},
                                           ExitButtonCase{false, false, true}));

}  // namespace
