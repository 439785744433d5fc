// Scene objects that show made-in-code models: any Model, a visitor (a look
// picked from a seed, its meshes built once per seed and shared) and a zoo
// animal of a species, male or female.
#pragma once

#include <string>

#include "engine/core/scene.h"
#include "engine/mesh/model.h"

namespace content {

engine::GameObject& MakeModelObject(engine::Scene& scene, const std::string& name, const engine::Model& model,
                                    engine::Vector3 position, engine::Transform* parent = nullptr,
                                    float scale = 1);
const engine::Model& VisitorModel(unsigned seed);
engine::GameObject& MakeVisitor(engine::Scene& scene, const std::string& name, unsigned seed,
                                engine::Vector3 position, engine::Transform* parent = nullptr);

}  // namespace content
