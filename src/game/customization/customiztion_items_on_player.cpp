/*
 * Loads an item's stored flags into its shared definition and shows the object only if worn.
 */
#include "game/customization/customiztion_items_on_player.h"

#include "engine/core/game_object.h"
#include "engine/prefs/preference_store.h"
#include "game/core/prefs.h"

namespace game {

void CustomiztionItemsOnPlayer::Initialize() {
  CheckIfPurchased();
  CheckIfEquipped();
}

void CustomiztionItemsOnPlayer::CheckIfPurchased() {
  if (Item) Item->Is_Purchased = Store().GetInt(Item->PurchasedKey()) == 1;
}

void CustomiztionItemsOnPlayer::CheckIfEquipped() {
  // With no definition there is no key to read, so the object keeps its active state.
  if (!Item) return;
  Item->Is_Equipped = Store().GetInt(Item->EquippedKey()) == 1;
  gameObject().SetActive(Item->Is_Equipped);
}

}  // namespace game
