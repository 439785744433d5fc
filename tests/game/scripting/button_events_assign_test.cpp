// An assigned action button is good for one press: the press runs the events
// and the attached conditional list, then clears and hides the button.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "game/scripting/button_events_assign.h"
#include "game/scripting/conditional_trigger_events.h"
#include "game/scripting/ui_manager.h"
#include "support/world_fixture.h"

namespace {

using game::ButtonEventsAssign;

// All listeners write a word into the fired list, so the tests can check both which actions ran
// and in what order.
class ButtonEventsAssignTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    auto* ui = Create("HUD").AddComponent<game::UIManager>();
    ui->InitFromGameManager = false;
    actionButton = Create("ActionButton").AddComponent<engine::Button>();
    ui->ActionButton = actionButton;
    RunFrames(1);  // Init hides the action button
    assign = Create("Station").AddComponent<ButtonEventsAssign>();
    assign->OnButtonClick.AddListener([this] { fired.push_back("click"); });
  }

  engine::Button* actionButton = nullptr;
  ButtonEventsAssign* assign = nullptr;
  std::vector<std::string> fired;
};

TEST_F(ButtonEventsAssignTest, ActionButtonIsGoodForOnePress) {
  EXPECT_FALSE(actionButton->gameObject().ActiveSelf());
  auto* story = Create("Story").AddComponent<game::ConditionalTriggerEvents>();
  story->ConditionEvent.AddListener([this] { fired.push_back("story"); });
  // The conditional list is attached before the events are assigned. On the press the station's
  // own events come first, then the story.
  assign->AddConditionalEvent(story);
  assign->AssignEvents();
  EXPECT_TRUE(actionButton->gameObject().ActiveSelf());
  EXPECT_TRUE(actionButton->Click());
  EXPECT_EQ(fired, (std::vector<std::string>{"click", "story"}));
  EXPECT_FALSE(actionButton->gameObject().ActiveSelf());
  EXPECT_EQ(actionButton->onClick.ListenerCount(), 0u);
}

TEST_F(ButtonEventsAssignTest, AssigningReplacesOtherActions) {
  // This listener sits directly on the button, and AssignEvents drops it, so only "click" is
  // recorded.
  actionButton->onClick.AddListener([this] { fired.push_back("other"); });
  assign->AssignEvents();
  actionButton->Click();
  EXPECT_EQ(fired, std::vector<std::string>{"click"});
}

// Unlike AssignEvents, the custom event is added beside the listeners already there, and removing
// it takes away only its own. Removal also hides the button.
TEST_F(ButtonEventsAssignTest, CustomEventKeepsOtherActionsAndLeavesAlone) {
  actionButton->onClick.AddListener([this] { fired.push_back("other"); });
  assign->AssignCustomEvent();
  assign->RemoveCustomEvent();
  EXPECT_FALSE(actionButton->gameObject().ActiveSelf());
  // The removal hid the button, so it is shown again before the press that proves the other action
  // survived.
  actionButton->gameObject().SetActive(true);
  actionButton->Click();
  EXPECT_EQ(fired, std::vector<std::string>{"other"});
}

TEST_F(ButtonEventsAssignTest, CancelHidesUnlessTheButtonIsKept) {
  assign->AssignEvents();
  // The flag is read at the time of the cancel: while it is set the button stays visible, and once
  // it is cleared the next cancel hides the button and empties its listeners.
  assign->DonotDestroyButton = true;
  assign->CancelEvents();
  EXPECT_TRUE(actionButton->gameObject().ActiveSelf());
  assign->DonotDestroyButton = false;
  assign->CancelEvents();
  EXPECT_FALSE(actionButton->gameObject().ActiveSelf());
  EXPECT_EQ(actionButton->onClick.ListenerCount(), 0u);
}

}  // namespace
