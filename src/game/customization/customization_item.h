// CustomizationItem: one wearable item's definition (shared data, held by
// shared_ptr) and its run-time bought/worn copies. Bought is stored once per
// item (ItemName + "Purchased" + ItemID); worn is stored per character by the
// wearable components (acessory_item.h, customiztion_items_on_player.h).
#pragma once

#include <string>

#include "engine/math/vector.h"
#include "game/customization/item_type.h"

namespace game {

struct CustomizationItem {
  int ItemID = 0;  // 0: the empty entry of a group, which counts as bought
  std::string ItemName;
  std::string ItemDisplayName;
  game::ItemType ItemType = game::ItemType::None;
  int ItemPrice = 0;
  std::string ItemIcon;
  engine::Color Icon_BG_Color{1, 1, 1, 1};
  bool UseThisColor = false;
  bool Is_Purchased = false;
  bool Is_Equipped = false;
  bool CanBeUnEquipped = false;
  bool IS_Active = false;
  bool FirstTap = false;

  // Reloads Is_Purchased from the store.
  void Purchased();
  // Stores the bought flag and keeps the run-time copy in step.
  void IsPurchased(bool state);

  std::string PurchasedKey() const;
  // The worn key for the character selected now (the int under "Character").
  std::string EquippedKey() const;
};

}  // namespace game
