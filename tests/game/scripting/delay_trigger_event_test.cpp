// A delayed event list fires after its delay (scaled or real time); with a
// timer label it counts the whole seconds down on screen and hides the label
// as it fires.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "game/scripting/delay_trigger_event.h"
#include "support/world_fixture.h"

namespace {

class DelayTriggerEventTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    delay = Create("Delay").AddComponent<game::DelayTriggerEvent>();
    delay->Events.AddListener([this] { ++fired; });
    RunFrames(1);  // calls come from inside a running scene
  }
  void AddLabel() {
    label = Create("Countdown").AddComponent<engine::Text>();
    label->gameObject().SetActive(false);
    delay->TimerText = label;
  }

  game::DelayTriggerEvent* delay = nullptr;
  engine::Text* label = nullptr;
  int fired = 0;
};

TEST_F(DelayTriggerEventTest, CountdownShowsWholeSecondsDownToZero) {
  AddLabel();
  std::vector<std::string> shown;
  const double start = engine::Time::ElapsedTime();
  delay->TriggerEvent(3);
  for (int frame = 0; frame < 200 && fired == 0; ++frame) {
    if (label->gameObject().ActiveSelf() &&
        (shown.empty() || shown.back() != label->text))
      shown.push_back(label->text);
    RunFrames(1);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "0"}));
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(label->gameObject().ActiveSelf());
  // The step that reaches zero is followed by one more frame before firing.
  EXPECT_NEAR(engine::Time::ElapsedTime() - start, 3.0 + kStep, 0.5 * kStep);
}

TEST_F(DelayTriggerEventTest, ZeroFiresAtOnceWithoutShowingTheLabel) {
  AddLabel();
  delay->TriggerEvent(0);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(label->gameObject().ActiveSelf());
}

TEST_F(DelayTriggerEventTest, CallsRunSideBySide) {
  delay->TriggerEvent(1);
  delay->TriggerEvent(2);
  RunSeconds(1.1f);
  EXPECT_EQ(fired, 1);
  RunSeconds(1.0f);
  EXPECT_EQ(fired, 2);
}

TEST_F(DelayTriggerEventTest, IgnoringTimeScaleWaitsInRealTime) {
  delay->IgnoreTimeScale = true;
  engine::Time::SetTimeScale(0);
  delay->TriggerEvent(1);
  RunSeconds(1.1f);
  EXPECT_EQ(fired, 1);
}

TEST_F(DelayTriggerEventTest, ScaledDelayStopsWithTime) {
  engine::Time::SetTimeScale(0);
  delay->TriggerEvent(1);
  RunSeconds(2);
  EXPECT_EQ(fired, 0);
}

TEST_F(DelayTriggerEventTest, DisablingDropsThePendingEvents) {
  delay->TriggerEvent(1);
  RunSeconds(0.5f);
  delay->gameObject().SetActive(false);
  delay->gameObject().SetActive(true);
  RunSeconds(1);
  EXPECT_EQ(fired, 0);
}

}  // namespace
