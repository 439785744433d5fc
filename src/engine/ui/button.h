// Button: a widget that runs its click listeners when pressed. Scene data and
// game code wire `onClick`; the window, the headless script runner and tests
// press it with Click(), which does nothing while the button cannot be used.
#pragma once

#include "engine/core/scene_event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable {
 public:
  SceneEvent<> onClick;

  // Runs the listeners when the button is interactable; true when it did.
  bool Click();
};

}  // namespace engine
