// RewardManager: pays a claimed daily prize into the game: currencies through
// the zoo's balances, wardrobe prizes as bought items, every amount into the
// running total "MY_REWARD_KEY"; and shows a badge while a prize waits.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "game/core/instance.h"
#include "game/customization/customization_item.h"
#include "game/rewards/daily_rewards.h"

namespace game {

class RewardManager : public engine::Component, public LookupInstance<RewardManager> {
 public:
  using Items = std::vector<std::shared_ptr<CustomizationItem>>;

  engine::Ref<engine::GameObject> DailyRewardCount;
  engine::Ref<DailyRewards> dailyRewards;
  int Reward = 0;
  Items FemaleShirt3, MaleShirt2, FemaleGlasses3, MaleGlasses3, FemaleHat3, MaleHat3,
      FemaleShoes2, MaleShoes2, FemaleShirt4, MaleShirt3, FemaleGlasses4, MaleGlasses4,
      FemaleHat4, MaleHat4, FemaleShoes1, MaleShoes3;

  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnClaimPrizeDailyRewards(int day);
  void GoogleAnalytic(std::string_view text);

  // The item group a wardrobe prize grants; null for other units.
  Items* GroupFor(std::string_view unit);

 private:
  bool subscribed_ = false;
};

}  // namespace game
