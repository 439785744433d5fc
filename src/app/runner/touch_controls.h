// TouchControls: the phone-style controls. Each finger gets one role when it
// lands: a UI press, the on-screen Jump or Run button, a press on the collider
// under it (if that takes presses), the joystick (left half: "Horizontal" and
// "Vertical") or a camera drag (right half: "Mouse X" and "Mouse Y"). Every
// finger is also reported as a touch. Screen points are pixels, origin at the
// bottom left.
#pragma once

#include <map>
#include <optional>

#include "engine/math/vector.h"

namespace engine {
class InputSystem;
class World;
}  // namespace engine

namespace app {

class UiPointer;

struct TouchButtonSpot {
  engine::Vector2 centre;
  float radius;
};

class TouchControls {
 public:
  // Mouse-axis units per pixel of camera drag.
  static constexpr float kDragScale = 0.15f;

  void Down(engine::World& world, engine::Vector2 screen, int finger, engine::Vector2 point,
            UiPointer& ui);
  void Move(engine::World& world, int finger, engine::Vector2 point, UiPointer& ui);
  void Up(engine::World& world, engine::Vector2 screen, int finger, engine::Vector2 point,
          UiPointer& ui);
  // After a frame's events: the joystick and drag into the axes.
  void Flush(engine::InputSystem& input);

  // Shown once a finger has touched the screen.
  bool Visible() const { return used_; }
  static TouchButtonSpot JumpSpot(engine::Vector2 screen);
  static TouchButtonSpot RunSpot(engine::Vector2 screen);
  // Offered by the scene only (InputSystem::OfferTouchButton), left of Jump.
  static TouchButtonSpot PeeSpot(engine::Vector2 screen);
  static float JoystickRadius(engine::Vector2 screen);
  // The joystick's base and knob while a finger holds it.
  std::optional<std::pair<engine::Vector2, engine::Vector2>> Joystick(engine::Vector2 screen) const;

 private:
  enum class Role { JumpButton, RunButton, PeeButton, Ui, Scene, Joystick, CameraDrag };
  struct Finger {
    Role role;
    engine::Vector2 start;
    engine::Vector2 last;
    float radius;  // of the joystick: full tilt at the rim
  };

  std::map<int, Finger> fingers_;
  engine::Vector2 drag_{0, 0};
  bool joystickChanged_ = false;
  bool used_ = false;
};

}  // namespace app
