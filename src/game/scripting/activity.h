// Activity: one mission of a scene. It waits switched off until the activity
// manager switches it on; then it places the player, turns the camera behind
// them and runs its start events after a delay. It ends through completion
// (reward panel) or failure, both shown by the UIManager.
#pragma once

#include "engine/core/component.h"
#include "engine/core/scene_event.h"

namespace game {

class UIManager;

class Activity : public engine::Component {
 public:
  engine::Ref<engine::Transform> PlayerInitPosition;
  int Cash = 0;
  float OnInitDelayTimer = 0;
  float OnCompleteDelayTimer = 0;
  engine::SceneEvent<> OnInit;
  engine::SceneEvent<> OnComplete;
  engine::SceneEvent<> OnFailed;
  engine::Ref<UIManager> UI;

  void Awake() override;
  void OnEnable() override;

  void OnActivityInit();
  void ActivityComplete(float delay);
  void ActivityComplete();
  void ActivityFailed();

 private:
  engine::Routine StartRoutineAfter(float delay);
  engine::Routine CompleteAfter(float delay);
};

}  // namespace game
