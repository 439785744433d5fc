/*
 * Waits in one of two coroutines and then invokes Events: a single timed wait, or a frame-by-frame
 * countdown when a label is set.
 */
#include "game/scripting/delay_trigger_event.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/math/scalar.h"
#include "engine/ui/text.h"

namespace game {

void DelayTriggerEvent::TriggerEvent(float time) {
  StartRoutine(TimerText ? CountDown(time) : Delay(time));
}

engine::Routine DelayTriggerEvent::Delay(float time) {
  if (IgnoreTimeScale)
    co_await engine::WaitForSecondsRealtime{time};
  else
    co_await engine::WaitForSeconds{time};
  Events.Invoke();
}

// The countdown always runs in scaled time, whatever IgnoreTimeScale says.
engine::Routine DelayTriggerEvent::CountDown(float time) {
  float remaining = time;
  while (!engine::Approximately(remaining, 0)) {
    // The step stops at 0 instead of passing it: with 0.01 left and a frame of 0.02 the result is
    // 0, which ends the loop.
    remaining = engine::MoveTowards(remaining, 0, engine::Time::DeltaTime());
    if (TimerText) {
      TimerText->gameObject().SetActive(true);
      // Rounds to the nearest second, so 2.6 shows 3 and 0.4 already shows 0.
      TimerText->text = std::to_string(static_cast<long>(std::round(remaining)));
    }
    co_await engine::NextFrame{};
  }
  if (TimerText) TimerText->gameObject().SetActive(false);
  Events.Invoke();
}

}  // namespace game
