// DelayTriggerEvent: runs its events a given time after TriggerEvent(time).
// With a timer label it counts the whole seconds down on screen instead, and
// hides the label when it fires. Each call runs on its own.
#pragma once

#include "engine/core/component.h"
#include "engine/core/scene_event.h"

namespace engine {
class Text;
}

namespace game {

class DelayTriggerEvent : public engine::Component {
 public:
  engine::SceneEvent<> Events;
  engine::Ref<engine::Transform> FocusPoint;
  bool foucsAuto = false;
  engine::Ref<engine::Text> TimerText;
  bool IgnoreTimeScale = false;

  void TriggerEvent(float time);

 private:
  engine::Routine Delay(float time);
  engine::Routine CountDown(float time);
};

}  // namespace game
