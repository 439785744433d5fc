// PuzzleSkinStore: the puzzle's store of skins. Two product types: character
// skins (type 0, the animals' looks) and environment skins (type 1, the board
// and obstacles). The first of each type is owned from the start; the others
// are bought with coins, only when the balance covers the price. Selecting a
// product raises `productSelected`.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_event.h"
#include "engine/math/vector.h"

namespace game::puzzle {

enum class ProductKind { Skin, Consumable };

struct SkinProduct {
  int id = 0;
  int type = 0;  // 0 character skin, 1 environment skin
  ProductKind kind = ProductKind::Skin;
  std::string name;
  int price = 0;
  engine::Color tint{1, 1, 1, 1};  // multiplied into every model of the skin
};

const std::vector<SkinProduct>& SkinProducts();
const SkinProduct* FindProduct(int id);

class PuzzleSkinStore : public engine::Component {
 public:
  engine::SceneEvent<const SkinProduct&> productSelected;
  engine::SceneEvent<> opened;

  // The selected product of a type (falls back to the type's first).
  const SkinProduct& Selected(int type) const;
  bool Owns(const SkinProduct& product) const;
  // Selects an owned product, or buys and selects it when the coins cover it.
  // False when the balance is short: nothing is paid or selected.
  bool BuyOrSelect(int productId);
  void Open() { opened.Invoke(); }
};

}  // namespace game::puzzle
