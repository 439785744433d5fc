// MultipleTasksEvent: counts finished tasks within the scene, moves an optional
// ten-step slider by a whole step share per task, and fires its event once the
// total is reached (and again on every further task).
#pragma once

#include "engine/core/component.h"
#include "engine/core/scene_event.h"

namespace engine {
class Slider;
}

namespace game {

class MultipleTasksEvent : public engine::Component {
 public:
  int TotalTasks = 1;
  engine::Ref<engine::Slider> TaskSlider;
  bool DecreaseSlider = false;
  engine::SceneEvent<> On_All_Tasks_Complete;

  void Start() override;
  void TackComplete();

  int CompletedCount() const { return _taskCompletedCount; }

 private:
  int _taskCompletedCount = 0;
  float ChangeValue = 0;
};

}  // namespace game
