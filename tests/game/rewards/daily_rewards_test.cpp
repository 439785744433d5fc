// The daily reward calendar played through its claim panel: one claim a day,
// the next slot on the next day, a missed day back to the first, state kept
// across a restart, and what each prize pays.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/ads/bk_analytics.h"
#include "engine/ui/text.h"
#include "game/core/pref_keys.h"
#include "game/rewards/reward_changer.h"
#include "game/rewards/reward_manager.h"
#include "support/game_fixture.h"

namespace {

using game::DailyRewards;

// The tests play the reward calendar as a player would, by clicking its claim button while a fake
// wall clock moves the days. BuildMenu makes the panel and the manager, Claim clicks and reports
// whether the reward total changed, and NextDay shifts the clock and waits for the panel to
// refresh. Payments, claim dates and owned items are kept in prefs, which outlive the scene
// objects, so a restart is played by destroying the objects and building them again.
std::shared_ptr<DailyRewards::Reward> Prize(std::string unit, int amount) {
  auto r = std::make_shared<DailyRewards::Reward>();
  r->unit = std::move(unit);
  r->reward = amount;
  r->sprite = r->unit + ".png";
  return r;
}

class DailyRewardsTest : public testing_support::GameTest {
 protected:
  DailyRewardsTest() {
    // The clock reads the member on every call, so a test changes the date just by assigning to
    // now.
    DailyRewards::SetWallClock([this] { return now; });
  }
  // The clock is shared by the whole class and its function holds a pointer to this fixture, so it
  // must be reset before the fixture is gone.
  ~DailyRewardsTest() override { DailyRewards::SetWallClock({}); }

  // The main menu's calendar with a manager and its badge.
  void BuildMenu(std::vector<std::shared_ptr<DailyRewards::Reward>> days) {
    engine::GameObject& canvas = Create("Canvas");
    calendar = &game::BuildDailyRewardsPanel(canvas, std::move(days));
    badge = &Create("DailyRewardCount");
    engine::GameObject& holder = Create("Rewards");
    // The holder stays inactive while the manager is wired up, so the manager first becomes active
    // with its calendar and badge already set.
    holder.SetActive(false);
    manager = holder.AddComponent<game::RewardManager>();
    manager->dailyRewards = calendar;
    manager->DailyRewardCount = badge;
    holder.SetActive(true);
    RunFrames(1);
  }
  // Success is read from the change in the reward total. A prize with amount 0 therefore reports
  // false even when it was granted.
  bool Claim() {
    int before = prefs.GetInt(game::keys::kMyRewardKey);
    world.Find("ClaimButton")->GetComponent<engine::Button>()->Click();
    RunFrames(1);
    return prefs.GetInt(game::keys::kMyRewardKey) != before;
  }
  void NextDay(int days = 1) {
    // Whole days keep the time at midday. The change is seen only after the panel's next refresh,
    // hence the wait of just over a second.
    now += days * 24 * 3600;
    RunSeconds(1.1f);  // the panel's one-second refresh
  }

