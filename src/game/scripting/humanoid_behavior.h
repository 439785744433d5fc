// HumanoidBehavior: the part of every acting character (the player included)
// that performs named actions started by an ActionTrigger and forwards the
// animation events of the current action to its AnimationEventTriggers.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace engine {
class Animator;
}

namespace game {

class ActionTrigger;
class AnimationEventTriggers;

class HumanoidBehavior : public engine::Component {
 public:
  std::string CharacterName;
  engine::Ref<ActionTrigger> DefaultAction;
  std::string ActionPerforming;
  engine::Ref<engine::Animator> m_Animator;

  void Start() override { Init(); }

  void Init();
  void LookAt(const engine::Transform* target, float speed);
  void SetDefaultState();
  virtual void SetAction(const std::string& action, ActionTrigger* trigger);
  void ActionEvents(const std::string& str);
  void StopAction();

  ActionTrigger* CurrentTrigger() const;
  void SetCurrentTrigger(ActionTrigger* trigger);
  AnimationEventTriggers* AnimationTriggers() const;
  void SetAnimationTriggers(AnimationEventTriggers* triggers);

 private:
  engine::Ref<ActionTrigger> currentTrigger_;
  engine::Ref<AnimationEventTriggers> animationTriggers_;
};

}  // namespace game
