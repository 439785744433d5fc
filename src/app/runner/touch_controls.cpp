/*
 * Turns finger events into input. Down gives the finger a role from the first test that fits, and
 * Move and Up then act on that role alone, wherever the finger has gone since. Button and pointer
 * presses reach the input at once, while joystick and camera movement is gathered until Flush,
 * which has to run after the frame's events. Move and Up ignore a finger that has no stored role.
 */
#include "app/runner/touch_controls.h"

#include <algorithm>

#include "app/runner/pointer_hit_test.h"
#include "app/runner/ui_pointer.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"

namespace app {

namespace {

float MinSide(engine::Vector2 screen) { return std::min(screen.x, screen.y); }

bool Inside(const TouchButtonSpot& spot, engine::Vector2 p) {
  return engine::Magnitude(engine::Vector3(p - spot.centre, 0)) <= spot.radius;
}

}  // namespace

TouchButtonSpot TouchControls::JumpSpot(engine::Vector2 screen) {
  // On a 1280 by 720 screen s is 720, which puts the centre at (1186.4, 338.4) with a radius of
  // 57.6.
  float s = MinSide(screen);
  // Up the right edge, clear of the corners where HUDs put their buttons.
  return {{screen.x - 0.13f * s, 0.47f * s}, 0.08f * s};
}

TouchButtonSpot TouchControls::RunSpot(engine::Vector2 screen) {
  float s = MinSide(screen);
  return {{screen.x - 0.13f * s, 0.28f * s}, 0.065f * s};
}

TouchButtonSpot TouchControls::PeeSpot(engine::Vector2 screen) {
  float s = MinSide(screen);
  // All three spots scale with the shorter side and their circles do not overlap, so the order in
  // which Down tests them does not matter.
  return {{screen.x - 0.34f * s, 0.32f * s}, 0.09f * s};
}

float TouchControls::JoystickRadius(engine::Vector2 screen) { return 0.12f * MinSide(screen); }

void TouchControls::Down(engine::World& world, engine::Vector2 screen, int finger,
                         engine::Vector2 p, UiPointer& ui) {
  used_ = true;
  auto& input = world.System<engine::InputSystem>();
  input.BeginTouch(finger, p);
  auto held = [&](Role r) {
    return std::any_of(fingers_.begin(), fingers_.end(),
                       [r](const auto& f) { return f.second.role == r; });
  };
  // The game's UI comes first: a panel over everything blocks jumping too.
  Role role;
  if (!ui.Active() && ui.Down(world, screen, p)) {
    role = Role::Ui;
  } else if (input.TouchButtonOffered("Pee") && Inside(PeeSpot(screen), p)) {
    role = Role::PeeButton;
    input.PressButton("Pee");
  } else if (Inside(JumpSpot(screen), p)) {
    role = Role::JumpButton;
    input.PressButton("Jump");
  } else if (Inside(RunSpot(screen), p)) {
    role = Role::RunButton;
    input.PressButton("Run");
  } else if (!held(Role::Scene) && !input.Pointer().Held() && PressableUnderPointer(p)) {
    // One finger at a time drives the pointer; while it is taken, another finger goes on to the
    // joystick and camera tests.
    role = Role::Scene;
    input.PointerDown(p);
  } else if (p.x < screen.x / 2 && !held(Role::Joystick)) {
    role = Role::Joystick;
  } else {
    // Also reached on the left half when another finger already holds the joystick.
    role = Role::CameraDrag;
  }
  fingers_[finger] = {role, p, p, JoystickRadius(screen)};
}

void TouchControls::Move(engine::World& world, int finger, engine::Vector2 p, UiPointer& ui) {
  auto it = fingers_.find(finger);
  if (it == fingers_.end()) return;
  auto& input = world.System<engine::InputSystem>();
  input.MoveTouch(finger, p);
  Finger& f = it->second;
  switch (f.role) {
    case Role::Ui:
      ui.Move(p);
      break;
    case Role::Scene:
      input.PointerMove(p);
      break;
    case Role::CameraDrag:
      // Added up because several moves can arrive before Flush; 20 pixels make 3 axis units.
      drag_ += (p - f.last) * kDragScale;
      break;
    case Role::Joystick:
      joystickChanged_ = true;
      break;
    case Role::JumpButton:
    case Role::RunButton:
    case Role::PeeButton:
      break;
  }
  // Set after the switch, because the camera drag needs the previous point.
  f.last = p;
}

void TouchControls::Up(engine::World& world, engine::Vector2 screen, int finger, engine::Vector2 p,
                       UiPointer& ui) {
  auto it = fingers_.find(finger);
  if (it == fingers_.end()) return;
  auto& input = world.System<engine::InputSystem>();
  input.EndTouch(finger);
  switch (it->second.role) {
    case Role::JumpButton:
      input.ReleaseButton("Jump");
      break;
    case Role::RunButton:
      input.ReleaseButton("Run");
      break;
    case Role::PeeButton:
      input.ReleaseButton("Pee");
      break;
    case Role::Ui:
      ui.Up(world, screen, p);
      break;
    case Role::Scene:
      input.PointerUp(p);
      break;
    case Role::Joystick:
      // The finger is erased below, so the next Flush finds no joystick and sets both axes to 0.
      joystickChanged_ = true;
      break;
    case Role::CameraDrag:
      break;
  }
  fingers_.erase(it);
}

std::optional<std::pair<engine::Vector2, engine::Vector2>> TouchControls::Joystick(
    engine::Vector2 screen) const {
  for (const auto& [id, f] : fingers_) {
    if (f.role != Role::Joystick) continue;
    engine::Vector2 offset = f.last - f.start;
    float radius = JoystickRadius(screen);
    float length = engine::Magnitude(engine::Vector3(offset, 0));
    // Pulls the knob back to the rim: with a radius of 86.4, an offset of (120, 0) becomes (86.4,
    // 0). A zero length never gets here.
    if (length > radius) offset *= radius / length;
    return std::make_pair(f.start, f.start + offset);
  }
  return std::nullopt;
}

void TouchControls::Flush(engine::InputSystem& input) {
  if (drag_ != engine::Vector2(0, 0)) {
    input.SetAxis("Mouse X", drag_.x);
    input.SetAxis("Mouse Y", drag_.y);
    drag_ = {0, 0};
  }
  // With no joystick change the two axes are left alone, so values from another source are not
  // overwritten.
  if (!joystickChanged_) return;
  joystickChanged_ = false;
  engine::Vector2 axes{0, 0};
  for (const auto& [id, f] : fingers_) {
    if (f.role != Role::Joystick) continue;
    // Uses the radius stored at landing: 43.2 pixels to the right with a radius of 86.4 gives 0.5.
    // Past the rim the vector is scaled as a whole, which keeps its direction.
    axes = (f.last - f.start) / f.radius;
    float length = engine::Magnitude(engine::Vector3(axes, 0));
    if (length > 1) axes /= length;
  }
  input.SetAxis("Horizontal", axes.x);
  input.SetAxis("Vertical", axes.y);
}

}  // namespace app
