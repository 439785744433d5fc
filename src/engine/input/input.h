// Input: what the game reads, on the live world's InputSystem. Named axes
// (raw and smoothed), named buttons ("Jump", "Run", "Pee"), keys, touches and
// the pointer. Feeding goes through InputSystem itself.
#pragma once

#include <string_view>

#include "engine/input/key.h"
#include "engine/input/touch.h"

namespace engine {

class InputSystem;

class Input {
 public:
  static InputSystem& System();

  static float GetAxis(std::string_view name);
  static float GetAxisRaw(std::string_view name);
  static bool GetButton(std::string_view name);
  static bool GetButtonDown(std::string_view name);
  static bool GetButtonUp(std::string_view name);
  static bool GetKey(Key key);
  static bool GetKeyDown(Key key);
  static bool GetKeyUp(Key key);
  static int TouchCount();
  static const Touch& GetTouch(int index);
  static Vector2 PointerPosition();
  static bool GetPointer();
  static bool GetPointerDown();
  static bool GetPointerUp();
};

}  // namespace engine
