// The wardrobe and garage catalogues of the selection screen, read from
// data/catalogues/: characters.json (the characters and their prices),
// items.json (camera places, the body zoom and both genders' five item
// groups) and hoverboards.json. A file with a missing or wrong field is
// refused with one line naming the file and the field.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/shapes.h"
#include "engine/math/vector.h"
#include "game/customization/item_type.h"

namespace content::frontend {

struct CameraPlace {
  engine::Vector3 position;
  engine::Vector3 euler;  // degrees
};

// How an item shows on the model: one shape in the model's space.
struct ItemLook {
  Shape shape = Shape::Box;
  engine::Vector3 position;
  engine::Vector3 scale{1, 1, 1};
  engine::Color color;
};

struct CatalogueItem {
  int id = 0;  // 0: the group's plain entry, owned from the start
  std::string name;
  std::string displayName;
  game::ItemType type = game::ItemType::None;
  int price = 0;
  std::string icon;
  engine::Color iconColor;
  bool useIconColor = false;
  bool canBeUnEquipped = false;
  std::string camera;  // a key of Catalogue::cameraPlaces
  float zoom = 1;
  std::optional<ItemLook> look;  // none: nothing shows (an empty slot)
};

// The five groups of one gender, in screen order.
struct Wardrobe {
  std::vector<CatalogueItem> hair, outfitTop, outfitBottom, shoes, accessories;
};

struct CharacterEntry {
  int id = 0;
  std::string name;
  bool female = false;
  double price = 0;
  engine::Color skin;
  engine::Color eyes;
};

struct HoverboardEntry {
  std::string name;
  int price = 0;
  engine::Color color;
  std::string camera;
};

struct Catalogue {
  std::vector<CharacterEntry> characters;
  std::map<std::string, CameraPlace> cameraPlaces;
  std::string bodyCamera;
  float bodyZoom = 1;
  Wardrobe female, male;
  std::vector<HoverboardEntry> hoverboards;
};

// The three files from `folder` (default: the game's data folder); nothing,
// with `error` set to "FILE: field: what is wrong", when one is refused.
std::optional<Catalogue> ReadCatalogue(std::string* error = nullptr);
std::optional<Catalogue> ReadCatalogueFrom(const std::string& folder, std::string* error = nullptr);

}  // namespace content::frontend
