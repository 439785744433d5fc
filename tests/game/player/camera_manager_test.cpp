// The rig turns its pivot from the camera axes each physics step with the
// pitch kept within -20..+40 degrees, turns the view behind the player, and
// switches form cameras, camera groups and blends as the forms ask.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "game/player/camera_manager.h"
#include "game/player/camera_rig_fixture.h"

namespace {

using camera_testing::CameraRigTest;
using game::CameraManager;

// Both values are Euler degrees as the transform reports them, in 0 to 360, so a pitch of -20
// appears as 340.
struct PitchCase {
  float pitch;
  float limited;
};

class CameraPitchLimitTest : public CameraRigTest,
                             public ::testing::WithParamInterface<PitchCase> {};

TEST_P(CameraPitchLimitTest, PivotPitchIsLimitedOnTheNextPhysicsStep) {
  pivot->SetLocalEulerAngles({GetParam().pitch, 30, 0});
  RunFrames(2);
  const engine::Vector3 euler = pivot->LocalEulerAngles();
  EXPECT_NEAR(euler.x, GetParam().limited, 1e-2f);
  EXPECT_NEAR(euler.y, 30, 1e-2f);
  // Roll may read as a hair below 360 instead of 0. Shifting by 180 before fmod folds it back:
  // 359.99 becomes 539.99, then 179.99, then -0.01.
  EXPECT_NEAR(std::fmod(euler.z + 180.0f, 360.0f) - 180.0f, 0, 1e-2f);
}

// Pitches past a limit go to the limit on their own side: 50 and 45 come back to 40, and 300,
// which is -60, comes up to 340, which is -20. 30 and 350 are within range and must pass
// unchanged.
INSTANTIATE_TEST_SUITE_P(Pitches, CameraPitchLimitTest,
                         ::testing::Values(PitchCase{50, 40}, PitchCase{300, 340},
                                           PitchCase{30, 30}, PitchCase{350, 350},
                                           PitchCase{45, 40}));

// 180 is the seam between the half that is limited to 40 and the half that is limited to 340, and
// belongs to neither. The limits themselves map to themselves, so limiting twice changes nothing
// there.
TEST(CameraPitchLimit, StraightDownIsLeftAlone) {
  EXPECT_EQ(CameraManager::LimitPitch(180), 180);
  EXPECT_EQ(CameraManager::LimitPitch(40), 40);
  EXPECT_EQ(CameraManager::LimitPitch(340), 340);
}

// The fixture parents the pivot to the player at height 1.5 and names both axes. On waking, the
// rig keeps that offset, detaches the pivot and blanks the names, because it feeds the axes'
// inputValue itself. It also finds the input manager, which the fixture never assigns.
TEST_F(CameraRigTest, InitDetachesThePivotAndClearsTheAxisNames) {
  EXPECT_EQ(pivot->Parent(), nullptr);
  EXPECT_EQ(rig->FollowTargetOffset, engine::Vector3(0, 1.5f, 0));
  EXPECT_TRUE(orbit->horizontalAxis.inputAxisName.empty());
  EXPECT_TRUE(orbit->verticalAxis.inputAxisName.empty());
  EXPECT_EQ(rig->Controller.Get(), input);
}

TEST_F(CameraRigTest, ResetBackWithThePlayerAt270ReadsMinus90) {
  Player().SetLocalEulerAngles({0, 270, 0});
  rig->CameraResetBack();
  // 270 wraps to 270 - 360 = -90. No frame runs after the call, so the axis and the pivot must
  // both be turned at once.
  EXPECT_NEAR(orbit->horizontalAxis.value, -90, 1e-3f);
  EXPECT_NEAR(engine::Heading(pivot->Forward()), -90, 1e-2f);
}

TEST_F(CameraRigTest, InputTurnsThePivotAndFollowsThePlayer) {
  Player().SetPosition({5, 0, 2});
  world.System<engine::InputSystem>().SetAxis("Mouse X", 2);
  RunFrames(1);
  EXPECT_GT(rig->x, 0);
  EXPECT_FLOAT_EQ(orbit->horizontalAxis.inputValue, rig->x);
  // The pivot is no longer a child of the player, so this position is the rig's own work: player
  // (5, 0, 2) plus the offset (0, 1.5, 0).
  EXPECT_NEAR(pivot->Position().x, 5, 1e-4f);
  EXPECT_NEAR(pivot->Position().y, 1.5f, 1e-4f);
  EXPECT_GT(pivot->LocalEulerAngles().y, 0);
}

TEST_F(CameraRigTest, WithoutControlTheOrbitsGetNoInputAndThePivotStays) {
  input->CanControl = false;
  const engine::Vector3 before = pivot->Position();
  const engine::Quaternion rotation = pivot->Rotation();
  Player().SetPosition({5, 0, 2});
  // A leftover input value that the rig must clear to zero. If it merely stopped writing, the
  // orbit would go on turning with 0.7 after control was taken away.
  orbit->horizontalAxis.inputValue = 0.7f;
  world.System<engine::InputSystem>().SetAxis("Mouse X", 2);
  RunFrames(3);
  EXPECT_EQ(orbit->horizontalAxis.inputValue, 0);
  EXPECT_EQ(rig->x, 0);
  EXPECT_EQ(pivot->Position(), before);
  EXPECT_EQ(pivot->Rotation(), rotation);
}

TEST_F(CameraRigTest, BlendSwitchMakesTheNextChangeACut) {
  rig->CameraBlendModeEaseInOut(true);
  EXPECT_EQ(director->defaultBlend.style, engine::CameraBlendStyle::EaseInOut);
  EXPECT_EQ(director->defaultBlend.duration, 2);
  rig->CameraBlendModeEaseInOut(false);
  EXPECT_TRUE(director->defaultBlend.IsCut());
  auto* shot = Create("Shot").AddComponent<engine::VirtualCamera>();
  // Priority 50 makes this shot win over the orbit camera. With a cut in place one frame is enough
  // for it to be active with no blend running; the 2 second ease would still be under way.
  shot->priority = 50;
  RunFrames(1);
  EXPECT_EQ(director->ActiveVirtualCamera(), shot);
  EXPECT_FALSE(director->IsBlending());
}

// The two arguments are not mirror images: false switches off the walking group and leaves
// hovering as it was, while true switches walking on and hovering off.
TEST_F(CameraRigTest, DefaultStateOffLeavesTheHoverCameraAlone) {
  auto& walking = Create("StateCamDefault");
  auto& hovering = Create("HoveringStateCamera");
  rig->StateCamDefault = &walking;
  rig->HoveringStateCamera = &hovering;
  rig->DefaultStateCamState(false);
  EXPECT_FALSE(walking.ActiveSelf());
  EXPECT_TRUE(hovering.ActiveSelf());
  rig->DefaultStateCamState(true);
  EXPECT_TRUE(walking.ActiveSelf());
  EXPECT_FALSE(hovering.ActiveSelf());
}

TEST_F(CameraRigTest, FormCameraMovesFirstAndEveryFormCameraGoesOff) {
  auto& group = Create("FormCams");
  for (const char* name : {"Boy", "Girl"})
    rig->MainCams.push_back(Create(name, &group.transform()).AddComponent<engine::VirtualCamera>());
  rig->DinoCams.push_back(Create("Rex").AddComponent<engine::VirtualCamera>());
  rig->ChangeCamera(1);
  // The chosen form's camera becomes the first child of its group, ahead of Boy, which was created
  // before it. It is nevertheless switched off with the rest, including those in lists the index
  // does not refer to.
  EXPECT_EQ(group.transform().GetChild(0), &rig->MainCams[1]->transform());
  for (const auto& cams : {rig->MainCams, rig->DinoCams})
    for (const auto& cam : cams) EXPECT_FALSE(cam->gameObject().ActiveSelf());
}

// With one entry the valid index is 0, so 2 must be reported without reading the list. The
// switch-off still has to follow; a bad index must not leave a form camera live.
TEST_F(CameraRigTest, FormIndexOutsideTheListIsLoggedAndStillSwitchesOff) {
  engine::LogCapture log;
  rig->MainCams.push_back(Create("Boy").AddComponent<engine::VirtualCamera>());
  rig->ChangeCamera(2);
  EXPECT_TRUE(log.Contains("CameraManager: no MainCams entry 2 (the list has 1)"));
  EXPECT_FALSE(rig->MainCams[0]->gameObject().ActiveSelf());
}

TEST_F(CameraRigTest, RidingGroupReplacesWalkingAndHovering) {
  auto& walking = Create("StateCamDefault");
  auto& hovering = Create("HoveringStateCamera");
  auto& elephant = Create("Elephant");
  // The group starts inactive so that finding it active proves the call switched it on.
  elephant.SetActive(false);
  rig->StateCamDefault = &walking;
  rig->HoveringStateCamera = &hovering;
  rig->StateCamsRidingAnimals.push_back(&elephant);
  rig->ChangeStateCamRidingAnimals(0);
  EXPECT_FALSE(walking.ActiveSelf());
  EXPECT_FALSE(hovering.ActiveSelf());
  EXPECT_TRUE(elephant.ActiveSelf());
}

}  // namespace
