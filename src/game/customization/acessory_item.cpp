/*
 * Moves an item's bought and worn flags between the preference store and the CustomizationItem it
 * points to, and shows the object only while it is worn. Without an Item the methods do nothing.
 */
#include "game/customization/acessory_item.h"

#include "engine/core/game_object.h"
#include "engine/prefs/preference_store.h"
#include "game/core/prefs.h"

namespace game {

void AcessoryItem::OnEnable() {
  if (InitOnStart) Initialize();
}

void AcessoryItem::Initialize() {
  if (!Item) return;
  // Has to come before the two reads: it stores the bought flag of entry 0, which both of them
  // look up.
  NoneItemException();
  CheckIfPurchased();
  CheckIfEquipped();
}

void AcessoryItem::NoneItemException() {
  if (Item && Item->ItemID == 0) SetPuchasedState(true);
}

void AcessoryItem::CheckIfPurchased() {
  if (Item) Item->Is_Purchased = Store().GetInt(Item->PurchasedKey()) == 1;
}

void AcessoryItem::CheckIfEquipped() {
  if (!Item) return;
  Item->Is_Equipped =
      Store().GetInt(Item->EquippedKey()) == 1 && Store().GetInt(Item->PurchasedKey()) == 1;
  // This can switch the object off from within its own OnEnable, when InitOnStart is set and the
  // item isn't worn.
  gameObject().SetActive(Item->Is_Equipped);
}

void AcessoryItem::SetPuchasedState(bool state) {
  if (!Item) return;
  Store().SetInt(Item->PurchasedKey(), state ? 1 : 0);
  Item->Is_Purchased = state;
}

void AcessoryItem::SetEquippedState(bool state) {
  if (!Item) return;
  Store().SetInt(Item->EquippedKey(), state ? 1 : 0);
  Item->Is_Equipped = state;
}

}  // namespace game
