// The selection screen's character models: a body of primitive shapes with
// one wearable object per wardrobe item (sharing the item records between
// characters of a gender, so a purchase carries over), and the camera places.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "content/frontend/catalogue.h"
#include "engine/core/scene.h"
#include "game/customization/acessory_manager.h"

namespace content::frontend {

using CameraPlaces = std::map<std::string, engine::Ref<engine::Transform>>;

CameraPlaces BuildCameraPlaces(engine::Scene& scene, const Catalogue& catalogue);

// The item records of one gender's wardrobe, made once and shared.
struct SharedItems {
  std::map<std::string, std::shared_ptr<game::CustomizationItem>> byName;
};

game::AcessoryManager& BuildCharacterModel(engine::Scene& scene, const CharacterEntry& character,
                                           const Wardrobe& wardrobe, SharedItems& items,
                                           const CameraPlaces& places);

}  // namespace content::frontend
