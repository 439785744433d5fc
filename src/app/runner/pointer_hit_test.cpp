#include "app/runner/pointer_hit_test.h"

#include "engine/camera/camera.h"
#include "engine/input/input_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace app {

void InstallPointerHitTest(engine::InputSystem& input) {
  input.Pointer().SetHitTest([](engine::Vector2 screen) -> engine::GameObject* {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return nullptr;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(screen), hit, camera->farClipPlane))
      return nullptr;
    return hit.collider ? &hit.collider->gameObject() : nullptr;
  });
}

}  // namespace app