  std::int64_t now = 1'767'268'800;  // midday, whatever the zone
  DailyRewards* calendar = nullptr;
  game::RewardManager* manager = nullptr;
  engine::GameObject* badge = nullptr;
};

TEST_F(DailyRewardsTest, OnePrizeADayInOrderAndAMissedDayStartsAgain) {
  BuildMenu({Prize("Coins", 100), Prize("Gems", 5), Prize("Stars", 10)});
  EXPECT_TRUE(badge->ActiveSelf());
  EXPECT_EQ(calendar->DayToClaim(), 1);
  ASSERT_TRUE(Claim());
  EXPECT_EQ(prefs.GetInt(game::keys::kDuzivari), 100);
  EXPECT_FALSE(Claim()) << "once per day";
  RunFrames(1);
  EXPECT_FALSE(badge->ActiveSelf());
  EXPECT_GT(calendar->SecondsUntilNextReward(), 0);
  EXPECT_LE(calendar->SecondsUntilNextReward(), 24 * 3600);
  // A result of 0 from rfind with start position 0 means the text begins with this prefix.
  EXPECT_EQ(world.Find("TimerText")->GetComponent<engine::Text>()->text.rfind("Next reward in ", 0), 0u);

  NextDay();
  EXPECT_TRUE(badge->ActiveSelf());
  EXPECT_EQ(calendar->DayToClaim(), 2);
  ASSERT_TRUE(Claim());
  EXPECT_EQ(prefs.GetInt(game::keys::kVezozur), 5);

  NextDay(2);
  EXPECT_EQ(calendar->DayToClaim(), 1) << "a missed day starts again";
  ASSERT_TRUE(Claim());
  EXPECT_EQ(prefs.GetInt(game::keys::kDuzivari), 200);
  // The total adds amounts whatever their unit: 100 coins, 5 gems and 100 coins again make 205.
  EXPECT_EQ(prefs.GetInt(game::keys::kMyRewardKey), 205);
  EXPECT_EQ(manager->Reward, 205);
}

TEST_F(DailyRewardsTest, AClaimSurvivesARestartAndAClockSetBackClaimsNothing) {
  BuildMenu({Prize("Coins", 100), Prize("Gems", 5)});
  ASSERT_TRUE(Claim());
  world.Destroy(*world.Find("Canvas"));
  world.Destroy(*world.Find("Rewards"));
  // A frame passes so that the old panel is gone before a new one with the same object names is
  // built; Claim looks its button up by name.
  RunFrames(1);
  BuildMenu({Prize("Coins", 100), Prize("Gems", 5)});
  EXPECT_FALSE(Claim());
  now -= 3 * 24 * 3600;
  RunSeconds(1.1f);
  EXPECT_FALSE(Claim());
  EXPECT_EQ(prefs.GetInt(game::keys::kDuzivari), 100);
}

// The wait is always "until the day after the claim", however far back the
// clock went: five days back at midday is 132 hours, not a two-day cap.
TEST_F(DailyRewardsTest, AClockSetBackFiveDaysCountsDownToTheDayAfterTheClaim) {
  BuildMenu({Prize("Coins", 100), Prize("Gems", 5)});
  ASSERT_TRUE(Claim());
  // The wait is measured instead of written as 12 hours, because the distance to midnight depends
  // on the time zone.
  const std::int64_t untilMidnight = calendar->SecondsUntilNextReward();
  ASSERT_GT(untilMidnight, 0);
  now -= 5 * 24 * 3600;
  RunSeconds(1.1f);
  EXPECT_EQ(calendar->SecondsUntilNextReward(), untilMidnight + 5 * 24 * 3600);
}

// The unit must match exactly: "Coins" pays cash and "coins" pays nothing. "Coins x2" with 50 pays
// 50, so the amount is not doubled again. Even a unit that pays nothing adds its amount to the
// reward total and is logged.
TEST_F(DailyRewardsTest, EachUnitPaysWhatItsTableSays) {
  struct Case {
    const char* unit;
    int amount;
    int cash, gems;
  };
  for (Case c : {Case{"Coins x2", 50, 50, 0}, Case{"Coins", 30, 30, 0}, Case{"Gems", 4, 0, 4},
                 Case{"Stars", 7, 0, 0}, Case{"coins", 9, 0, 0}, Case{"Mystery", 12, 0, 0}}) {
    SCOPED_TRACE(c.unit);
    // Clearing the prefs also forgets the last claim, so each case can claim on the same day.
    prefs.DeleteAll();
    BuildMenu({Prize(c.unit, c.amount)});
    // The capture has to exist before the claim to catch the line it logs.
    engine::LogCapture log;
    ASSERT_TRUE(Claim());
    EXPECT_EQ(prefs.GetInt(game::keys::kDuzivari), c.cash);
    EXPECT_EQ(prefs.GetInt(game::keys::kVezozur), c.gems);
    EXPECT_EQ(prefs.GetInt(game::keys::kMyRewardKey), c.amount);
    EXPECT_TRUE(log.Contains(game::BKAnalytics::Filter("ClaimedDailyR" + std::to_string(c.amount) + c.unit)));
    world.Destroy(*world.Find("Canvas"));
    world.Destroy(*world.Find("Rewards"));
    RunFrames(1);
  }
}

TEST_F(DailyRewardsTest, AWardrobePrizeBuysEveryItemOfItsGroup) {
  BuildMenu({Prize("Long Coat", 0)});
  auto coat = std::make_shared<game::CustomizationItem>();
  coat->ItemName = "LongCoat";
  coat->ItemID = 3;
  auto scarf = std::make_shared<game::CustomizationItem>();
  scarf->ItemName = "Scarf";
  scarf->ItemID = 4;
  // The prize goes to the whole group, so the scarf is bought too although the prize is named
  // after the coat. Each purchase is stored under the item's name, the word Purchased and its ID.
  manager->MaleShirt3 = {coat, scarf};
  ASSERT_FALSE(Claim()) << "amount 0 leaves the total alone";
  EXPECT_EQ(prefs.GetInt("LongCoatPurchased3"), 1);
  EXPECT_EQ(prefs.GetInt("ScarfPurchased4"), 1);
  EXPECT_TRUE(coat->Is_Purchased);
  EXPECT_EQ(world.Find("PrizeText")->GetComponent<engine::Text>()->text, "Long Coat");
}

// The changer swaps the first day's slot for a candidate, and falls back to the cash prize once
// nothing in that candidate is left to own.
TEST_F(DailyRewardsTest, RewardChangerShowsTheCandidateUntilAllItsItemsAreOwned) {
  BuildMenu({Prize("Coins", 100), Prize("Gems", 5)});
  auto jacket = std::make_shared<game::CustomizationItem>();
  jacket->ItemName = "RangerJacket";
  jacket->ItemID = 2;
  auto* changer = Create("Changer").AddComponent<game::RewardChanger>();
  changer->Content = world.Find("Content");
  changer->RewardIndexToChange = 0;
  DailyRewards::Reward candidate{"Female Ranger Jacket", 0, "jacket.png", {jacket}};
  DailyRewards::Reward empty{"Male Green Shirt", 0, "shirt.png", {}};
  changer->NewRewards = {candidate, empty};
  changer->CashRewardForClaimedItem = {"Coins", 500, "cash.png", {}};

  changer->Start_ChangeReward();
  auto* view = world.Find("Day1")->GetComponent<game::DailyRewardView>();
  EXPECT_EQ(view->reward->unit, "Female Ranger Jacket");
  EXPECT_EQ(view->Text->text, "Female Ranger Jacket");
  EXPECT_EQ(view->Images[2]->sprite, "jacket.png");

  prefs.SetInt("RangerJacketPurchased2", 1);  // bought elsewhere; the copy here is stale
  // The jacket object still says it is not owned, so the cash prize can only appear if the stored
  // purchase is what counts.
  changer->Start_ChangeReward();
  EXPECT_EQ(view->reward->unit, "Coins");
  EXPECT_EQ(view->Text->text, "500 Coins");

  prefs.SetInt(game::keys::kNewRewardIndex, 1);
  changer->Start_ChangeReward();
  EXPECT_EQ(view->reward->unit, "Coins") << "no items counts as all owned";

  // The changed slot is what the claim pays.
  ASSERT_TRUE(Claim());
  // The payment is 500, not the 100 the slot was built with, so the claim reads the changed reward
  // and not just its label.
  EXPECT_EQ(prefs.GetInt(game::keys::kDuzivari), 500);
}

}  // namespace
