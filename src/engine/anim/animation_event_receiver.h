// IAnimationEventReceiver: what a component on an animator's object implements
// to hear the events of the clips it plays (a footstep, "the hand is at the
// bucket"). The animator calls it when a step passes an event's time, after
// the step and before OnAnimatorMove.
#pragma once

#include "engine/anim/animator_controller.h"

namespace engine {

class IAnimationEventReceiver {
 public:
  virtual ~IAnimationEventReceiver() = default;
  virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

}  // namespace engine
