/*
 * Loads the worn items of one character model group by group and keeps its unlock flag and lock
 * badge in step with the preference store. The stored key decides: Is_Unlocked is a copy that
 * CheckIfCharacterIsUnlocked refreshes.
 */
#include "game/customization/acessory_manager.h"

#include "engine/core/game_object.h"
#include "engine/prefs/preference_store.h"
#include "game/core/pref_keys.h"
#include "game/core/prefs.h"

namespace game {

void AcessoryManager::OnEnable() { CheckAllItems(); }

void AcessoryManager::CheckAllItems() {
  CheckItemsStates(Hair);
  CheckItemsStates(OutfitTop);
  CheckItemsStates(OutfitBottom);
  CheckItemsStates(Shoes);
  CheckItemsStates(Accessories);
}

void AcessoryManager::CheckItemsStates(const Group& Item) {
  bool anyWorn = false;
  for (const engine::Ref<AcessoryItem>& item : Item) {
    if (!item || !item->Item) continue;
    item->Initialize();
    if (item->Item->Is_Equipped) {
      item->gameObject().SetActive(true);
      anyWorn = true;
    }
  }
  // A group with nothing worn falls back to its first entry, so the order of the list matters. An
  // empty group or an unset first entry is left alone.
  if (anyWorn || Item.empty() || !Item.front() || !Item.front()->Item) return;
  // SetEquippedState only stores the flag; CheckIfEquipped then shows the object, and only if the
  // entry is also bought.
  Item.front()->SetEquippedState(true);
  Item.front()->CheckIfEquipped();
}

void AcessoryManager::CheckIfCharacterIsUnlocked() {
  std::string key = keys::UnlockedStateCharacter(CharacterId);
  // Characters 0 and 1 are unlocked by writing their key on each check, before it is read.
  if (CharacterId == 0 || CharacterId == 1) Store().SetInt(key, 1);
  Is_Unlocked = Store().GetInt(key) == 1;
  if (CharacterLock) CharacterLock->SetActive(!Is_Unlocked);
}

void AcessoryManager::UnlockCharacter() {
  Store().SetInt(keys::UnlockedStateCharacter(CharacterId), 1);
  CheckIfCharacterIsUnlocked();
  if (CharacterLock) CharacterLock->SetActive(false);
}

void AcessoryManager::SetButtonUnlocked(bool State) {
  if (CharacterLock) CharacterLock->SetActive(!State);
}

}  // namespace game
