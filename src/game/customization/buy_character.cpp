/*
 * Switches a purchase point between its for-sale and owned states from one stored flag. Buy stores
 * the flag and calls Refresh, which derives what is shown from the store alone.
 */
#include "game/customization/buy_character.h"

#include "engine/fx/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/button.h"
#include "game/core/wallet.h"
#include "game/core/pref_keys.h"

namespace game {

void BuyCharacter::Refresh() {
  bool owned = engine::PreferenceStore::Current().GetInt(keys::kReraz) == 1;
  engine::SetActive(CharacterLock, !owned);
  if (BuyTrigger) BuyTrigger->gameObject().SetActive(!owned);
  engine::SetActive(PriceText, !owned);
  if (SelectTrigger) SelectTrigger->SetEnabled(owned);
}

void BuyCharacter::Buy() {
  // The callback runs only when the balance is short: it swaps the buy panel for the
  // not-enough-cash one, and nothing is paid.
  if (!Wallet::Covers(Currency::LegacyCash, Price, [this] {
        engine::SetActive(BuyPanel, false);
        engine::SetActive(NotEnoughCash, true);
      }))
    return;
  if (Poof) Poof->Play();
  Wallet::Pay(Currency::LegacyCash, Price);
  engine::PreferenceStore::Current().SetInt(keys::kReraz, 1);
  // The click actions run once the price is paid and ownership stored, so they can rely on both.
  if (Events) Events->onClick.Invoke();
  Refresh();
}

}  // namespace game
