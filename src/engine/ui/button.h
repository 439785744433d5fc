// Button: a widget that runs its click listeners when pressed. Scene data and
// game code wire `onClick`; the window, the headless script runner and tests
// press it with Click(), which does nothing while the button cannot be used.
// AnyClicked() hears every button's click first, with the button: the
// scene's click sound listens there, whatever a button's own listeners are.
#pragma once

#include "engine/core/scene_event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable {
 public:
  SceneEvent<> onClick;

  // Runs the listeners when the button is interactable; true when it did.
  bool Click();
  static SceneEvent<Button&>& AnyClicked();
};

}  // namespace engine
