/*
 * Routes SDL events into the world's input system, the UI pointer and the touch controls, and
 * passes window size, focus and pause on to the engine. Handle takes one event at a time; mouse
 * turning adds up between calls until Flush writes it to the axes, so Flush belongs after the
 * frame's events. A left press is offered to the UI first, and who took it decides where later
 * moves and the release go.
 */
#include "app/window/sdl_input.h"

#include <SDL2/SDL.h>

#include "app/runner/pointer_hit_test.h"
#include "app/window/sdl_key_map.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/services/app_lifecycle.h"
#include "engine/services/device_facts.h"

namespace app {

namespace {

// SDL counts y down from the top, while points here count up from the bottom: y 100 in a 720-high
// window becomes 620.
engine::Vector2 MousePoint(int x, int y, engine::Vector2 screen) {
  return {static_cast<float>(x), screen.y - static_cast<float>(y)};
}

engine::Vector2 FingerPoint(const SDL_TouchFingerEvent& f, engine::Vector2 screen) {
  return {f.x * screen.x, screen.y - f.y * screen.y};
}

}  // namespace

// The game asks the device facts for the screen and the services for focus
// and pause; the window is where both are known.
static void ReportWindowState(const SDL_Event& event, engine::World& world, engine::Vector2 screen) {
  // Runs for events of every type, so a new size is picked up with the next event, whatever it is.
  // The facts are copied and set again only when the size differs.
  auto& facts = engine::DeviceFacts::Current();
  int width = static_cast<int>(screen.x), height = static_cast<int>(screen.y);
  if (facts.screenWidth != width || facts.screenHeight != height) {
    engine::DeviceFacts updated = facts;
    updated.screenWidth = width;
    updated.screenHeight = height;
    engine::DeviceFacts::Set(updated);
  }
  if (event.type != SDL_WINDOWEVENT) return;
  auto& lifecycle = world.System<engine::AppLifecycle>();
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: lifecycle.SetFocused(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: lifecycle.SetFocused(false); break;
    case SDL_WINDOWEVENT_MINIMIZED: lifecycle.SetPaused(true); break;
    case SDL_WINDOWEVENT_RESTORED: lifecycle.SetPaused(false); break;
    default: break;
  }
}

void SdlInput::Handle(const SDL_Event& event, engine::World& world, engine::Vector2 screen) {
  ReportWindowState(event, world, screen);
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      Key(event, world);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // SDL can synthesise mouse events from touches under this id; skipping them keeps one finger
      // from acting twice.
      if (event.button.which != SDL_TOUCH_MOUSEID)
        MouseButton(event, world, screen, event.type == SDL_MOUSEBUTTONDOWN);
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID) MouseMotion(event, world, screen);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      Finger(event, world, screen);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) mouse_.reset();
      // Releases that happen while another window has focus may not arrive here, so held input is
      // let go now, and the cleared flags end any drag.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        world.System<engine::InputSystem>().ReleaseAll();
        leftDown_ = rightDown_ = false;
      }
      break;
    default:
      break;
  }
}

void SdlInput::Key(const SDL_Event& event, engine::World& world) {
  // Auto-repeat sends further key-down events while a key is held; only real changes pass.
  if (event.key.repeat) return;
  bool down = event.type == SDL_KEYDOWN;
  auto& input = world.System<engine::InputSystem>();
  if (!boundKeys_) {
    input.BindButtonKey("Run", engine::Key::RightShift);
    boundKeys_ = true;
  }
  if (auto key = KeyFromScancode(event.key.keysym.scancode)) input.SetKey(*key, down);
}

void SdlInput::MouseButton(const SDL_Event& event, engine::World& world, engine::Vector2 screen,
                           bool down) {
  engine::Vector2 p = MousePoint(event.button.x, event.button.y, screen);
  auto& input = world.System<engine::InputSystem>();
  if (event.button.button == SDL_BUTTON_RIGHT) {
    rightDown_ = down;
    return;
  }
  if (event.button.button != SDL_BUTTON_LEFT) return;
  if (down) {
    leftDown_ = true;
    leftOnScene_ = false;
    // When the UI takes the press, the input system gets no PointerDown and leftOnScene_ stays
    // false.
    if (ui_.Down(world, screen, p)) return;
    leftOnScene_ = PressableUnderPointer(p);
    input.PointerDown(p);
    return;
  }
  // A release whose press was cleared by focus loss stops here, so neither the UI nor the world
  // gets an unmatched up.
  if (!leftDown_) return;
  leftDown_ = false;
  if (ui_.Active())
    ui_.Up(world, screen, p);
  else
    input.PointerUp(p);
}

void SdlInput::MouseMotion(const SDL_Event& event, engine::World& world, engine::Vector2 screen) {
  engine::Vector2 p = MousePoint(event.motion.x, event.motion.y, screen);
  // Only y changes sign, to match the upward y of the points; a difference needs no screen height.
  engine::Vector2 delta{static_cast<float>(event.motion.xrel),
                        -static_cast<float>(event.motion.yrel)};
  mouse_ = p;
  if (ui_.Active()) {
    ui_.Move(p);
    return;
  }
  if (leftDown_) world.System<engine::InputSystem>().PointerMove(p);
  // Sums every motion event since the last Flush: moves of 12 and 8 pixels right give 20 * 0.1 =
  // 2. A left drag counts only if its press hit nothing pressable.
  if (rightDown_ || (leftDown_ && !leftOnScene_)) mouseTurn_ += delta * kMouseScale;
}

void SdlInput::Finger(const SDL_Event& event, engine::World& world, engine::Vector2 screen) {
  engine::Vector2 p = FingerPoint(event.tfinger, screen);
  int id = static_cast<int>(event.tfinger.fingerId);
  if (event.type == SDL_FINGERDOWN) touch_.Down(world, screen, id, p, ui_);
  if (event.type == SDL_FINGERMOTION) touch_.Move(world, id, p, ui_);
  if (event.type == SDL_FINGERUP) touch_.Up(world, screen, id, p, ui_);
}

void SdlInput::Flush(engine::World& world) {
  auto& input = world.System<engine::InputSystem>();
  // The sum is cleared once written, so movement counts in one Flush only. Without mouse turning,
  // neither axis is written here. Touch flushes last, after the mouse values are set.
  if (mouseTurn_ != engine::Vector2(0, 0)) {
    input.SetAxis("Mouse X", mouseTurn_.x);
    input.SetAxis("Mouse Y", mouseTurn_.y);
    mouseTurn_ = {0, 0};
  }
  touch_.Flush(input);
}

}  // namespace app
