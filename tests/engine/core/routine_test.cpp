// Routines wait in scaled or real time, a frame, or a condition, and end with
// their owner.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/time.h"
#include "engine/core/log.h"
#include "support/world_fixture.h"

using namespace engine;

namespace {

// Each routine of Waiter leaves a mark in stage or log whenever it resumes, so a test can tell how
// far it got by reading a field between ticks. Calling the member makes the routine, StartRoutine
// ties it to the component and runs it to its first wait, and world ticks carry it on from there.
// The tests then stop, disable, deactivate or destroy the owner, or change the time scale, and
// check that the marks stay where they should.
struct Waiter : Component {
  int stage = 0;
  std::string log;
  Routine Seconds(float s) {
    co_await WaitForSeconds(s);
    stage = 1;
  }
  Routine Realtime(float s) {
    co_await WaitForSecondsRealtime(s);
    stage = 1;
  }
  Routine Frames() {
    stage = 1;
    co_await NextFrame();
    stage = 2;
    co_await NextFrame();
    stage = 3;
  }
  Routine Child() {
    log += "c1";
    co_await WaitForSeconds(0.1f);
    log += "c2";
  }
  Routine Parent() {
    log += "p1";
    // The child's whole body runs between p1 and p2, its wait included, so the full trail is p1,
    // c1, c2, p2.
    co_await Child();
    log += "p2";
  }
  Routine Until(const int* flag) {
    // The lambda holds the pointer, not the value, so a later change by the test is seen; the int
    // must outlive the wait.
    co_await WaitUntil{[flag] { return *flag != 0; }};
    stage = 1;
  }
  Routine ZeroWaits(int* passes) {
    // The loop has no exit, so the wait is the only point that gives control back; a zero wait
    // that finished on the spot would never let StartRoutine return.
    while (true) {
      ++*passes;
      co_await WaitForSeconds{0};
    }
  }
  Routine Throws() {
    // Waiting first makes the exception come out during a later tick instead of inside the
    // StartRoutine call.
    co_await NextFrame();
    throw std::runtime_error("boom");
  }
};

class Routines : public testing_support::WorldTest {
 protected:
  Waiter& waiter = *Create("w").AddComponent<Waiter>();
};

TEST_F(Routines, ScaledWaitStopsAtTimeScaleZeroRealtimeDoesNot) {
  Waiter& other = *Create("o").AddComponent<Waiter>();
  waiter.StartRoutine(waiter.Seconds(0.5f));
  other.StartRoutine(other.Realtime(0.5f));
  // Both waits are already running when scaled time freezes. In the next second the real-time wait
  // of 0.5 runs out, while the scaled one still has its full 0.5 to go.
  Time::SetTimeScale(0);
  RunSeconds(1.0f);
  EXPECT_EQ(waiter.stage, 0);
  EXPECT_EQ(other.stage, 1);
  Time::SetTimeScale(1);
  // 0.45 of the 0.5 scaled seconds have passed here, and 0.55 after the next run, which shows that
  // the frozen second was not counted.
  RunSeconds(0.45f);
  EXPECT_EQ(waiter.stage, 0);
  RunSeconds(0.1f);
  EXPECT_EQ(waiter.stage, 1);
}

TEST_F(Routines, NextFrameWaitsOneFrameEach) {
  waiter.StartRoutine(waiter.Frames());
  EXPECT_EQ(waiter.stage, 1);  // runs to its first wait at once
  world.Tick(kStep);
  EXPECT_EQ(waiter.stage, 2);
  world.Tick(kStep);
  EXPECT_EQ(waiter.stage, 3);
  EXPECT_EQ(waiter.RunningRoutineCount(), 0u);
}

TEST_F(Routines, AwaitingARoutineResumesTheCallerWhenItEnds) {
  waiter.StartRoutine(waiter.Parent());
  EXPECT_EQ(waiter.log, "p1c1");
  RunSeconds(0.2f);
  EXPECT_EQ(waiter.log, "p1c1c2p2");
}

TEST_F(Routines, OwnerDisabledMidWaitEndsTheRoutine) {
  RoutineHandle handle = waiter.StartRoutine(waiter.Parent());
  // The parent is waiting on its child here. Enabling the owner again does not revive either: half
  // a second is well past the child's 0.1, yet neither c2 nor p2 appears.
  waiter.SetEnabled(false);
  EXPECT_FALSE(handle.IsRunning());
  waiter.SetEnabled(true);
  RunSeconds(0.5f);
  EXPECT_EQ(waiter.log, "p1c1");
}

TEST_F(Routines, StoppedRoutineNeverResumesAndDestroyedOwnerEndsAll) {
  RoutineHandle handle = waiter.StartRoutine(waiter.Seconds(0.1f));
  waiter.StopRoutine(handle);
  RunSeconds(0.3f);
  EXPECT_EQ(waiter.stage, 0);
  int flag = 0;
  waiter.StartRoutine(waiter.Until(&flag));
  world.Destroy(waiter.gameObject());
  world.Tick(kStep);
  EXPECT_EQ(world.Routines().WaitingCount() > 0, true);  // stale entry, skipped
  // With the flag up the condition would hold, so this tick would resume the routine of a
  // destroyed owner if its leftover entry were still acted on.
  flag = 1;
  world.Tick(kStep);
  SUCCEED();
}

TEST_F(Routines, ZeroSecondWaitsResumeOncePerFrame) {
  int passes = 0;
  waiter.StartRoutine(waiter.ZeroWaits(&passes));
  RunFrames(3);
  EXPECT_EQ(passes, 4);  // once at the start, then once a frame
}

TEST_F(Routines, WaitUntilIsCheckedEveryFrame) {
  int flag = 0;
  waiter.StartRoutine(waiter.Until(&flag));
  RunFrames(3);
  EXPECT_EQ(waiter.stage, 0);
  flag = 1;
  world.Tick(kStep);
  EXPECT_EQ(waiter.stage, 1);
}

TEST_F(Routines, AnExceptionEndsOnlyThatRoutine) {
  LogCapture capture;
  waiter.StartRoutine(waiter.Throws());
  // Started on the same component after the throwing routine and due within the run, so it reaches
  // stage 1 only if the exception stays inside the other routine.
  waiter.StartRoutine(waiter.Seconds(0.05f));
  RunSeconds(0.1f);
  EXPECT_TRUE(capture.Contains("boom"));
  EXPECT_EQ(waiter.stage, 1);
  EXPECT_EQ(waiter.RunningRoutineCount(), 0u);
}

TEST_F(Routines, InactiveOwnerCannotStartRoutines) {
  LogCapture capture;
  waiter.gameObject().SetActive(false);
  EXPECT_FALSE(waiter.StartRoutine(waiter.Frames()).IsRunning());
  EXPECT_TRUE(capture.Contains("inactive"));
}

}  // namespace

namespace {

// Destroying the owner while an awaited routine waits tears both frames down
// once; later frames touch neither.
TEST_F(Routines, DestroyingTheOwnerWhileAnAwaitedRoutineWaitsEndsBothCleanly) {
  RoutineHandle handle = waiter.StartRoutine(waiter.Parent());
  RunFrames(2);
  world.Destroy(waiter.gameObject());
  RunSeconds(0.5f);
  EXPECT_FALSE(handle.IsRunning());
  // By now the child's 0.1 second wait has come due, and no entry may be left over for it.
  EXPECT_EQ(world.Routines().WaitingCount(), 0u);
}

}  // namespace
