// EventTriggers fires scene events at the points of its own life (created,
// enabled, first frame, disabled); EventTriggersDelay fires its event a while
// after each enabling and drops it when disabled first.
#pragma once

#include "engine/core/component.h"
#include "engine/core/scene_event.h"

namespace game {

class EventTriggers : public engine::Component {
 public:
  engine::SceneEvent<> CreatedEvent;
  engine::SceneEvent<> EnabledEvent;
  engine::SceneEvent<> FirstFrameEvent;
  engine::SceneEvent<> DisabledEvent;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
};

class EventTriggersDelay : public engine::Component {
 public:
  float EnableDelay = 0;
  engine::SceneEvent<> EnabledEvent;

  void OnEnable() override;

 private:
  engine::Routine DelayedEnable(float delay);
};

}  // namespace game
