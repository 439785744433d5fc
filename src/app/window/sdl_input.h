// SdlInput: turns SDL's events into the world's input. Every known key is
// reported as itself (the input system binds WASD and the arrows to the move
// axes, Q/E to "Mouse X", space to "Jump", shift to "Run"); a right-button
// mouse drag turns the camera ("Mouse X"/"Mouse Y") too. Mouse: the UI first, then the
// collider under the pointer; a left drag over anything that takes no presses
// (the ground) turns the camera too.
// Fingers go to the touch controls.
#pragma once

#include <optional>

#include "app/runner/touch_controls.h"
#include "app/runner/ui_pointer.h"
#include "engine/math/vector.h"

union SDL_Event;

namespace engine {
class World;
}

namespace app {

class SdlInput {
 public:
  static constexpr float kMouseScale = 0.1f;  // mouse-axis units per pixel

  void Handle(const SDL_Event& event, engine::World& world, engine::Vector2 screen);
  // After the frame's events: the held keys and drags into the axes.
  void Flush(engine::World& world);

  const UiPointer& Ui() const { return ui_; }
  // Where the mouse is over the window (screen point), if it is.
  std::optional<engine::Vector2> Mouse() const { return mouse_; }
  const TouchControls& Touch() const { return touch_; }

 private:
  void Key(const SDL_Event& event, engine::World& world);
  void MouseButton(const SDL_Event& event, engine::World& world, engine::Vector2 screen, bool down);
  void MouseMotion(const SDL_Event& event, engine::World& world, engine::Vector2 screen);
  void Finger(const SDL_Event& event, engine::World& world, engine::Vector2 screen);

  UiPointer ui_;
  TouchControls touch_;
  bool leftDown_ = false;
  bool leftOnScene_ = false;  // the left press landed on something that takes presses
  bool rightDown_ = false;
  engine::Vector2 mouseTurn_{0, 0};
  bool boundKeys_ = false;
  std::optional<engine::Vector2> mouse_;
};

}  // namespace app
