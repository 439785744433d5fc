/*
 * Plays named animator states for action triggers and remembers which trigger and action came
 * last. Init finds the animator and then starts the default action; animation events go to
 * whichever AnimationEventTriggers was set last.
 */
#include "game/scripting/humanoid_behavior.h"

#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "game/scripting/action_trigger.h"
#include "game/scripting/animation_event_triggers.h"

namespace game {

ActionTrigger* HumanoidBehavior::CurrentTrigger() const { return currentTrigger_.Get(); }
void HumanoidBehavior::SetCurrentTrigger(ActionTrigger* trigger) { currentTrigger_ = trigger; }
AnimationEventTriggers* HumanoidBehavior::AnimationTriggers() const {
  return animationTriggers_.Get();
}
void HumanoidBehavior::SetAnimationTriggers(AnimationEventTriggers* triggers) {
  animationTriggers_ = triggers;
}

void HumanoidBehavior::Init() {
  // Fetched before the default action starts, because SetAction without an animator records the
  // action but plays nothing.
  m_Animator = GetComponent<engine::Animator>();
  SetDefaultState();
}

void HumanoidBehavior::SetDefaultState() {
  if (DefaultAction) DefaultAction->SetAction();
}

void HumanoidBehavior::SetAction(const std::string& action, ActionTrigger* trigger) {
  currentTrigger_ = trigger;
  ActionPerforming = action;
  if (!m_Animator) return;
  m_Animator->CrossFadeInFixedTime(action, 0.1f);
  m_Animator->SetBool("Action", true);
}

// Changes the animator only; ActionPerforming and the current trigger keep their last values.
void HumanoidBehavior::StopAction() {
  if (!m_Animator) return;
  m_Animator->SetBool("Action", false);
  m_Animator->CrossFadeInFixedTime("None", 0.1f);
}

void HumanoidBehavior::ActionEvents(const std::string& str) {
  if (animationTriggers_) animationTriggers_->EventTrigger(str);
}

void HumanoidBehavior::LookAt(const engine::Transform* target, float speed) {
  if (!target) return;
  engine::Vector3 to = target->Position() - transform().Position();
  // Dropping the height keeps the character upright while it turns.
  to.y = 0;
  // A target straight above or below leaves a zero vector, which gives no direction to face.
  if (engine::SqrMagnitude(to) <= 0) return;
  const engine::Quaternion look = engine::LookRotation(to);
  // Covers a share of the remaining turn: a frame of 0.02 at speed 5 gives a tenth. The caller has
  // to repeat it over many frames to face the target.
  transform().SetRotation(
      engine::Slerp(transform().Rotation(), look, engine::Time::DeltaTime() * speed));
}

}  // namespace game
