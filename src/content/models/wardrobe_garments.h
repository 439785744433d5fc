// Which made-in-code garment a wardrobe item shows as (from its kind and its
// name: "FBottomShorts" is shorts), for the selection screen's models and the
// keeper in the zoo alike; none for kinds without one.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/frontend/catalogue.h"
#include "engine/core/scene.h"
#include "engine/fx/material.h"
#include "engine/mesh/person_model.h"

namespace content {

std::optional<engine::Wearable> GarmentOf(const frontend::CatalogueItem& item);

// Puts a garment on a person's "Model" (from AttachModel), a piece under each
// body part it covers, all named `name`; returns the pieces.
std::vector<engine::GameObject*> PutOn(engine::Scene& scene, engine::Transform& model, const std::string& name,
                                       engine::Wearable garment, engine::Color color,
                                       const engine::MaterialPtr& material);

}  // namespace content
