// Scene events fired by an object's own life: created, enabled (with its log
// line), first frame, disabled; the delayed variant fires after its delay and
// not at all when switched off first. Named animation events run their first
// matching entry only.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/scripting/animation_event_triggers.h"
#include "game/scripting/event_triggers.h"
#include "support/world_fixture.h"

namespace {

class EventTriggersTest : public testing_support::WorldTest {
 protected:
  // The world is torn down after this fixture's fields and disables the
  // objects on its way out.
  void TearDown() override {
    for (auto* events : world.FindObjectsOfType<game::EventTriggers>(true))
      events->DisabledEvent.RemoveAllListeners();
  }
  std::vector<std::string> fired;
  auto Note(std::string what) {
    return [this, what] { fired.push_back(what); };
  }
};

TEST_F(EventTriggersTest, LifeEventsFireInOrder) {
  engine::LogCapture log;
  auto& go = Create("Gate");
  go.SetActive(false);
  auto* events = go.AddComponent<game::EventTriggers>();
  events->CreatedEvent.AddListener(Note("created"));
  events->EnabledEvent.AddListener(Note("enabled"));
  events->FirstFrameEvent.AddListener(Note("first"));
  events->DisabledEvent.AddListener(Note("disabled"));
  go.SetActive(true);
  RunFrames(1);
  go.SetActive(false);
  go.SetActive(true);
  RunFrames(1);
  EXPECT_EQ(fired, (std::vector<std::string>{"created", "enabled", "first", "disabled",
                                             "enabled"}));
  EXPECT_EQ(log.Count("Gate Activated"), 2);
}

TEST_F(EventTriggersTest, DelayedEnableFiresAfterItsDelay) {
  auto& go = Create("Later");
  go.SetActive(false);
  auto* delayed = go.AddComponent<game::EventTriggersDelay>();
  delayed->EnableDelay = 1.0f;
  delayed->EnabledEvent.AddListener(Note("late"));
  go.SetActive(true);
  RunSeconds(0.9f);
  EXPECT_TRUE(fired.empty());
  RunSeconds(0.2f);
  EXPECT_EQ(fired, std::vector<std::string>{"late"});
}

TEST_F(EventTriggersTest, DelayedEnableIsDroppedWhenDisabledFirst) {
  auto& go = Create("Dropped");
  go.SetActive(false);
  auto* delayed = go.AddComponent<game::EventTriggersDelay>();
  delayed->EnableDelay = 1.0f;
  delayed->EnabledEvent.AddListener(Note("late"));
  go.SetActive(true);
  RunSeconds(0.5f);
  go.SetActive(false);
  RunSeconds(1.0f);
  EXPECT_TRUE(fired.empty());
}

TEST_F(EventTriggersTest, OnlyTheFirstEntryOfAnEventNameRuns) {
  auto* triggers = Create("Animated").AddComponent<game::AnimationEventTriggers>();
  triggers->AnimationCallBacks.resize(3);
  triggers->AnimationCallBacks[0].EventCallBack = "Pick";
  triggers->AnimationCallBacks[1].EventCallBack = "Drop";
  triggers->AnimationCallBacks[2].EventCallBack = "Drop";
  triggers->AnimationCallBacks[0].OnEventCallBack.AddListener(Note("pick"));
  triggers->AnimationCallBacks[1].OnEventCallBack.AddListener(Note("drop1"));
  triggers->AnimationCallBacks[2].OnEventCallBack.AddListener(Note("drop2"));
  triggers->EventTrigger("Drop");
  triggers->EventTrigger("Unknown");
  EXPECT_EQ(fired, std::vector<std::string>{"drop1"});
}

}  // namespace
