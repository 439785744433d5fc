/*
 * Builds the store keys of an item and keeps its bought flag equal to the stored one.
 */
#include "game/customization/customization_item.h"

#include "engine/prefs/preference_store.h"
#include "game/core/pref_keys.h"
#include "game/core/prefs.h"

namespace game {

std::string CustomizationItem::PurchasedKey() const { return keys::ItemPurchased(ItemName, ItemID); }

// Reads the character at each call, so the same item gives a different key after a switch.
std::string CustomizationItem::EquippedKey() const {
  return keys::ItemEquipped(ItemName, Store().GetInt(keys::kCharacter), ItemID);
}

void CustomizationItem::Purchased() { Is_Purchased = Store().GetInt(PurchasedKey()) == 1; }

void CustomizationItem::IsPurchased(bool state) {
  Store().SetInt(PurchasedKey(), state ? 1 : 0);
  Is_Purchased = state;
}

}  // namespace game
