/*
 * Builds the 3D side of the selection screen: named camera transforms, and one hidden model per
 * character with a body and its wearables. BuildCameraPlaces has to run first, because
 * BuildCharacterModel links each wearable to one of its transforms. The wearables are separate
 * child objects that start inactive, grouped by wardrobe slot in an AcessoryManager. Models built
 * with the same SharedItems point at the same item records.
 */
#include "content/frontend/character_models.h"

#include "content/models/wardrobe_garments.h"
#include "content/shapes.h"
#include "engine/core/world.h"
#include "engine/fx/material.h"
#include "engine/fx/mesh_renderer.h"
#include "engine/mesh/person_model.h"

namespace content::frontend {

using engine::GameObject;
using engine::Scene;

// The root is never moved, so the catalogue's positions are world positions. The result refers to
// transforms owned by the scene, keyed by the catalogue's names.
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

// A made-in-code person in plain underclothes: the wardrobe's items dress it.
void BuildBody(GameObject& model, const CharacterEntry& c) {
  // Kept between calls and keyed by name alone: a later character with the same name gets the
  // first one's body, whatever its skin and eyes say.
  static std::map<std::string, engine::Model> bodies;
  auto it = bodies.find(c.name);
  if (it == bodies.end()) {
    engine::PersonLook look;
    look.skin = c.skin;
    look.eyes = c.eyes;
    look.hairStyle = engine::HairStyle::Bald;
    look.shirt = {0.85f, 0.85f, 0.82f, 1};
    look.trousers = {0.55f, 0.55f, 0.58f, 1};
    look.shoes = {0.4f, 0.4f, 0.42f, 1};
    it = bodies.emplace(c.name, engine::BuildPerson(look, c.name)).first;
  }
  engine::AttachModel(model, it->second);
}

// Needs entry.look to be set; BuildGroup checks that. An item with a garment takes only the colour
// from its look, while the others use its shape, position and scale too.
void ShowItem(Scene& scene, GameObject& wearable, const CatalogueItem& entry) {
  const ItemLook& look = *entry.look;
  std::optional<engine::Wearable> garment = GarmentOf(entry);
  if (!garment) {
    MakeShape(scene, entry.name + "Look", look.shape, look.position, look.scale, look.color, &wearable.transform());
    return;
  }
  static const engine::MaterialPtr kWhite = engine::Material::Create("WearableVertexColour", {1, 1, 1, 1});
  GameObject& go = scene.CreateGameObject(entry.name + "Look", &wearable.transform());
  auto* renderer = go.AddComponent<engine::MeshRenderer>();
  renderer->model = engine::BuildWearable(*garment, look.color);
  renderer->SetSharedMaterial(kWhite);
}

std::shared_ptr<game::CustomizationItem> Record(const CatalogueItem& entry, SharedItems& items) {
  // A new name inserts a null pointer, which is filled below through this reference. For a known
  // name the first record is returned unchanged, even if this entry differs.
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
    if (entry.look) ShowItem(scene, wearable, entry);
    auto* item = wearable.AddComponent<game::AcessoryItem>();
    item->Item = Record(entry, items);
    // `at` throws for an unknown name, but ReadItem has already refused items whose camera is not
    // a listed place.
    item->CameraPosition = places.at(entry.camera);
    item->ZoomFactor = entry.zoom;
    // Hidden together with its look, which is a child; the body therefore starts with nothing on.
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
  BuildBody(model, character);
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
