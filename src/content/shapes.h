// Primitive-shape props: every visible thing of the zoo is a coloured box,
// sphere, capsule, cylinder or plane.
#pragma once

#include <string>

#include "engine/core/scene.h"
#include "engine/math/vector.h"

namespace content {

enum class Shape { Box, Sphere, Capsule, Cylinder, Plane };

// A visible prop at a local position under `parent` (or the scene root).
engine::GameObject& MakeShape(engine::Scene& scene, const std::string& name, Shape shape,
                              engine::Vector3 position, engine::Vector3 scale, engine::Color color,
                              engine::Transform* parent = nullptr);
// The same, also solid: static geometry the keeper walks on or bumps into.
engine::GameObject& MakeSolid(engine::Scene& scene, const std::string& name, Shape shape,
                              engine::Vector3 position, engine::Vector3 scale, engine::Color color,
                              engine::Transform* parent = nullptr);

}  // namespace content
