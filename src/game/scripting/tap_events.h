// TapEvents: a tap (press and release) on this object's collider runs
// OnTap, so a thing in the world can answer a finger as a button does (the
// delivery crate opens to taps on itself as well as on its TAP! button).
#pragma once

#include "engine/core/component.h"
#include "engine/core/scene_event.h"
#include "engine/input/pointer_handler.h"

namespace game {

class TapEvents : public engine::Component, public engine::IPointerHandler {
 public:
  engine::SceneEvent<> OnTap;

  void OnPointerClick(const engine::PointerEventData&) override {
    if (IsActiveAndEnabled()) OnTap.Invoke();
  }
};

}  // namespace game
