// ButtonEventsAssign: gives a button (by default the HUD action button) one
// run of this component's events. A press runs OnButtonClick and the attached
// conditional list, then clears and hides the button until it is assigned
// again; cancelling hides it unless DonotDestroyButton.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/scene_event.h"

namespace engine {
class Button;
}

namespace game {

class ConditionalTriggerEvents;

class ButtonEventsAssign : public engine::Component {
 public:
  engine::Ref<engine::Button> Button;
  engine::SceneEvent<> OnButtonClick;
  engine::Ref<ConditionalTriggerEvents> ConditionalEvents;
  bool DonotDestroyButton = false;

  void AssignEvents();
  void CancelEvents();
  void AssignCustomEvent();
  void RemoveCustomEvent();
  void Events();
  void AddConditionalEvent(ConditionalTriggerEvents* events);
  void RemoveConditionalEvent();

  // Shows or hides the button (the HUD action button when none is set).
  void SetButtonVisible(bool visible);

 private:
  engine::Button* TakeButton();
  void AddPressListener(engine::Button& button);
  // Listeners of an earlier assignment check this before they run: the
  // button's click list can only be cleared as a whole.
  std::uint64_t assignment_ = 0;
};

}  // namespace game
