/*
 * Switches an enclosure's stations and locks from flags in the preference store, under keys built
 * from the animal name. The store, not the scene objects, holds the truth: BuyEnclosure and
 * UnlockEnclosure write the enclosure flag and then call CheckStations, which reads it back. The
 * two station unlocks write their own flag and switch their station and lock directly. A flag
 * counts as set only when it equals 1.
 */
#include "game/enclosures/animal_enclosure.h"

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/text.h"
#include "game/core/pref_keys.h"
#include "game/core/prefs.h"
#include "game/core/wallet.h"
#include "game/enclosures/animal_adoption.h"
#include "game/zoo/game_progress_manager.h"
#include "game/zoo/objectives_manager.h"

namespace game {

namespace {

// AnimalName returns a reference, so the fallback needs an object that outlives the call.
const std::string kNoName;

}  // namespace

const std::string& AnimalEnlosureObjects::AnimalName() const {
  return AnimalEnclosureStatus ? AnimalEnclosureStatus->AnimalName : kNoName;
}

bool AnimalEnlosureObjects::AnyAnimalAdopted() const {
  return AnimalsDataManager && AnimalsDataManager->CheckIfAnyAdopted();
}

void AnimalEnlosureObjects::CheckStations() {
  if (!GetUnlockedState()) {
    // A locked enclosure shows its lock and returns early, so stored station flags have no effect
    // until the enclosure itself is unlocked.
    engine::SetActive(EnclosureLock, true);
    for (auto* hidden : {&AnimalAdoptionStation, &FeedingStation, &AnimalControlStation,
                         &AnimalFeedingStaionLock, &AnimalControlLock, &PeoPle})
      engine::SetActive(*hidden, false);
    return;
  }
  engine::SetActive(EnclosureLock, false);
  engine::SetActive(AnimalAdoptionStation, true);
  if (AnyAnimalAdopted()) {
    // These are defaults for an enclosure with an adopted animal, and the stored flags below
    // override them. With the feeding flag set, the feeding lock goes on here and off again
    // further down, while the station goes off and then on, so the flag blocks must stay last.
    engine::SetActive(AnimalFeedingStaionLock, true);
    engine::SetActive(AnimalControlStation, true);
    engine::SetActive(FeedingStation, false);
    engine::SetActive(PeoPle, true);
    engine::SetActive(EnclosureCleaningStation, true);
  } else {
    engine::SetActive(AnimalFeedingStaionLock, false);
    engine::SetActive(AnimalControlStation, false);
  }
  if (GetFeeedingStationState()) {
    engine::SetActive(FeedingStation, true);
    engine::SetActive(AnimalFeedingStaionLock, false);
  }
  if (Store().GetInt(keys::AnimalControlUnlocked(AnimalName())) == 1) {
    engine::SetActive(AnimalControlStation, true);
    engine::SetActive(AnimalControlLock, false);
  }
}

void AnimalEnlosureObjects::LogUnlock() const {
  engine::Log::Info((GetUnlockedState() ? "already unlocked " : "unlocked ") + AnimalName());
}

// An enclosure already bought is not sold again: no second charge, no second
// gem reward.
void AnimalEnlosureObjects::BuyEnclosure() {
  GameProgressManager* zoo = GameProgressManager::Instance();
  // This test precedes the wallet check, so pressing buy on an owned enclosure just closes the
  // panel.
  if (GetUnlockedState()) {
    LogUnlock();
    if (zoo) engine::SetActive(zoo->BuyEnclosurePanel, false);
    return;
  }
  // When the wallet falls short the method leaves here, before the flag, the panel or the
  // objective has changed.
  if (!Wallet::Covers(Currency::Duzivari, EnclosurePrice, LoweconomyPanel(1, EnclosurePrice))) return;
  // LogUnlock picks its wording from the stored flag, so it runs before the flag is written;
  // afterwards a fresh purchase would be logged as "already unlocked".
  LogUnlock();
  Wallet::Pay(Currency::Duzivari, EnclosurePrice);
  // The flag must be stored before CheckStations, which would otherwise read the enclosure as
  // locked and put the lock back.
  Store().SetInt(keys::EnclosureUnlocked(AnimalName()), 1);
  engine::SetActive(EnclosureLock, false);
  if (zoo) engine::SetActive(zoo->BuyEnclosurePanel, false);
  CheckStations();
  if (EnclosureChapterObjective) EnclosureChapterObjective->ObjectiveComplete(0);
  if (GiveVezozurUnLock && zoo) zoo->RewardVezozur(EnclosureUnlockGemsReward);
  ON_EnclosureUnLock.Invoke();
}

// Unlocks without payment, gem reward or chapter objective. There is no test for an earlier
// unlock, so a repeated call fires ON_EnclosureUnLock again.
void AnimalEnlosureObjects::UnlockEnclosure() {
  LogUnlock();
  Store().SetInt(keys::EnclosureUnlocked(AnimalName()), 1);
  engine::SetActive(EnclosureLock, false);
  CheckStations();
  ON_EnclosureUnLock.Invoke();
  if (AnimalsDataManager) AnimalsDataManager->CheckIfFirstAdoption();
}

void AnimalEnlosureObjects::UnlockFeedingStation() {
  Store().SetInt(keys::FeedingStationUnlocked(AnimalName()), 1);
  engine::SetActive(FeedingStation, true);
  engine::SetActive(AnimalFeedingStaionLock, false);
}

void AnimalEnlosureObjects::UnlockAnimalControlStation() {
  Store().SetInt(keys::AnimalControlUnlocked(AnimalName()), 1);
  engine::SetActive(AnimalControlStation, true);
  engine::SetActive(AnimalControlLock, false);
}

// Clears the three unlock flags but keeps the feed count. The scene objects stay as they are until
// CheckStations runs.
void AnimalEnlosureObjects::ResetStats() {
  Store().SetInt(keys::EnclosureUnlocked(AnimalName()), 0);
  Store().SetInt(keys::FeedingStationUnlocked(AnimalName()), 0);
  Store().SetInt(keys::AnimalControlUnlocked(AnimalName()), 0);
}

void AnimalEnlosureObjects::UpdateEnclosureBuingprice() {
  if (EnclosureCostText) EnclosureCostText->text = std::to_string(EnclosurePrice);
}

// The stored count has two readers: AnimalTaskCompleteEvents measures its growth, and ProgressData
// treats any value above zero as the fed-once milestone.
void AnimalEnlosureObjects::UpdateFeedingCount() {
  int count = GetFeedingCount() + 1;
  Store().SetInt(keys::FeedCount(AnimalName()), count);
  std::string what = AnimalEnclosureStatus ? AnimalEnclosureStatus->ToString() : "null";
  engine::Log::Info("feeding " + what + " : " + std::to_string(count));
}

int AnimalEnlosureObjects::GetFeedingCount() const {
  return Store().GetInt(keys::FeedCount(AnimalName()));
}

bool AnimalEnlosureObjects::GetUnlockedState() const {
  return Store().GetInt(keys::EnclosureUnlocked(AnimalName())) == 1;
}

bool AnimalEnlosureObjects::GetFeeedingStationState() const {
  return Store().GetInt(keys::FeedingStationUnlocked(AnimalName())) == 1;
}

}  // namespace game
