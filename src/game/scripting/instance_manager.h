// InstanceManager: the scene facade that scene events call to reach the
// managers of the scene through one object (hints, levels, pause, player
// placement and state, camera blends). Most operations are one-line forwards.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "game/core/instance.h"

namespace engine {
class FollowerAgent;
class Rigidbody;
class Text;
class WidgetGroup;
}  // namespace engine

namespace game {

class InstanceManager : public engine::Component, public PlainInstance<InstanceManager> {
 public:
  engine::Ref<engine::Text> TaskText;
  engine::Ref<engine::GameObject> Player;
  engine::Ref<engine::Rigidbody> Player_RB;
  engine::Ref<engine::GameObject> TimelineCanvas;
  // The rest of the HUD; the mission UI takes it over when a zoo starts.
  engine::Ref<engine::WidgetGroup> HUDGroup;
  int currretHumanIndex = 0;

  void Awake() override { ClaimInstance(this); }
  void Start() override;

  void ChangeHint(const std::string& str);
  void SkipLevel();
  void Pause();
  void SetPlayerPosition(const engine::Transform& t);
  void CameraResetBack() {}
  void MakeChild() {}
  void InputRIgState(bool state);
  void LastLevel();
  void ChangeTask(const std::string& str);
  void RevertToHuman(engine::GameObject* Position);
  void CarTrigger(bool state);
  void DriveCar(int index);
  void ChangeToDriveMode(bool isDrive);
  void UnChild();
  void CharacterChange(int index);
  void ActivateRidingAnimal(int index);
  void CharaterChangeDino(int index);
  void CharacterChangeDino(int index) { CharaterChangeDino(index); }
  void CameraBlend(bool state);
  void MainCamState(bool state);
  void ShowAds() {}
  void ShowRewarded() {}
  void ControlsState(bool state);
  void PlayerLookAt(const engine::Transform& target);
  // A follower (the guide) walks after the player, or just learns who it is.
  void AI_FollowPlayer(engine::FollowerAgent& AI);
  void AssignPlayerReference(engine::FollowerAgent& AI);
  engine::GameObject* GetPlayer() const { return Player.Get(); }
  void PlayerKinematicState(bool state);
  void ChangePlayerTag(const std::string& newtag);
};

}  // namespace game
