// Toggle: an on/off widget. Clicking flips it; every change of state runs
// `onValueChanged` with the new state. SetIsOnWithoutNotify is for code that
// restores a saved state without firing the listeners.
#pragma once

#include "engine/core/scene_event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Toggle : public Selectable {
 public:
  SceneEvent<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on) { isOn_ = on; }
  // Flips the state when interactable; true when it did.
  bool Click();

 private:
  bool isOn_ = false;
};

}  // namespace engine
