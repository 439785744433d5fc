/*
 * Turns an SDL scancode into the engine's own key, or nothing when the key is not mapped. Runs
 * that SDL numbers consecutively (letters, digits 1 to 9, F1 to F12, keypad 1 to 9) are converted
 * by their distance from the run's first key; the rest go through a switch.
 */
#include "app/window/sdl_key_map.h"

namespace app {

std::optional<engine::Key> KeyFromScancode(SDL_Scancode code) {
  using engine::Key;
  // Adds an index to a run's first key, so the matching engine::Key values must stay consecutive
  // and in SDL's order. SDL_SCANCODE_C is 2 past SDL_SCANCODE_A and gives Key::A + 2.
  auto offset = [](Key first, int index) {
    return static_cast<Key>(static_cast<int>(first) + index);
  };
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
    return offset(Key::A, code - SDL_SCANCODE_A);
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
    return offset(Key::Alpha1, code - SDL_SCANCODE_1);
  if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
    return offset(Key::F1, code - SDL_SCANCODE_F1);
  if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_9)
    return offset(Key::Keypad1, code - SDL_SCANCODE_KP_1);
  switch (code) {
    // SDL numbers 0 after 9, on the keypad too, so zero cannot join the 1 to 9 runs.
    case SDL_SCANCODE_0:
      return Key::Alpha0;
    case SDL_SCANCODE_KP_0:
      return Key::Keypad0;
    case SDL_SCANCODE_KP_ENTER:
      return Key::KeypadEnter;
    case SDL_SCANCODE_KP_PLUS:
      return Key::KeypadPlus;
    case SDL_SCANCODE_KP_MINUS:
      return Key::KeypadMinus;
    case SDL_SCANCODE_KP_PERIOD:
      return Key::KeypadPeriod;
    case SDL_SCANCODE_SPACE:
      return Key::Space;
    case SDL_SCANCODE_RETURN:
      return Key::Return;
    case SDL_SCANCODE_ESCAPE:
      return Key::Escape;
    case SDL_SCANCODE_TAB:
      return Key::Tab;
    case SDL_SCANCODE_BACKSPACE:
      return Key::Backspace;
    case SDL_SCANCODE_LSHIFT:
      return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT:
      return Key::RightShift;
    case SDL_SCANCODE_LCTRL:
      return Key::LeftControl;
    case SDL_SCANCODE_RCTRL:
      return Key::RightControl;
    case SDL_SCANCODE_LALT:
      return Key::LeftAlt;
    case SDL_SCANCODE_RALT:
      return Key::RightAlt;
    case SDL_SCANCODE_UP:
      return Key::UpArrow;
    case SDL_SCANCODE_DOWN:
      return Key::DownArrow;
    case SDL_SCANCODE_LEFT:
      return Key::LeftArrow;
    case SDL_SCANCODE_RIGHT:
      return Key::RightArrow;
    default:
      return std::nullopt;
  }
}

}  // namespace app
