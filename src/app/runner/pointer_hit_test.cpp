#include "app/runner/pointer_hit_test.h"

#include "engine/camera/camera.h"
#include "engine/input/input_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace app {

engine::GameObject* ObjectUnderPointer(engine::Vector2 screen) {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) return nullptr;
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(camera->ScreenPointToRay(screen), hit, camera->farClipPlane))
    return nullptr;
  return hit.collider ? &hit.collider->gameObject() : nullptr;
}

void InstallPointerHitTest(engine::InputSystem& input) { input.Pointer().SetHitTest(ObjectUnderPointer); }

}  // namespace app
