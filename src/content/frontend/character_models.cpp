#include "content/frontend/character_models.h"

#include "content/shapes.h"
#include "engine/core/world.h"

namespace content::frontend {

using engine::GameObject;
using engine::Scene;

CameraPlaces BuildCameraPlaces(Scene& scene, const Catalogue& catalogue) {
  CameraPlaces places;
  GameObject& root = scene.CreateGameObject("CameraPlaces");
  for (const auto& [name, place] : catalogue.cameraPlaces) {
    GameObject& go = scene.CreateGameObject("CameraPlace" + name, &root.transform());
    go.transform().SetPosition(place.position);
    go.transform().SetEulerAngles(place.euler);
    places[name] = &go.transform();
  }
  return places;
}

namespace {

void BuildBody(Scene& scene, GameObject& model, const CharacterEntry& c) {
  engine::Transform* at = &model.transform();
  engine::Color skin = c.skin;
  MakeShape(scene, "LegLeft", Shape::Capsule, {-0.12f, 0.47f, 0}, {0.17f, 0.45f, 0.17f}, skin, at);
  MakeShape(scene, "LegRight", Shape::Capsule, {0.12f, 0.47f, 0}, {0.17f, 0.45f, 0.17f}, skin, at);
  MakeShape(scene, "Torso", Shape::Box, {0, 1.2f, 0}, {0.5f, 0.6f, 0.3f}, skin, at);
  MakeShape(scene, "ArmLeft", Shape::Capsule, {-0.33f, 1.12f, 0}, {0.13f, 0.36f, 0.13f}, skin, at);
  MakeShape(scene, "ArmRight", Shape::Capsule, {0.33f, 1.12f, 0}, {0.13f, 0.36f, 0.13f}, skin, at);
  MakeShape(scene, "Neck", Shape::Cylinder, {0, 1.53f, 0}, {0.12f, 0.05f, 0.12f}, skin, at);
  MakeShape(scene, "Head", Shape::Sphere, {0, 1.7f, 0}, {0.34f, 0.36f, 0.34f}, skin, at);
  MakeShape(scene, "EyeLeft", Shape::Sphere, {-0.07f, 1.73f, 0.155f}, {0.05f, 0.05f, 0.03f}, c.eyes, at);
  MakeShape(scene, "EyeRight", Shape::Sphere, {0.07f, 1.73f, 0.155f}, {0.05f, 0.05f, 0.03f}, c.eyes, at);
  if (c.female) MakeShape(scene, "Lips", Shape::Box, {0, 1.62f, 0.16f}, {0.07f, 0.02f, 0.02f}, {0.8f, 0.3f, 0.35f, 1}, at);
}

std::shared_ptr<game::CustomizationItem> Record(const CatalogueItem& entry, SharedItems& items) {
  auto& record = items.byName[entry.name];
  if (record) return record;
  record = std::make_shared<game::CustomizationItem>();
  record->ItemID = entry.id;
  record->ItemName = entry.name;
  record->ItemDisplayName = entry.displayName;
  record->ItemType = entry.type;
  record->ItemPrice = entry.price;
  record->ItemIcon = entry.icon;
  record->Icon_BG_Color = entry.iconColor;
  record->UseThisColor = entry.useIconColor;
  record->CanBeUnEquipped = entry.canBeUnEquipped;
  return record;
}

game::AcessoryManager::Group BuildGroup(Scene& scene, GameObject& model, const std::vector<CatalogueItem>& group,
                                        SharedItems& items, const CameraPlaces& places) {
  game::AcessoryManager::Group built;
  for (const CatalogueItem& entry : group) {
    GameObject& wearable = scene.CreateGameObject(entry.name, &model.transform());
    if (entry.look)
      MakeShape(scene, entry.name + "Look", entry.look->shape, entry.look->position, entry.look->scale,
                entry.look->color, &wearable.transform());
    auto* item = wearable.AddComponent<game::AcessoryItem>();
    item->Item = Record(entry, items);
    item->CameraPosition = places.at(entry.camera);
    item->ZoomFactor = entry.zoom;
    wearable.SetActive(false);
    built.emplace_back(item);
  }
  return built;
}

}  // namespace

game::AcessoryManager& BuildCharacterModel(Scene& scene, const CharacterEntry& character, const Wardrobe& wardrobe,
                                           SharedItems& items, const CameraPlaces& places) {
  GameObject& model = scene.CreateGameObject(character.name);
  // Facing the sun and the camera, which stand on the -z side.
  model.transform().SetEulerAngles({0, 180, 0});
  BuildBody(scene, model, character);
  auto* manager = model.AddComponent<game::AcessoryManager>();
  manager->CharacterId = character.id;
  manager->CharacterPrice = static_cast<float>(character.price);
  manager->Hair = BuildGroup(scene, model, wardrobe.hair, items, places);
  manager->OutfitTop = BuildGroup(scene, model, wardrobe.outfitTop, items, places);
  manager->OutfitBottom = BuildGroup(scene, model, wardrobe.outfitBottom, items, places);
  manager->Shoes = BuildGroup(scene, model, wardrobe.shoes, items, places);
  manager->Accessories = BuildGroup(scene, model, wardrobe.accessories, items, places);
  model.SetActive(false);
  return *manager;
}

}  // namespace content::frontend
