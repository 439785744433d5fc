// The zoo's currencies, booths and income, payments and the chapter reward.
#include "game/zoo/game_progress_manager.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/pref_keys.h"
#include "game/zoo/offers_data_manager.h"
#include "support/game_fixture.h"

using namespace game;
using engine::GameObject;

namespace {

// Drives a GameProgressManager through its stored balances, booth level and UI, with the
// preferences as the shared state that tests seed and then read back. Build makes the manager and
// the objects it points to; values it needs at start, such as the booth level, are stored before
// Initialize. Income tests then advance time, while purchase and reward tests call the manager or
// click its buttons directly. The balance is checked in the preferences and, in some tests, in the
// cash label too.
class Economy : public testing_support::GameTest {
 protected:
  GameProgressManager* gpm = nullptr;
  engine::Text* cash = nullptr;
  engine::Text* boothCost = nullptr;
  engine::Text* coinText = nullptr;
  engine::Text* gemText = nullptr;
  engine::Button* rewardButton = nullptr;
  engine::Button* doubleButton = nullptr;
  GameObject* lowPanel = nullptr;
  GameObject* station = nullptr;

  // A zoo with booth prices `prices`, built in one go like a scene.
  void Build(std::vector<int> prices, int multiplier = 10, float incomeTime = 2) {
    // The scope stays open until Build returns, so the manager's lists and references are filled
    // before the build is finished.
    engine::World::BuildScope scope(world);
    GameObject& go = Create("Managers");
    gpm = go.AddComponent<GameProgressManager>();
    gpm->TicketBoothPrices = std::move(prices);
    gpm->TicketBoothUpgradeEvents.resize(3);
    gpm->IncomingDuzivariMultiplier = multiplier;
    gpm->IncomeTime = incomeTime;
    gpm->TicketBoothPref = "Booth";
    gpm->UnlockedLevelsCount = "Area";
    gpm->NewZooPref = "NewZoo";
    for (int i = 0; i < 4; ++i) gpm->TicketBooths.emplace_back(&Create("booth"));
    for (int i = 0; i < 7; ++i) {
      GameObject& worker = Create("worker" + std::to_string(i));
      worker.SetActive(false);
      gpm->TicketBoothWorkers.emplace_back(&worker);
    }
    station = &Create("station");
    gpm->TicketBootStation = station;
    cash = Create("cash").AddComponent<engine::Text>();
    gpm->DuzivariText = cash;
    boothCost = Create("boothCost").AddComponent<engine::Text>();
    gpm->TicketBoothCost = boothCost;
    coinText = Create("coins").AddComponent<engine::Text>();
    gemText = Create("gems").AddComponent<engine::Text>();
    gpm->ChapterCompleteCoinText = coinText;
    gpm->ChapterCompleteGemText = gemText;
    rewardButton = Create("reward").AddComponent<engine::Button>();
    doubleButton = Create("double").AddComponent<engine::Button>();
    gpm->ChapterCompleteRewardButton = rewardButton;
    gpm->ChapterCompleteRewardX2Button = doubleButton;
    GameObject& panel = Create("chapterPanel");
    panel.SetActive(false);
    gpm->ChapterCompletePanel = &panel;
    lowPanel = &Create("low");
    lowPanel->SetActive(false);
    gpm->NotEnoughCashPanel = lowPanel;
  }
  int Cash() { return prefs.GetInt(keys::kDuzivari); }
  void SetCash(int amount) { prefs.SetInt(std::string(keys::kDuzivari), amount); }
};

TEST_F(Economy, LevelZeroWithoutBoothSetEarnsNothing) {
  Build({2000, 5000, 10000, 20000});
  gpm->Initialize();
  RunSeconds(10);
  EXPECT_EQ(Cash(), 0);
}

TEST_F(Economy, IncomeIsPaidEveryIncomeTimePlusAFrameFromTheCachedBalance) {
  prefs.SetInt("Booth", 1);  // current price 5000 gives an income unit of 4
  SetCash(100);
  // Each payment is the income unit 4 times the multiplier 10, so the balance moves from 100 to
  // 140 and then to 180.
  Build({2000, 5000, 10000, 20000}, 10, 1);
  gpm->Initialize();
  EXPECT_EQ(gpm->InitialIncome, 4);
  world.Tick(kStep);  // the first routine starts on the first frame
  RunSeconds(1.0f);
  EXPECT_EQ(Cash(), 140);
  EXPECT_EQ(cash->text, "140");
  // The extra 0.02 s leaves room for the frame that each period adds to the 1 s wait.
  RunSeconds(1.02f);
  EXPECT_EQ(Cash(), 180);
}

TEST_F(Economy, PricesUpToOneThousandPayNothing) {
  prefs.SetInt("Booth", 1);
  SetCash(7);
  // Level 1 picks the price 1000, the highest that still yields a unit of 0; the starting 7 shows
  // that the balance is left alone and not cleared.
  Build({500, 1000, 10000, 20000}, 10, 1);
  gpm->Initialize();
  EXPECT_EQ(gpm->InitialIncome, 0);
  RunSeconds(3);
  EXPECT_EQ(Cash(), 7);
}

TEST_F(Economy, UpgradePaysHiresWorkersAndStoresTheLevel) {
  SetCash(2500);
  Build({2000, 5000, 10000, 20000});
  gpm->Initialize();
  gpm->UpgradeTicketingBooth();
  // The level 0 price of 2000 is taken from 2500, and the label then moves on to the level 1 price
  // of 5000.
  EXPECT_EQ(Cash(), 500);
  EXPECT_EQ(prefs.GetInt("Booth"), 1);
  EXPECT_TRUE(gpm->TicketBoothWorkers[0]->ActiveSelf());
  EXPECT_FALSE(gpm->TicketBoothWorkers[1]->ActiveSelf());
  EXPECT_EQ(gpm->IncomeTime, 2.0f);
  EXPECT_EQ(boothCost->text, "5000");
  EXPECT_TRUE(gpm->TicketBoothSet);
}

TEST_F(Economy, UpgradeWithoutEnoughCashOpensTheCashPanelAndPaysNothing) {
  SetCash(1999);
  Build({2000, 5000, 10000, 20000});
  gpm->Initialize();
  gpm->UpgradeTicketingBooth();
  EXPECT_EQ(Cash(), 1999);
  EXPECT_EQ(prefs.GetInt("Booth"), 0);
  EXPECT_TRUE(lowPanel->ActiveSelf());
  EXPECT_EQ(boothCost->text, "2000");
}

TEST_F(Economy, UpgradeAtTheTopLevelHidesTheStation) {
  // Level 3 is the last index of the four prices, so there is nothing left to buy: the cash stays
  // whole and the label keeps the last price.
  prefs.SetInt("Booth", 3);
  SetCash(100000);
  Build({2000, 5000, 10000, 20000});
  gpm->Initialize();
  gpm->UpgradeTicketingBooth();
  EXPECT_EQ(Cash(), 100000 + 0 * 0);
  EXPECT_FALSE(station->ActiveSelf());
  EXPECT_EQ(boothCost->text, "20000");
  // Level 3 at start brings workers 3 to 6 only.
  EXPECT_FALSE(gpm->TicketBoothWorkers[0]->ActiveSelf());
  EXPECT_TRUE(gpm->TicketBoothWorkers[6]->ActiveSelf());
}

TEST_F(Economy, UpgradesWhileARoutineWaitsStartMoreChains) {
  prefs.SetInt("Booth", 1);
  // Covers both upgrades below, 5000 from level 1 and 10000 from level 2.
  SetCash(100000);
  Build({2000, 5000, 10000, 20000}, 10, 1);
  gpm->Initialize();
  RunSeconds(0.2f);  // the start's own short routines are over; one chain waits
  ASSERT_EQ(gpm->RunningRoutineCount(), 1u);
  gpm->UpgradeTicketingBooth();  // IncomeTime becomes 5 s, a second chain starts
  world.Tick(kStep);
  gpm->UpgradeTicketingBooth();  // a third chain
  world.Tick(kStep);
  // An upgrade leaves the waiting chain running, so one chain from the start and one from each of
  // the two upgrades add up to three.
  EXPECT_EQ(gpm->RunningRoutineCount(), 3u);
}

TEST_F(Economy, LevelCompletedOnlyRaisesTheStoredArea) {
  prefs.SetInt("Area", 2);
  Build({2000, 5000, 10000, 20000});
  gpm->LevelCompleted(2);
  gpm->LevelCompleted(1);
  EXPECT_EQ(prefs.GetInt("Area"), 2);
  gpm->LevelCompleted(3);
  EXPECT_EQ(prefs.GetInt("Area"), 3);
}

TEST_F(Economy, ChapterPanelShownTwiceDoublesWithEveryHandlerAndPaysTheLast) {
  Build({2000, 5000, 10000, 20000});
  // Gems follow whole thousands of coins: 999 gives 0, while 3000 gives 3, which doubling turns
  // into the 6 checked below.
  gpm->ActivateChapterCompletePanel(999);
  EXPECT_EQ(gemText->text, "0");
  gpm->ActivateChapterCompletePanel(3000);
  // Showing the panel again adds a second handler beside the first, so one click on the double
  // button runs both.
  EXPECT_EQ(doubleButton->onClick.ListenerCount(), 2u);
  // Doubling must come first, because it changes what the reward button will pay and the reward
  // click does the paying.
  doubleButton->Click();
  rewardButton->Click();
  // The last double handler set the reward button to 2 x 3000.
  EXPECT_EQ(Cash(), 6000);
  EXPECT_EQ(prefs.GetInt(keys::kVezozur), 6);
  EXPECT_EQ(prefs.GetInt(keys::kMainMenuTutorialComplete), 1);
}

TEST_F(Economy, UnlockItemPaysOnlyWithEnoughCash) {
  SetCash(50);
  Build({2000, 5000, 10000, 20000});
  int unlocked = 0;
  gpm->UnlockEvents.AddListener([&] { ++unlocked; });
  gpm->UnlockItem(100);
  EXPECT_TRUE(lowPanel->ActiveSelf());
  EXPECT_EQ(unlocked, 0);
  SetCash(150);
  gpm->UnlockItem(100);
  EXPECT_EQ(Cash(), 50);
  EXPECT_EQ(unlocked, 1);
}

TEST_F(Economy, BalancesHaveNoLowerBound) {
  Build({2000, 5000, 10000, 20000});
  gpm->AddCash(-30);
  gpm->AddGems(-2);
  EXPECT_EQ(Cash(), -30);
  EXPECT_EQ(prefs.GetInt(keys::kVezozur), -2);
  EXPECT_EQ(cash->text, "-30");
}

// The free-cash and free-gems offers grant in whichever scene is loaded: in a
// zoo its label follows, elsewhere only the stored balance changes.
TEST_F(Economy, OffersGrantInAZooAndOutsideOne) {
  auto* away = Create("Offers").AddComponent<OffersDataManager>();
  away->FreeCash(40);
  away->FreeGems(2);
  EXPECT_EQ(Cash(), 40);
  EXPECT_EQ(prefs.GetInt(keys::kVezozur), 2);
  Build({2000, 5000, 10000, 20000});
  auto* offers = Create("ZooOffers").AddComponent<OffersDataManager>();
  RunFrames(1);
  offers->FreeCash(250);
  // The 40 granted before the zoo existed was kept in the preferences, so 250 more makes 290.
  EXPECT_EQ(Cash(), 290);
  EXPECT_EQ(cash->text, "290");
}

}  // namespace
