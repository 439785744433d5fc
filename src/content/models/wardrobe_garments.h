// Which made-in-code garment a wardrobe item shows as (from its kind and its
// name: "FBottomShorts" is shorts), for the selection screen's models and the
// keeper in the zoo alike; none for kinds without one.
#pragma once

#include <optional>

#include "content/frontend/catalogue.h"
#include "engine/mesh/person_model.h"

namespace content {

std::optional<engine::Wearable> GarmentOf(const frontend::CatalogueItem& item);

}  // namespace content
