// PointerRaycast: the hit test of the pointer through physics. A screen-ray
// source (the camera module installs Camera::Main's ScreenPointToRay) turns a
// screen point into a ray; the nearest collider it hits decides the object: its
// body's object when it moves with a Rigidbody, else its own. Trigger volumes
// are passed through unless their object handles pointer presses.
#pragma once

#include <functional>
#include <optional>

#include "engine/input/pointer_tracker.h"
#include "engine/physics/physics.h"

namespace engine {

using ScreenRaySource = std::function<std::optional<Ray>(Vector2 screenPosition)>;

PointerTracker::HitTest MakePointerRaycast(ScreenRaySource screenRay,
                                           LayerMask mask = Physics::DefaultRaycastLayers);

}  // namespace engine
