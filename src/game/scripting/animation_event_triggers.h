// AnimationEventTriggers: maps animation event names to scene events. A
// character forwards the events of its current action here; the first entry
// with a matching name runs, later ones with the same name never do.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_event.h"

namespace game {

struct AnimationEvents {
  std::string EventCallBack;
  engine::SceneEvent<> OnEventCallBack;
};

class AnimationEventTriggers : public engine::Component {
 public:
  std::vector<AnimationEvents> AnimationCallBacks;

  void EventTrigger(std::string_view str);
};

}  // namespace game
