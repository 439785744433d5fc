// Touch phases over frames: began, moved with its delta, stationary, ended,
// cancelled; a touch that begins and ends between two frames shows both.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "support/world_fixture.h"

namespace {

using engine::InputSystem;
using engine::TouchPhase;

// Touches are read here between feeding and ticking: a fed change shows at once, and the tick then
// closes that frame and settles the phase for the next.
class TouchPhasesTest : public testing_support::WorldTest {
 protected:
  InputSystem& input = world.System<InputSystem>();
  // The phase a component would read this frame (inputs fed before Tick).
  TouchPhase PhaseAfterFeeding(int index = 0) { return input.GetTouch(index).phase; }
};

// Walks one finger through a whole touch. The finger id 7 is what the feeding calls use, while
// reads go by index, here 0.
TEST_F(TouchPhasesTest, FingerGoesThroughItsPhases) {
  input.BeginTouch(7, {10, 10});
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(PhaseAfterFeeding(), TouchPhase::Began);
  world.Tick(kStep);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
  input.MoveTouch(7, {14, 13});
  // Moves within one frame add up: (4, 3) and then (6, 2) give a delta of (10, 5), not just the
  // last step.
  input.MoveTouch(7, {20, 15});
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(input.GetTouch(0).deltaPosition, engine::Vector2(10, 5));
  EXPECT_EQ(input.GetTouch(0).fingerId, 7);
  // A frame without a move turns the phase to Stationary and clears the delta, so old movement is
  // not read again.
  world.Tick(kStep);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(input.GetTouch(0).deltaPosition, engine::Vector2(0, 0));
  // An ended touch stays in the list until the next tick, which gives readers one frame to see the
  // end.
  input.EndTouch(7);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  world.Tick(kStep);
  EXPECT_EQ(input.TouchCount(), 0);
}

// When both come before a tick, Began is shown first and the end is held back one frame. The touch
// therefore outlives its release by a tick, and a reader that checks once a frame sees both
// phases.
TEST_F(TouchPhasesTest, QuickTapReportsBeganThenEnded) {
  input.BeginTouch(1, {5, 5});
  input.EndTouch(1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  world.Tick(kStep);
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  world.Tick(kStep);
  EXPECT_EQ(input.TouchCount(), 0);
}

// Finger 2 was the second to begin, so it is read at index 1. The cancelled touch keeps its last
// position for its final frame and then leaves the list, while finger 1 stays at index 0.
TEST_F(TouchPhasesTest, CancelAndTwoFingers) {
  input.BeginTouch(1, {0, 0});
  input.BeginTouch(2, {50, 50});
  world.Tick(kStep);
  input.CancelTouch(2);
  input.MoveTouch(2, {60, 60});  // after the end: ignored
  EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Canceled);
  EXPECT_EQ(input.GetTouch(1).position, engine::Vector2(50, 50));
  world.Tick(kStep);
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).fingerId, 1);
}

// The repeated begin adds no second entry for the same id; it is reported in the log instead.
TEST_F(TouchPhasesTest, SecondBeginOfALiveFingerIsIgnored) {
  engine::LogCapture log;
  input.BeginTouch(3, {0, 0});
  input.BeginTouch(3, {9, 9});
  EXPECT_EQ(input.TouchCount(), 1);
  EXPECT_TRUE(log.Contains("finger 3 began twice"));
}

}  // namespace
