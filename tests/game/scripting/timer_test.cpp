// A countdown shows minutes and seconds, counting the current second, and runs
// its end events once, one frame after the time is used up.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "game/scripting/timer.h"
#include "support/world_fixture.h"

namespace {

// Checks the countdown's text on its own and then the running timer. Format is tested as a plain
// function over a table of times. The fixture gives a ten-second Timer a label inside a frame
// object and counts its end events; the tests start, restart or stop it and step frames.
struct DisplayCase {
  float secondsLeft;
  const char* shown;
};

class TimerDisplayTest : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(TimerDisplayTest, ShowsTheSecondBeingCounted) {
  EXPECT_EQ(game::Timer::Format(GetParam().secondsLeft), GetParam().shown);
}

// The values fit adding one second and cutting off the fraction: 59.5 becomes 60, shown as 01:00.
// The whole 125.0 gives 02:06, where plain rounding up would give 02:05.
INSTANTIATE_TEST_SUITE_P(Times, TimerDisplayTest,
                         ::testing::Values(DisplayCase{9.98f, "00:10"}, DisplayCase{0.5f, "00:01"},
                                           DisplayCase{0.01f, "00:01"}, DisplayCase{59.5f, "01:00"},
                                           DisplayCase{58.9f, "00:59"}, DisplayCase{125.0f, "02:06"}));

class TimerTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    auto& frame = Create("TimerFrame");
    label = Create("TimerText", &frame.transform()).AddComponent<engine::Text>();
    timer = Create("Timer").AddComponent<game::Timer>();
    timer->timeText = label;
    timer->OnTimerEndEvents.AddListener([this] { ++ends; });
  }
  // The label's parent, which the timer shows while counting and hides at the end.
  engine::GameObject& Frame() const { return label->transform().Parent()->gameObject(); }

  engine::Text* label = nullptr;
  game::Timer* timer = nullptr;
  int ends = 0;
};

TEST_F(TimerTest, CountsDownAndEndsOnceAFrameAfterZero) {
  engine::LogCapture log;
  timer->StartTimer(true);
  RunFrames(1);
  // One frame leaves about 9.98 s, which still counts as the tenth second.
  EXPECT_EQ(label->text, "00:10");
  EXPECT_TRUE(Frame().ActiveSelf());
  // The limit of 700 frames is about 11.7 s, enough for the ten-second countdown.
  EXPECT_TRUE(RunUntil(700, [&] { return timer->timeRemaining <= 0; }));
  EXPECT_EQ(label->text, "00:00");
  EXPECT_EQ(ends, 0);
  RunFrames(1);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(log.Count("Time has run out!"), 1);
  EXPECT_FALSE(timer->timerIsRunning);
  // Refilled to the total, ready for another start.
  EXPECT_FLOAT_EQ(timer->timeRemaining, 10.0f);
  EXPECT_FALSE(Frame().ActiveSelf());
  // Longer than a full countdown, so a timer that had restarted by itself would show up as a
  // second end.
  RunSeconds(11);
  EXPECT_EQ(ends, 1);
}

TEST_F(TimerTest, StartingAgainRestartsFromTheTotal) {
  timer->StartTimer(true);
  RunSeconds(5);
  timer->StartTimer(true);
  RunFrames(1);
  EXPECT_EQ(label->text, "00:10");
  // The first countdown would have ended 5 s after the restart; the second still has almost half a
  // second left.
  RunSeconds(9.5f);
  EXPECT_EQ(ends, 0);
}

TEST_F(TimerTest, StoppingHidesAndNeverEnds) {
  timer->StartTimer(true);
  RunSeconds(2);
  timer->StartTimer(false);
  EXPECT_FALSE(label->gameObject().ActiveSelf());
  // About 8 s were left when it was stopped, so 12 s would have reached the end.
  RunSeconds(12);
  EXPECT_EQ(ends, 0);
}

}  // namespace
