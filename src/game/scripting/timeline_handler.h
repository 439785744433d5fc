// TimelineHandler: lets a timeline drive a character. While a timeline plays
// the root's animator lets go and the model is detached so the timeline moves
// it; the root follows the model after every frame. When it ends the model is
// put back under the root and the animator gets the controller of the
// player's current form (keeper or hoverboard).
#pragma once

#include <memory>

#include "engine/core/component.h"

namespace engine {
class Animator;
struct AnimatorController;
}  // namespace engine

namespace game {

class TimelineManager;

class TimelineHandler : public engine::Component {
 public:
  engine::Ref<engine::Animator> m_Character;
  std::shared_ptr<const engine::AnimatorController> AnimatorController;
  engine::Ref<engine::Animator> m_Animator;
  std::shared_ptr<const engine::AnimatorController> Hovering;
  std::shared_ptr<const engine::AnimatorController> Hovering1;
  std::shared_ptr<const engine::AnimatorController> Player;
  // The foot-grounding component, switched off while a timeline plays.
  engine::Ref<engine::Component> m_Grounder;
  engine::Ref<TimelineManager> m_TimelineManager;
  bool isInit = false;

  void IsTimeLine(bool timeline);
  void SetRuntimeAnimatorController(std::shared_ptr<const engine::AnimatorController> controller);
  void LateUpdate() override;

 private:
  void InitOnce();
  bool Playing() const;
};

}  // namespace game
