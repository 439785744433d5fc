// DailyRewards: the daily reward calendar. One prize a day from a list of day
// slots: the next slot becomes claimable on each new local day; a missed day
// starts again at the first slot; after the last slot the list repeats. Its
// own state (last day claimed and when) is in the preference store. Claiming
// raises onClaimPrize(day) with the day's number, 1 for the first slot.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "game/customization/customization_item.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class DailyRewardView;

class DailyRewards : public engine::Component {
 public:
  struct Reward {
    std::string unit;
    int reward = 0;
    std::string sprite;
    std::vector<std::shared_ptr<CustomizationItem>> Items;
  };
  using WallClock = std::function<std::int64_t()>;

  // The day slots in order; day-slot views share these records.
  std::vector<std::shared_ptr<Reward>> rewards;
  bool resetOnMissedDay = true;
  engine::Ref<engine::Button> ClaimButton;
  engine::Ref<engine::Text> TimerText;
  std::vector<engine::Ref<DailyRewardView>> Slots;

  engine::CallbackList<void(int day)> onClaimPrize;
  // Non-zero while a prize can be claimed.
  int availableReward = 0;

  void Awake() override;
  void OnEnable() override;

  // The record of day `day` (1 = first slot); null outside the list.
  std::shared_ptr<Reward> GetReward(int day) const;
  // Claims today's prize; false when none is waiting.
  bool ClaimPrize();
  // Rereads the clock and the stored state.
  void Refresh();
  int DayToClaim() const { return dayToClaim_; }
  int LastClaimedDay() const { return lastDay_; }
  // Real seconds until the next prize; 0 while one is waiting.
  std::int64_t SecondsUntilNextReward() const;

  // Tests and tools set the wall clock (Unix seconds); empty restores it.
  static void SetWallClock(WallClock clock);

 private:
  engine::Routine TimerLoop();
  void ShowState();

  int lastDay_ = 0;
  int dayToClaim_ = 1;
  std::int64_t now_ = 0;
};

// One day slot of the claim panel: its record, three prize images and a text.
class DailyRewardView : public engine::Component {
 public:
  std::shared_ptr<DailyRewards::Reward> reward;
  int day = 1;
  std::vector<engine::Ref<engine::Image>> Images;
  engine::Ref<engine::Text> Text;
  engine::Ref<engine::Image> Background;

  enum class State { Locked, Claimable, Claimed };
  // Puts the record's picture and text on the slot.
  void Show(State state);
};

// Builds the claim panel under `parent`: a row of slots, a claim button and a
// timer label, all wired to a new calendar.
DailyRewards& BuildDailyRewardsPanel(engine::GameObject& parent,
                                     std::vector<std::shared_ptr<DailyRewards::Reward>> days);

// The prize text: amount + " " + unit when the amount is above 0, else the unit.
std::string PrizeText(const DailyRewards::Reward& reward);

}  // namespace game
