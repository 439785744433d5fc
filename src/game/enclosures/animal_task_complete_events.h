// AnimalTaskCompleteEvents: fires its event once an enclosure's stored task
// counter (feedings so far) has grown by TaskRepeatCount since the object first
// ran. The counter is read again every 15th frame.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/scene_event.h"

namespace game {

struct AnimalEnclosure;

class AnimalTaskCompleteEvents : public engine::Component {
 public:
  enum class TaskType { FeedAnimal = 0, PlayWithToy = 1, SpecialInteraction = 2, AnimalControl = 3 };

  std::shared_ptr<const AnimalEnclosure> Animal;
  int TaskRepeatCount = 0;
  int currentTaskCount = 0;
  int TargetTaskCount = 0;
  engine::SceneEvent<> On_Task_Complete;
  TaskType Task = TaskType::FeedAnimal;

  void Start() override;
  void Update() override;

  void CheckTaskStatus();
  void UpdateCurrentTaskCount();

 private:
  bool Check = false;
};

}  // namespace game
