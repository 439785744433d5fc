// The rig's small scene helpers: a virtual camera bound to the player's model
// (even when the GameManager comes later), the director's timing and blend
// set from scene events, drive mode and the shake.
#include <gtest/gtest.h>

#include "engine/camera/chase_camera.h"
#include "engine/camera/impulse_source.h"
#include "engine/camera/virtual_camera.h"
#include "game/player/camera_blend_controls.h"
#include "game/player/camera_rig_fixture.h"
#include "game/player/camera_target_set_player.h"
#include "game/player/character_controller.h"

namespace {

using camera_testing::CameraRigTest;

// Neither helper is handed the director. The changer applies its own m_UpdateMethod to it, and the
// blend controller, sitting on the director's object, applies its default hard-in blend of half a
// second.
TEST_F(CameraRigTest, UpdateTimingAndBlendFromSceneEvents) {
  auto* changer = Create("CutsceneTiming").AddComponent<game::CameraUpdateChanger>();
  changer->m_UpdateMethod = engine::CameraUpdateMethod::FixedUpdate;
  changer->ChangeCameraUpdateMode();
  EXPECT_EQ(director->updateMethod, engine::CameraUpdateMethod::FixedUpdate);

  auto* blend = director->gameObject().AddComponent<game::MainCameraBlendController>();
  blend->setCamera();
  EXPECT_EQ(director->defaultBlend.style, engine::CameraBlendStyle::HardIn);
  EXPECT_FLOAT_EQ(director->defaultBlend.duration, 0.5f);
  EXPECT_TRUE(director->Enabled());
}

TEST_F(CameraRigTest, DriveModeSwitchesTheChaseCameraAndTurnsBehind) {
  auto* chase = Create("CarCamera").AddComponent<engine::ChaseCamera>();
  // The distance starts at 3 and the director is moved off its origin below, so that the 6.5 and
  // the zeroed local position can only come from ChangeToDriveMode.
  chase->distance = 3;
  chase->gameObject().SetActive(false);
  rig->CarCamera = chase;
  director->transform().SetLocalPosition({1, 2, 3});
  Player().SetLocalEulerAngles({0, 200, 0});
  rig->ChangeToDriveMode(true);
  EXPECT_TRUE(chase->gameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(chase->distance, 6.5f);
  EXPECT_FLOAT_EQ(chase->height, 1.8f);
  EXPECT_EQ(director->transform().LocalPosition(), engine::Vector3(0, 0, 0));
  // The heading is the player's yaw wrapped into the signed range: 200 - 360 = -160.
  EXPECT_NEAR(orbit->horizontalAxis.value, -160, 1e-3f);
  rig->ChangeToDriveMode(false);
  EXPECT_FALSE(chase->gameObject().ActiveSelf());
}

TEST_F(CameraRigTest, ShakeFiresOneImpulse) {
  rig->DefaultCameraShaker = Create("Shaker").AddComponent<engine::ImpulseSource>();
  rig->Shake();
  EXPECT_EQ(world.System<engine::CameraImpulses>().ActiveCount(), 1u);
}

// Uses the bare world instead of the camera rig, whose SetUp already creates a GameManager; here
// the manager has to arrive after the binder has woken.
class CameraTargetTest : public testing_support::WorldTest {};

TEST_F(CameraTargetTest, BindsToThePlayersModelOnceTheGameManagerExists) {
  auto& camObject = Create("PlayerCam");
  auto* cam = camObject.AddComponent<engine::VirtualCamera>();
  auto* binder = camObject.AddComponent<game::CameraTargetSetPlayer>();
  binder->SetLookAt = false;
  // The binder runs for three frames with no manager to be found. It must leave follow empty and
  // keep trying, or the late binding below would never happen.
  RunFrames(3);
  EXPECT_FALSE(cam->follow);

  engine::Animator* model = nullptr;
  {
    // The scope makes the new objects wake together, after gm->Player and m_Character are filled
    // in, so the binder does not meet a half-wired player.
    engine::World::BuildScope scope(world);
    auto* gm = Create("GameManager").AddComponent<game::GameManager>();
    auto& player = Create("Player");
    gm->Player = player.AddComponent<engine::Animator>();
    auto* controller = player.AddComponent<game::CharacterController>();
    model = Create("Model", &player.transform()).AddComponent<engine::Animator>();
    controller->m_Character = model;
  }
  RunFrames(2);
  // The target is the transform of the model child held in m_Character, not the player's root.
  // lookAt stays empty because SetLookAt was turned off.
  EXPECT_EQ(cam->follow.Get(), &model->transform());
  EXPECT_FALSE(cam->lookAt);
}

}  // namespace
