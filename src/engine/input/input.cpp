/*
 * Forwards static calls to the InputSystem of the current world, which is looked up on each call,
 * so nothing is cached here and no input state is kept. Pointer queries go one step further, to
 * that system's PointerTracker.
 */
#include "engine/input/input.h"

#include "engine/core/world.h"
#include "engine/input/input_system.h"

namespace engine {

InputSystem& Input::System() { return World::Get().System<InputSystem>(); }

float Input::GetAxis(std::string_view name) { return System().GetAxis(name); }
float Input::GetAxisRaw(std::string_view name) { return System().GetAxisRaw(name); }
bool Input::GetButton(std::string_view name) { return System().GetButton(name); }
bool Input::GetButtonDown(std::string_view name) { return System().GetButtonDown(name); }
bool Input::GetButtonUp(std::string_view name) { return System().GetButtonUp(name); }
bool Input::GetKey(Key key) { return System().GetKey(key); }
bool Input::GetKeyDown(Key key) { return System().GetKeyDown(key); }
bool Input::GetKeyUp(Key key) { return System().GetKeyUp(key); }
int Input::TouchCount() { return System().TouchCount(); }
const Touch& Input::GetTouch(int index) { return System().GetTouch(index); }
// The tracker takes up queued reports at the start of a frame, so one fed in mid-frame shows here
// in the next.
Vector2 Input::PointerPosition() { return System().Pointer().Position(); }
bool Input::GetPointer() { return System().Pointer().Held(); }
bool Input::GetPointerDown() { return System().Pointer().PressedThisFrame(); }
bool Input::GetPointerUp() { return System().Pointer().ReleasedThisFrame(); }

}  // namespace engine
