// ActionTrigger: starts a named action on a character and, when it has a
// teleport position, holds the character on that spot for a short while
// (snapping, or gliding with Lerp) through the GameManager's frame list.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/scene_event.h"
#include "game/core/update_optimizer.h"

namespace game {

class AnimationEventTriggers;
class HumanoidBehavior;
class StateIK;

class ActionTrigger : public engine::Component, public IUpdateOptimizer {
 public:
  bool IsPlayer = false;
  std::string ActionToPerform = "None";
  engine::Ref<HumanoidBehavior> Behavior;
  engine::Ref<AnimationEventTriggers> AnimationEvents;
  engine::Ref<engine::Transform> TeleportPosition;
  bool Lerp = false;
  float LerpSpeed = 2;
  engine::Ref<StateIK> Ik;
  engine::SceneEvent<> OnActionStart;
  engine::SceneEvent<> OnActionStop;
  float PositionSetTimer = 0.5f;
  float PositionLerpTimer = 2;
  bool PositionSet = false;
  float timer = 0;

  void OnDestroy() override { RemoveUpdate(); }

  void SetAction();
  void StopAction();

  void AddUpdate() override;
  void RemoveUpdate() override;
  void TickUpdate() override;

 private:
  bool Place(engine::Transform& actor, const engine::Transform& target);
  bool registered_ = false;
};

}  // namespace game
