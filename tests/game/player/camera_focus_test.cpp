// A focus shot goes live after its delay, fires its start event, holds, and
// releases the camera before its end event; with EndManually the end waits
// for FocusEnd(), which also turns the view behind the player.
#include <gtest/gtest.h>

#include "engine/camera/virtual_camera.h"
#include "game/player/camera_focus.h"
#include "game/player/camera_rig_fixture.h"

namespace {

using camera_testing::CameraRigTest;
using game::CameraFocus;

// Configure runs inside the rig's build scope, so the focus component has its shot, delays and
// listeners before it wakes. The listeners turn each event into a time relative to focusedAt,
// which the tests compare with the configured delays.
class CameraFocusTest : public CameraRigTest {
 protected:
  void Configure() override {
    focusObject = &Create("FocusShot");
    focus = focusObject->AddComponent<CameraFocus>();
    shot = Create("FocusCam").AddComponent<engine::VirtualCamera>();
    focus->VirtualCameraFocus = shot;
    focus->FocusTimer = 1;
    focus->StartEventDelay = 0.5f;
    focus->EndEventDelay = 0.5f;
    focus->On_VirtualCameraFocus_Start.AddListener([this] { startAt = Now(); });
    focus->On_VirtualCameraFocus_End.AddListener([this] { endAt = Now(); });
  }
  double Now() const { return engine::Time::ElapsedTime() - focusedAt; }
  // Even a zero start delay waits for the next frame.
  void StartFocus() {
    focusedAt = engine::Time::ElapsedTime();
    focus->Focus();
    RunFrames(1);
  }

  engine::GameObject* focusObject = nullptr;
  CameraFocus* focus = nullptr;
  engine::VirtualCamera* shot = nullptr;
  double focusedAt = 0;
  // A negative value means the event has not fired, because Now() cannot fall below zero once
  // focusedAt is set.
  double startAt = -1;
  double endAt = -1;
};

// No test step calls Focus() here: the single frame run by the rig's SetUp is enough for the shot
// to be switched off.
TEST_F(CameraFocusTest, FocusCameraStartsSwitchedOff) {
  EXPECT_FALSE(shot->gameObject().ActiveSelf());
}

TEST_F(CameraFocusTest, AutomaticShotRunsItsEventsOnTime) {
  StartFocus();
  EXPECT_TRUE(shot->gameObject().ActiveSelf());
  EXPECT_EQ(shot->priority, 11);
  EXPECT_FALSE(input->CanControl);
  RunSeconds(0.6f);
  // Each wait resumes on the first frame at or after its time.
  EXPECT_NEAR(startAt, 0.5 + kStep, 1.5 * kStep);
  RunSeconds(2.0f);
  // 0.5 start delay + 1 hold + 0.1 + 0.5 end delay.
  EXPECT_NEAR(endAt, 2.1 + kStep, 3 * kStep);
  EXPECT_FALSE(shot->gameObject().ActiveSelf());
  EXPECT_EQ(shot->priority, 0);
  EXPECT_TRUE(input->CanControl);
  EXPECT_TRUE(focusObject->ActiveSelf());
}

TEST_F(CameraFocusTest, ManualShotWaitsForFocusEnd) {
  focus->EndManually = true;
  StartFocus();
  // Five seconds is well past the 2.1 at which an automatic shot would have ended, so an endAt
  // still at -1 shows that the hold is open-ended.
  RunSeconds(5);
  EXPECT_LT(endAt, 0);
  EXPECT_TRUE(shot->gameObject().ActiveSelf());
  EXPECT_FALSE(input->CanControl);

  Player().SetLocalEulerAngles({0, 270, 0});
  // The clock restarts so that endAt measures from FocusEnd() alone. The expected time is then the
  // bare 0.5 end delay, without the start delay, hold or extra 0.1 of the automatic path.
  focusedAt = engine::Time::ElapsedTime();
  focus->FocusEnd();
  // The shot goes off inside the FocusEnd() call, before another frame runs; the end event follows
  // after its delay.
  EXPECT_FALSE(shot->gameObject().ActiveSelf());
  RunSeconds(0.6f);
  EXPECT_NEAR(endAt, 0.5, 1.5 * kStep);
  EXPECT_TRUE(input->CanControl);
  EXPECT_NEAR(orbit->horizontalAxis.value, -90, 1e-3f);
  // A manual end also switches off the object that carries the focus component, whereas the
  // automatic end leaves it active.
  EXPECT_FALSE(focusObject->ActiveSelf());
}

TEST_F(CameraFocusTest, AutomaticEndDoesNotTurnTheView) {
  // Any heading other than -90 would do, since -90 is what turning behind a player at 270 gives.
  // The later ASSERT on endAt makes sure the shot really ended before the view is judged.
  orbit->horizontalAxis.value = 33;
  Player().SetLocalEulerAngles({0, 270, 0});
  StartFocus();
  RunSeconds(2.5f);
  ASSERT_GT(endAt, 0);
  EXPECT_NEAR(orbit->horizontalAxis.value, 33, 1e-3f);
}

TEST_F(CameraFocusTest, BlendsAreSetForTheCutAwayAndTheReturn) {
  focus->BlendModeStart = {engine::CameraBlendStyle::HardIn, 1, {}};
  focus->BlendModeEnd = {engine::CameraBlendStyle::Cut, 0, {}};
  StartFocus();
  EXPECT_EQ(director->defaultBlend.style, engine::CameraBlendStyle::HardIn);
  // Together with StartFocus's frame this passes the 0.5 start delay and the 1 second hold but
  // stops short of the end event at 2.1, so the return blend must be in place before that event.
  RunSeconds(1.6f);
  EXPECT_EQ(director->defaultBlend.style, engine::CameraBlendStyle::Cut);
}

TEST_F(CameraFocusTest, FollowAndLookAtThePlayerWhenAsked) {
  focus->FollowPlayer = true;
  focus->LookAtPlayer = true;
  StartFocus();
  EXPECT_EQ(shot->follow.Get(), &Player());
  EXPECT_EQ(shot->lookAt.Get(), &Player());
}

TEST_F(CameraFocusTest, SwitchingTheShotOffStopsItWhereItIs) {
  StartFocus();
  // 0.2 seconds falls inside the 0.5 start delay, so neither event has fired yet. The 3 seconds
  // afterwards outlast the whole 2.1 second sequence, which shows the pending waits were dropped
  // and not just paused.
  RunSeconds(0.2f);
  focusObject->SetActive(false);
  RunSeconds(3);
  EXPECT_LT(startAt, 0);
  EXPECT_LT(endAt, 0);
}

}  // namespace
