/*
 * Finds what a pointer at a screen point would meet in the 3D scene. The queries here and the
 * input system share MainCameraRay as their ray source, so both look through the same camera.
 */
#include "app/runner/pointer_hit_test.h"

#include <optional>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/input/input_system.h"
#include "engine/input/pointer_handler.h"
#include "engine/input/pointer_raycast.h"

namespace app {

namespace {

// The main camera is looked up on each call, so a change of camera takes effect at once.
std::optional<engine::Ray> MainCameraRay(engine::Vector2 screen) {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) return std::nullopt;
  return camera->ScreenPointToRay(screen);
}

}  // namespace

engine::GameObject* ObjectUnderPointer(engine::Vector2 screen) {
  static const auto test = engine::MakePointerRaycast(MainCameraRay);
  return test(screen);
}

bool PressableUnderPointer(engine::Vector2 screen) {
  engine::GameObject* object = ObjectUnderPointer(screen);
  if (!object) return false;
  // Only the hit object's own components count, not those of its parents.
  for (engine::Component* c : object->GetComponents<engine::Component>())
    if (dynamic_cast<engine::IPointerHandler*>(c) && c->IsActiveAndEnabled()) return true;
  return false;
}

void InstallPointerHitTest(engine::InputSystem& input) { input.SetScreenRaySource(MainCameraRay); }

}  // namespace app
