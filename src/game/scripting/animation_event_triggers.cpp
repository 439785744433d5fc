/*
 * Invokes the first entry whose name equals the given string exactly; later duplicates are skipped
 * and an unknown name does nothing.
 */
#include "game/scripting/animation_event_triggers.h"

namespace game {

void AnimationEventTriggers::EventTrigger(std::string_view str) {
  for (const AnimationEvents& entry : AnimationCallBacks) {
    if (entry.EventCallBack == str) {
      entry.OnEventCallBack.Invoke();
      return;
    }
  }
}

}  // namespace game
