/*
 * Finds a day slot by its child index under Content, chooses between the candidate at a stored
 * index and the cash prize, and writes the choice into the record the slot shares with the
 * calendar. Start_ChangeReward resolves the slot's view and goes on to ChangeReward; calling the
 * latter directly needs RewardToChangeUI to be set already, or nothing is written.
 */
#include "game/rewards/reward_changer.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/pref_keys.h"

namespace game {

void RewardChanger::Start_ChangeReward() {
  if (!Content || RewardIndexToChange < 0 ||
      RewardIndexToChange >= Content->transform().ChildCount()) {
    engine::Log::Warning("RewardChanger '" + Name() + "': no day slot " +
                         std::to_string(RewardIndexToChange));
    return;
  }
  RewardToChange = &Content->transform().GetChild(RewardIndexToChange)->gameObject();
  RewardToChangeUI = RewardToChange->GetComponent<DailyRewardView>();
  ChangeReward();
}

void RewardChanger::ChangeReward() {
  int k = engine::PreferenceStore::Current().GetInt(keys::kNewRewardIndex, 0);
  if (k < 0 || k >= static_cast<int>(NewRewards.size())) {
    engine::Log::Warning("RewardChanger '" + Name() + "': no candidate prize " + std::to_string(k));
    return;
  }
  const DailyRewards::Reward& candidate = NewRewards[static_cast<std::size_t>(k)];
  std::size_t owned = 0;
  for (const auto& item : candidate.Items) {
    if (!item) continue;
    item->Purchased();  // the stored flag, not a copy another scene left behind
    owned += item->Is_Purchased;
  }
  // Two of three items owned still offers the candidate; all three give cash, as does an empty
  // item list. A null entry counts towards the size but not as owned, so it keeps the candidate.
  ShowRecord(owned < candidate.Items.size() ? candidate : CashRewardForClaimedItem);
}

void RewardChanger::ShowRecord(const DailyRewards::Reward& chosen) {
  if (!RewardToChangeUI || !RewardToChangeUI->reward) return;
  // A reference into the shared record, so RewardManager later pays these values. Items is not
  // copied across.
  DailyRewards::Reward& slot = *RewardToChangeUI->reward;
  slot.unit = chosen.unit;
  slot.reward = chosen.reward;
  slot.sprite = chosen.sprite;
  for (auto& image : RewardToChangeUI->Images)
    if (image) image->sprite = chosen.sprite;
  if (RewardToChangeUI->Text) RewardToChangeUI->Text->text = PrizeText(chosen);
}

}  // namespace game
