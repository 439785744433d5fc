/*
 * Passes each lifecycle callback on to its own scene event; the delayed variant starts a timed
 * wait on enabling instead.
 */
#include "game/scripting/event_triggers.h"

#include "engine/core/log.h"

namespace game {

void EventTriggers::Awake() { CreatedEvent.Invoke(); }

void EventTriggers::OnEnable() {
  EnabledEvent.Invoke();
  engine::Log::Info(gameObject().Name() + " Activated");
}

void EventTriggers::Start() { FirstFrameEvent.Invoke(); }

void EventTriggers::OnDisable() { DisabledEvent.Invoke(); }

// The delay is read at each enabling, so a later change counts from the next one.
void EventTriggersDelay::OnEnable() { StartRoutine(DelayedEnable(EnableDelay)); }

engine::Routine EventTriggersDelay::DelayedEnable(float delay) {
  co_await engine::WaitForSeconds{delay};
  EnabledEvent.Invoke();
}

}  // namespace game
