// RewardChanger: swaps the prize of one day slot for a wardrobe candidate, or
// for a cash prize when the player already owns every item of it. The slot's
// record is changed in place, so the change also decides what a claim pays.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "game/rewards/daily_rewards.h"

namespace game {

class RewardManager;

class RewardChanger : public engine::Component {
 public:
  bool ApplyRewardChange = false;
  int RewardIndexToChange = 0;
  std::vector<DailyRewards::Reward> NewRewards;
  DailyRewards::Reward CashRewardForClaimedItem;
  engine::Ref<engine::GameObject> RewardToChange;
  engine::Ref<engine::GameObject> Content;
  engine::Ref<DailyRewardView> RewardToChangeUI;
  engine::Ref<RewardManager> RM;

  void Start_ChangeReward();
  void ChangeReward();

 private:
  void ShowRecord(const DailyRewards::Reward& chosen);
};

}  // namespace game
