// The three-animal counter shows its count and completes the current activity
// four seconds after the third animal; every further animal starts another.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/enclosures/counter.h"
#include "game/scripting/activity.h"
#include "game/scripting/activity_manager.h"
#include "support/game_fixture.h"

namespace {

// Checks the counter's text and the delayed completion it triggers in the activity manager. SetUp
// registers one activity whose completion is counted, and the tests report animals and let time
// pass.
class CounterTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    // Holds back waking until the activity list and the text field are filled in.
    engine::World::BuildScope scope(world);
    auto* activities = Create("Activities").AddComponent<game::ActivityManager>();
    auto* mission = Create("Mission").AddComponent<game::Activity>();
    mission->OnComplete.AddListener([this] { ++completions; });
    activities->Activity.push_back({0, mission});
    counter = Create("Counter").AddComponent<game::Counter>();
    counter->countTxt = Create("CountText").AddComponent<engine::Text>();
  }
  game::Counter* counter = nullptr;
  int completions = 0;
};

TEST_F(CounterTest, CompletesTheActivityFourSecondsAfterTheThirdAnimal) {
  RunFrames(1);
  EXPECT_EQ(counter->countTxt->text, "Animals : 0/3");
  counter->TaskDone();
  counter->TaskDone();
  EXPECT_EQ(counter->countTxt->text, "Animals : 2/3");
  // Longer than the delay, to show that two animals start no timer.
  RunSeconds(5);
  EXPECT_EQ(completions, 0);
  counter->TaskDone();
  // 3.9 seconds is just short of the delay, and the next 0.2 takes the total to 4.1.
  RunSeconds(3.9f);
  EXPECT_EQ(completions, 0);
  RunSeconds(0.2f);
  EXPECT_EQ(completions, 1);
  counter->TaskDone();
  EXPECT_EQ(counter->countTxt->text, "Animals : 4/3");
  RunSeconds(4.1f);
  EXPECT_EQ(completions, 2);
}

}  // namespace
