/*
 * Picks the garment that stands for a catalogue item and dresses a person's model in it. GarmentOf
 * turns an item's type, and for some types a word in its name, into a Wearable value; PutOn takes
 * such a value, has its meshes built and hangs each mesh on the model as an object of the scene.
 */
#include "content/models/wardrobe_garments.h"

#include "engine/core/game_object.h"
#include "engine/fx/mesh_renderer.h"

namespace content {

std::optional<engine::Wearable> GarmentOf(const frontend::CatalogueItem& item) {
  using engine::Wearable;
  using game::ItemType;
  // The match is case-sensitive and may fall anywhere in the name; a name with no known word gets
  // the last choice of its case, so a bottom without "Shorts" becomes Trousers.
  auto named = [&item](const char* word) { return item.name.find(word) != std::string::npos; };
  switch (item.type) {
    case ItemType::Female_Hair:
    case ItemType::Male_Hair:
      return named("Bun") ? Wearable::HairBun : named("Spiky") ? Wearable::HairSpiky : Wearable::HairShort;
    case ItemType::Female_OutfitTop:
    case ItemType::Male_OutfitTop:
      return named("Hoodie") ? Wearable::Hoodie : Wearable::Top;
    case ItemType::Female_OutfitBottom:
    case ItemType::Male_OutfitBottom:
      return named("Shorts") ? Wearable::Shorts : Wearable::Trousers;
    case ItemType::Female_Shoes:
    case ItemType::Male_Shoes:
      return named("Boots") ? Wearable::Boots : Wearable::Sneakers;
    case ItemType::Female_Accessories_Hats:
    case ItemType::Male_Accessories_Hats:
      return named("Cap") ? Wearable::Cap : Wearable::SunHat;
    case ItemType::Female_Accessories_Glasses:
    case ItemType::Male_Accessories_Glasses:
      return Wearable::Glasses;
    case ItemType::Female_Accessories_Watches:
    case ItemType::Male_Accessories_Watches:
      return Wearable::Watch;
    default:
      return std::nullopt;
  }
}

std::vector<engine::GameObject*> PutOn(engine::Scene& scene, engine::Transform& model, const std::string& name,
                                       engine::Wearable garment, engine::Color color,
                                       const engine::MaterialPtr& material) {
  std::vector<engine::GameObject*> pieces;
  for (const engine::GarmentPart& piece : engine::BuildWearableParts(garment, color)) {
    engine::Transform* part = model.Find(piece.part);
    // A piece whose body part the model lacks hangs from the model's root instead, so it is still
    // made and returned.
    engine::GameObject& worn = scene.CreateGameObject(name, part ? part : &model);
    auto* renderer = worn.AddComponent<engine::MeshRenderer>();
    renderer->model = piece.mesh;
    renderer->SetSharedMaterial(material);
    pieces.push_back(&worn);
  }
  return pieces;
}

}  // namespace content
