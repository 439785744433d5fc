/*
 * Click checks IsInteractable, then raises two events in order; the shared one is a function-local
 * static, created on first use.
 */
#include "engine/ui/button.h"

namespace engine {

bool Button::Click() {
  if (!IsInteractable()) return false;
  AnyClicked().Invoke(*this);
  onClick.Invoke();
  return true;
}

SceneEvent<Button&>& Button::AnyClicked() {
  static SceneEvent<Button&> clicked;
  return clicked;
}

}  // namespace engine
