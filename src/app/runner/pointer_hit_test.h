// The object under a screen point for the pointer: a ray from the main camera
// into physics, the first collider it meets. Installed on the input system so
// presses, drags and taps on colliders reach their components.
#pragma once

namespace engine {
class InputSystem;
}

namespace app {

void InstallPointerHitTest(engine::InputSystem& input);

}  // namespace app
