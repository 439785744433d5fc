// The object under a screen point for the pointer: a ray from the main camera
// into physics, the first collider it meets. Installed on the input system so
// presses, drags and taps on colliders reach their components.
#pragma once

#include "engine/math/vector.h"

namespace engine {
class GameObject;
class InputSystem;
}  // namespace engine

namespace app {

// The object whose collider is under the screen point, or null.
engine::GameObject* ObjectUnderPointer(engine::Vector2 screen);
// Whether that object takes presses (has an enabled pointer handler); the
// ground under a finger does not, so the finger steers instead.
bool PressableUnderPointer(engine::Vector2 screen);
void InstallPointerHitTest(engine::InputSystem& input);

}  // namespace app
