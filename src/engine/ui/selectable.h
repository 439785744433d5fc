// Selectable: the base of widgets a player can press or drag (buttons, toggles,
// sliders). It answers whether the widget takes input right now: its own
// interactable flag, its object active, the component enabled and no widget
// group above it locking input.
#pragma once

#include "engine/core/component.h"

namespace engine {

class Selectable : public Component {
 public:
  bool interactable = true;

  bool IsInteractable() const;
};

}  // namespace engine
