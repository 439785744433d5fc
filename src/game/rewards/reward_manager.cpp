/*
 * Listens for the calendar's claim event while enabled and turns the claimed day's record into a
 * payout, chosen by the record's unit text. Currency goes to the wallet and wardrobe units mark a
 * group of items as bought; the amount then joins a stored total. By the time the event arrives,
 * the calendar has already stored the claim.
 */
#include "game/rewards/reward_manager.h"

#include <string>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "game/ads/bk_analytics.h"
#include "game/core/pref_keys.h"
#include "game/core/prefs.h"
#include "game/core/wallet.h"
#include "game/zoo/game_progress_manager.h"

namespace game {

namespace {

// A loaded zoo's labels follow through the wallet's Changed event.
void AddCurrency(Currency currency, int amount) { Wallet::Add(currency, amount); }

}  // namespace

void RewardManager::Update() {
  if (DailyRewardCount && dailyRewards)
    DailyRewardCount->SetActive(dailyRewards->availableReward != 0);
}

void RewardManager::OnEnable() {
  // The flag prevents a second subscription, which would pay each claim twice. dailyRewards has to
  // be assigned by now; otherwise subscribing waits for the next enable.
  if (dailyRewards && !subscribed_) {
    dailyRewards->onClaimPrize.Add(
        engine::Callback<void(int)>(this, &RewardManager::OnClaimPrizeDailyRewards));
    subscribed_ = true;
  }
}

void RewardManager::OnDisable() {
  if (dailyRewards && subscribed_)
    dailyRewards->onClaimPrize.Remove(
        engine::Callback<void(int)>(this, &RewardManager::OnClaimPrizeDailyRewards));
  subscribed_ = false;
}

RewardManager::Items* RewardManager::GroupFor(std::string_view unit) {
  struct Entry {
    std::string_view unit;
    // A pointer to member names a field without an object, so one static table serves every
    // instance; this->* picks the group of this one.
    Items RewardManager::*group;
  };
  static const Entry table[] = {
      {"Female Ranger Jacket", &RewardManager::FemaleShirt3},
      {"Male Green Shirt", &RewardManager::MaleShirt2},
      {"Golden Sunglasses", &RewardManager::FemaleGlasses3},
      {"OverSized Glasses", &RewardManager::MaleGlasses3},
      {"Female Blue Beanie", &RewardManager::FemaleHat3},
      {"Male Cowboy Hat", &RewardManager::MaleHat3},
      {"Brown Boots", &RewardManager::FemaleShoes2},
      {"Blue Sneakers", &RewardManager::MaleShoes2},
      {"Red Jungle Top", &RewardManager::FemaleShirt4},
      {"Long Coat", &RewardManager::MaleShirt3},
      {"Female Octagon Glasses", &RewardManager::FemaleGlasses4},
      {"Male Octagon Glasses", &RewardManager::MaleGlasses4},
      {"Cowboy Hat Female", &RewardManager::FemaleHat4},
      {"Blue Beanie Male", &RewardManager::MaleHat4},
      {"Female LongBoots", &RewardManager::FemaleShoes1},
      {"Male LongBoots", &RewardManager::MaleShoes3},
  };
  // The match is exact, case and spaces included, so a prize's unit must be spelt as in the table.
  for (const Entry& e : table)
    if (e.unit == unit) return &(this->*e.group);
  return nullptr;
}

void RewardManager::OnClaimPrizeDailyRewards(int day) {
  std::shared_ptr<DailyRewards::Reward> record = dailyRewards ? dailyRewards->GetReward(day) : nullptr;
  if (!record) {
    engine::Log::Warning("daily reward: no prize for day " + std::to_string(day));
    return;
  }
  engine::Log::Info("daily reward claimed: " + record->unit + " " + std::to_string(record->reward));
  // Reward adds up the amounts claimed through this component; the stored total below also covers
  // earlier sessions.
  Reward += record->reward;
  int total = Store().GetInt(keys::kMyRewardKey, 0);

  const std::string& unit = record->unit;
  // "Coins x2" is not doubled here: the record's amount is paid as it stands.
  if (unit == "Coins" || unit == "Coins x2") {
    AddCurrency(Currency::Duzivari, record->reward);
  } else if (unit == "Gems") {
    AddCurrency(Currency::Vezozur, record->reward);
  } else if (Items* group = GroupFor(unit)) {
    for (auto& item : *group)
      if (item) item->IsPurchased(true);
  }
  // The amount comes before the unit, so 500 Coins is logged as "ClaimedDailyR500Coins".
  GoogleAnalytic("ClaimedDailyR" + std::to_string(record->reward) + unit);
  Store().SetInt(keys::kMyRewardKey, total + record->reward);
  Store().Save();
}

void RewardManager::GoogleAnalytic(std::string_view text) {
  // Catches everything so that an analytics failure can't keep the caller from storing the total.
  try {
    BKAnalytics::LogScreen(text);
  } catch (...) {
    engine::Log::Info("Analytic Error");
  }
}

}  // namespace game
