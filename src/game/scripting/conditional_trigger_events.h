// ConditionalTriggerEvents: a swappable list of callbacks. Trigger volumes and
// action buttons hold a slot for one; scene events attach and detach lists at
// run time so the same volume does different things as the story moves on.
#pragma once

#include "engine/core/component.h"
#include "engine/core/scene_event.h"

namespace game {

class ConditionalTriggerEvents : public engine::Component {
 public:
  engine::SceneEvent<> ConditionEvent;

  void OnEvent() { ConditionEvent.Invoke(); }
};

}  // namespace game
