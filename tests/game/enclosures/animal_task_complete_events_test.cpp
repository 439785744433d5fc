// Task counters count from the value stored when they first ran; only the
// feeding count ever grows, so the other task types fire only with no repeats.
#include <gtest/gtest.h>

#include "enclosure_fixture.h"
#include "game/enclosures/animal_task_complete_events.h"
#include "game/enclosures/multiple_tasks_event.h"

namespace {

using game::AnimalTaskCompleteEvents;
using testing_support::EnclosureTest;

// Checks two kinds of progress listener: one that watches an animal's stored counts and one that
// moves a slider as tasks are reported. Watch attaches a counter to the fixture's enclosure and
// counts its completions in fired. Tests then feed the animal and run frames so the counter can
// notice. The slider tests call the task method directly and need no frames between calls.
class TaskCountersTest : public EnclosureTest {
 protected:
  AnimalTaskCompleteEvents& Watch(AnimalTaskCompleteEvents::TaskType type, int repeats) {
    auto* events = Create("Watch").AddComponent<AnimalTaskCompleteEvents>();
    events->Animal = enclosure->AnimalEnclosureStatus;
    events->Task = type;
    events->TaskRepeatCount = repeats;
    events->On_Task_Complete.AddListener([this] { ++fired; });
    // The counter takes its starting value here, so the store must be prepared before Watch and
    // raised only afterwards.
    RunFrames(1);
    return *events;
  }
  int fired = 0;
};

// Starting at 7 with 3 repeats, the goal is 10. Two feedings give 9 and nothing fires, the third
// reaches 10, and a fourth must not fire again.
TEST_F(TaskCountersTest, FeedAnimalCountsFromTheStoredValue) {
  prefs.SetInt(game::keys::FeedCount("Lion"), 7);
  Watch(AnimalTaskCompleteEvents::TaskType::FeedAnimal, 3);
  enclosure->UpdateFeedingCount();
  enclosure->UpdateFeedingCount();
  RunFrames(30);
  EXPECT_EQ(fired, 0) << "9 of 10";
  enclosure->UpdateFeedingCount();
  RunFrames(15);
  EXPECT_EQ(fired, 1);
  enclosure->UpdateFeedingCount();
  RunFrames(30);
  EXPECT_EQ(fired, 1) << "fires once";
}

struct OtherTaskCase {
  AnimalTaskCompleteEvents::TaskType type;
  int repeats;
  int fired;
};

class OtherTasks : public TaskCountersTest, public ::testing::WithParamInterface<OtherTaskCase> {};

TEST_P(OtherTasks, FireOnlyWithoutRepeatsBecauseNothingRaisesTheirCount) {
  Watch(GetParam().type, GetParam().repeats);
  // A feeding is added to show that it does not count towards the other task types.
  enclosure->UpdateFeedingCount();
  RunFrames(31);
  EXPECT_EQ(fired, GetParam().fired);
}

// With 0 repeats the goal equals the starting value and is met at once; with 1 or 2 it is never
// reached here.
INSTANTIATE_TEST_SUITE_P(
    Counters, OtherTasks,
    ::testing::Values(OtherTaskCase{AnimalTaskCompleteEvents::TaskType::PlayWithToy, 1, 0},
                      OtherTaskCase{AnimalTaskCompleteEvents::TaskType::SpecialInteraction, 1, 0},
                      OtherTaskCase{AnimalTaskCompleteEvents::TaskType::AnimalControl, 2, 0},
                      OtherTaskCase{AnimalTaskCompleteEvents::TaskType::PlayWithToy, 0, 1},
                      OtherTaskCase{AnimalTaskCompleteEvents::TaskType::AnimalControl, 0, 1}));

struct SliderCase {
  int total;
  bool decrease;
  // The values match a whole-number step of 10 / total: 3 tasks move 3 each to 9, or down from 10
  // to 1; 4 tasks move 2 each to 8; 12 tasks give a step of 0.
  float afterAll;
};

class MultipleTasks : public EnclosureTest, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(MultipleTasks, MovesTheSliderByWholeStepsAndFiresFromTheLastTaskOn) {
  const SliderCase& c = GetParam();
  auto* tasks = Create("Tasks").AddComponent<game::MultipleTasksEvent>();
  tasks->TotalTasks = c.total;
  tasks->DecreaseSlider = c.decrease;
  tasks->TaskSlider = Create("Slider").AddComponent<engine::Slider>();
  int fired = 0;
  tasks->On_All_Tasks_Complete.AddListener([&] { ++fired; });
  RunFrames(1);
  for (int i = 0; i < c.total; ++i) tasks->TackComplete();
  EXPECT_FLOAT_EQ(tasks->TaskSlider->Value(), c.afterAll);
  EXPECT_EQ(fired, 1);
  // One call beyond the total fires the event again, so listeners have to cope with repeats.
  tasks->TackComplete();
  EXPECT_EQ(fired, 2);
}

INSTANTIATE_TEST_SUITE_P(Slider, MultipleTasks,
                         ::testing::Values(SliderCase{3, false, 9}, SliderCase{3, true, 1},
                                           SliderCase{4, false, 8}, SliderCase{12, false, 0}));

}  // namespace
