// Guide steps start once by id, survive a restart in the middle and complete
// once; the reach volume fires the step's events when armed.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/scripting/trigger_events.h"
#include "game/zoo/guide_events.h"
#include "support/game_fixture.h"

namespace {

using game::GuideEvent;
using game::GuideEventsManager;

// Builds guide events that write their starts and completions to a shared log, so tests can check
// both which event ran and in what order. AddEvent registers each event with the manager, which
// then picks events by id or by their stored flags. The preferences carry the state between calls,
// under keys made from the event name plus IsActive or Complete. The last test works on the reach
// volume and does not use the manager.
class GuideEventsTest : public testing_support::GameTest {
 protected:
  GuideEvent* AddEvent(int id, const std::string& name) {
    auto* e = Create(name).AddComponent<GuideEvent>();
    e->EventID = id;
    e->EventName = name;
    // The name is captured by value because the parameter is a reference that may not outlive
    // AddEvent.
    e->On_Event_Start.AddListener([this, name] { log.push_back("start " + name); });
    e->On_Event_Complete.AddListener([this, name] { log.push_back("complete " + name); });
    manager->GuideEvents.emplace_back(e);
    return e;
  }
  // The base class is constructed before this member, so Create can already be called here.
  GuideEventsManager* manager = Create("Guide").AddComponent<GuideEventsManager>();
  std::vector<std::string> log;
};

TEST_F(GuideEventsTest, ActivatingAnIdStartsOnlyItsIncompleteEvents) {
  GuideEvent* meet = AddEvent(7, "MeetGuide");
  AddEvent(7, "WalkToLion");
  AddEvent(8, "Later");
  prefs.SetInt("MeetGuideComplete", 1);
  engine::LogCapture capture;
  manager->ActivateEvent(7);
  EXPECT_EQ(log, std::vector<std::string>{"start WalkToLion"});
  EXPECT_TRUE(capture.Contains("MeetGuide is complete"));
  EXPECT_EQ(prefs.GetInt("WalkToLionIsActive"), 1);
  EXPECT_FALSE(meet->GetActiveState());
  manager->ActivateEvent(42);
  EXPECT_EQ(log.size(), 1u) << "an id without events does nothing";
}

TEST_F(GuideEventsTest, ARestartResumesTheRunningEventAndCompletionRunsOnce) {
  GuideEvent* walk = AddEvent(3, "WalkToLion");
  manager->ActivateEvent(3);
  // The game restarts: the stored flag is all that is left.
  manager->CheckIfGuideEventActive();
  // The first start came from ActivateEvent and the second from the check, which found the active
  // flag still stored.
  EXPECT_EQ(log, (std::vector<std::string>{"start WalkToLion", "start WalkToLion"}));
  walk->EventComplete();
  walk->EventComplete();
  EXPECT_EQ(log.back(), "complete WalkToLion");
  EXPECT_EQ(std::count(log.begin(), log.end(), "complete WalkToLion"), 1);
  EXPECT_EQ(prefs.GetInt("WalkToLionIsActive"), 0);
  EXPECT_EQ(prefs.GetInt("WalkToLionComplete"), 1);
  manager->CheckIfGuideEventActive();
  manager->ActivateEvent(3);
  // Two starts and one completion make three; neither call above added an entry.
  EXPECT_EQ(log.size(), 3u) << "a complete event never starts again";
}

TEST_F(GuideEventsTest, TheReachVolumeFiresTheStepWhenArmed) {
  auto* goTo = Create("GoTo").AddComponent<game::GuideGotoPlayerEvents>();
  auto& volume = Create("ReachVolume");
  goTo->Trigger = &volume;
  goTo->CTE_Event = volume.AddComponent<game::CustomTriggerEnterEvent>();
  int reached = 0;
  goTo->OnAI_ReachPlayer.AddListener([&] { ++reached; });
  // Adds 100 so that a leftover handler would show: reached would be 101 after the first entry
  // instead of 1.
  goTo->CTE_Event->EnterEvent.AddListener([&] { reached += 100; });
  goTo->AssignEvents_TriggerState(true);
  EXPECT_TRUE(volume.ActiveSelf());
  goTo->CTE_Event->EnterEvent.Invoke();
  EXPECT_EQ(reached, 1) << "the volume's own events were replaced";
  engine::LogCapture capture;
  goTo->RemoveEvents_TriggerState(false);
  goTo->CTE_Event->EnterEvent.Invoke();
  EXPECT_EQ(reached, 1);
  EXPECT_FALSE(volume.ActiveSelf());
  EXPECT_TRUE(capture.Contains("NPC dialogur Trigger Deavtivated"));
}

}  // namespace
