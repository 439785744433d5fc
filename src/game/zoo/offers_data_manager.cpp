#include "game/zoo/offers_data_manager.h"

#include "engine/core/world.h"
#include "engine/prefs/preference_store.h"
#include "game/core/pref_keys.h"
#include "game/zoo/game_progress_manager.h"
#include "game/zoo/zoo_ads.h"

namespace game {

void OffersDataManager::FindManagers() { GPM = engine::FindObjectOfType<GameProgressManager>(); }

void OffersDataManager::FreeCash(int cash) {
  auto& store = engine::PreferenceStore::Current();
  if (GPM) {
    GPM->AddCash(cash);
    ZooAds::RestartForcedAdTimer();
  } else {
    store.SetInt(keys::kDuzivari, store.GetInt(keys::kDuzivari) + cash);
  }
  ShowAds();
}

void OffersDataManager::FreeGems(int Gems) {
  auto& store = engine::PreferenceStore::Current();
  if (GPM) {
    GPM->AddGems(Gems);
    ZooAds::RestartForcedAdTimer();
  } else {
    store.SetInt(keys::kVezozur, store.GetInt(keys::kVezozur) + Gems);
  }
  ShowAds();
}

void OffersDataManager::ShowAds() {
  if (GPM) ZooAds::RestartForcedAdTimer();
  ZooAds::RequestRewarded("no ads");
}

}  // namespace game
