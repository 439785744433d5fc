/*
 * Credits the wallet first and then goes through ShowAds to ask for a rewarded ad; GPM, looked up
 * again on each enable, decides just whether the forced-ad timer restarts, so without it the grant
 * and the ad request still happen.
 */
#include "game/zoo/offers_data_manager.h"

#include "engine/core/world.h"
#include "engine/prefs/preference_store.h"
#include "game/core/pref_keys.h"
#include "game/core/wallet.h"
#include "game/zoo/game_progress_manager.h"
#include "game/zoo/zoo_ads.h"

namespace game {

void OffersDataManager::FindManagers() { GPM = engine::FindObjectOfType<GameProgressManager>(); }

void OffersDataManager::FreeCash(int cash) {
  Wallet::Add(Currency::Duzivari, cash);
  if (GPM) ZooAds::RestartForcedAdTimer();
  ShowAds();
}

void OffersDataManager::FreeGems(int Gems) {
  Wallet::Add(Currency::Vezozur, Gems);
  if (GPM) ZooAds::RestartForcedAdTimer();
  ShowAds();
}

void OffersDataManager::ShowAds() {
  if (GPM) ZooAds::RestartForcedAdTimer();
  ZooAds::RequestRewarded("no ads");
}

}  // namespace game
