// A small zoo camera rig: a GameManager with a player (animator and input
// manager), a main camera with its director, a follow pivot under the player
// and one orbit camera, all woken together like a loaded scene.
#pragma once

#include "engine/anim/animator.h"
#include "engine/camera/camera_director.h"
#include "engine/camera/orbit_camera.h"
#include "game/session/game_manager.h"
#include "game/player/camera_manager.h"
#include "game/player/controller_input_manager.h"
#include "support/world_fixture.h"

namespace camera_testing {

class CameraRigTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    {
      engine::World::BuildScope scope(world);
      gm = Create("GameManager").AddComponent<game::GameManager>();
      auto& playerObject = Create("Player");
      playerObject.SetTag("Player");
      gm->Player = playerObject.AddComponent<engine::Animator>();
      input = playerObject.AddComponent<game::ControllerInputManager>();
      director = Create("Main Camera").AddComponent<engine::CameraDirector>();
      pivot = &Create("FollowTarget", &playerObject.transform()).transform();
      pivot->SetLocalPosition({0, 1.5f, 0});
      orbit = Create("Orbit").AddComponent<engine::OrbitCamera>();
      orbit->horizontalAxis.inputAxisName = "Mouse X";
      orbit->verticalAxis.inputAxisName = "Mouse Y";
      orbit->follow = pivot;
      rig = Create("CameraManager").AddComponent<game::CameraManager>();
      rig->CameraBrain = director;
      rig->FollowTarget = pivot;
      rig->MainCamera.push_back(orbit);
      Configure();
    }
    RunFrames(1);
  }
  // Scene data the test adds before the rig wakes.
  virtual void Configure() {}

  engine::Transform& Player() const { return gm->Player->transform(); }

  game::GameManager* gm = nullptr;
  game::ControllerInputManager* input = nullptr;
  engine::CameraDirector* director = nullptr;
  engine::Transform* pivot = nullptr;
  engine::OrbitCamera* orbit = nullptr;
  game::CameraManager* rig = nullptr;
};

}  // namespace camera_testing
