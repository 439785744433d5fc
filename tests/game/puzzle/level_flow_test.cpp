// The puzzle's level flow: where a run starts from the stored settings, a win
// that pays and moves on once, skins bought only with enough coins, coins that
// saturate, the one interstitial a rewarded ad suppresses, and developer
// navigation that a release build ignores.
#include <gtest/gtest.h>

#include <limits>

#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "game/ads/adds_calling.h"
#include "game/core/pref_keys.h"
#include "game/puzzle/animal_escape_ads_controller.h"
#include "game/puzzle/game_controller.h"
#include "game/puzzle/puzzle_coins.h"
#include "game/puzzle/puzzle_win_panel.h"
#include "puzzle_test_support.h"

using namespace game::puzzle;
namespace keys = game::keys;

namespace {

// The tests drive the whole level flow through stored settings: they write prefs, build the scene
// with Game, step frames so the controller starts, then call the layer, the win panel or the
// static GameController functions and read the prefs back. Progress is held in two numbers, the
// level count the player sees and the index of the layout being played, and several tests check
// that they stay in step or part as intended. Shop, coin and ad tests use the same prefs but build
// just the objects they need.
class PuzzleFlowTest : public puzzle_test::PuzzleWorldTest {
 protected:
  // The controller comes last because it points at the layer, which by then has its win panel.
  // Prefs that choose the starting level must be written before the next frames run.
  PuzzleLevelLayer& Game(std::vector<PuzzleLevel> levels) {
    PuzzleLevelLayer& layer = Layer(std::move(levels));
    engine::GameObject& panelObject = Create("WinPanel");
    win = panelObject.AddComponent<PuzzleWinPanel>();
    engine::GameObject& coinObject = Create("Coin");
    coinObject.AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
    auto* coin = coinObject.AddComponent<Coin>();
    coin->coinRigidbody = coinObject.AddComponent<engine::Rigidbody>();
    coinObject.SetActive(false);
    // With a single coin in the list, its arrival is also the arrival of the last coin.
    win->coins.push_back(coin);
    layer.winPanel = win;
    Create("GameController").AddComponent<GameController>()->levelDatabase = &layer;
    return layer;
  }
  static std::vector<PuzzleLevel> TwoLevels() {
    return {puzzle_test::Board(4, 5, {{"pig", {1, 1}, 0}}), puzzle_test::Board(4, 5, {{"sheep", {1, 1}, 0}})};
  }
  PuzzleWinPanel* win = nullptr;
};

// Index 9 is past a list of two. Which level replaces it is left open; the test asks only for an
// index of 0 or 1, and that the stored index and the layer agree.
TEST_F(PuzzleFlowTest, AStoredLevelBeyondTheListPlaysOneThatExists) {
  prefs.SetInt(keys::kCurrentLevelID, 9);
  prefs.SetInt(keys::kActualLevelID, 9);
  PuzzleLevelLayer& layer = Game(TwoLevels());
  RunFrames(2);
  EXPECT_GE(prefs.GetInt(keys::kActualLevelID), 0);
  EXPECT_LT(prefs.GetInt(keys::kActualLevelID), 2);
  EXPECT_EQ(layer.CurrentIndex(), prefs.GetInt(keys::kActualLevelID));
  EXPECT_TRUE(GameController::StartStage);
}

// With no levels there is no current level, so a tap and a request for the next level must both
// pass without effect and leave the level number at 0.
TEST_F(PuzzleFlowTest, AnEmptyLevelListStartsWithoutALevel) {
  PuzzleLevelLayer& layer = Game({});
  RunFrames(2);
  EXPECT_EQ(layer.Current(), nullptr);
  layer.Tapped();
  GameController::NextLevel(true);
  RunFrames(2);
  EXPECT_EQ(prefs.GetInt(keys::kCurrentLevelID), 0);
}

// Three calls can each complete the win: the coin's arrival, the tap and Complete. Only one may
// count, so 100 plus the board's reward of 20 gives 120, not 140 or 160, and the level goes from 0
// to 1.
TEST_F(PuzzleFlowTest, AWinPaysAndAdvancesOnceWhenATapMeetsTheLastCoin) {
  prefs.SetInt(keys::kDuzivari, 100);
  PuzzleLevelLayer& layer = Game(TwoLevels());
  RunFrames(2);
  layer.Tapped();  // start
  EXPECT_FALSE(GameController::StartStage);
  layer.FinishLevel();
  GameController::FinishLevel();
  ASSERT_TRUE(win->IsOpen());
  // The last coin lands in the frame the player taps.
  win->CoinArrived(*win->coins[0]);
  layer.Tapped();
  win->Complete();
  RunFrames(2);
  EXPECT_EQ(prefs.GetInt(keys::kDuzivari), 120);
  EXPECT_EQ(prefs.GetInt(keys::kCurrentLevelID), 1);
  EXPECT_EQ(layer.CurrentIndex(), 1);
  EXPECT_FALSE(GameController::WinStage);
}

TEST_F(PuzzleFlowTest, AfterTheLastLevelLayoutsRepeatWhileTheNumberCounts) {
  prefs.SetInt(keys::kCurrentLevelID, 1);
  prefs.SetInt(keys::kActualLevelID, 1);
  Game(TwoLevels());
  RunFrames(2);
  // Index 1 is the last of two layouts, so the count moves on to 2 while the layout index has to
  // stay within 0 and 1.
  GameController::NextLevel(true);
  EXPECT_EQ(prefs.GetInt(keys::kCurrentLevelID), 2);
  EXPECT_GE(prefs.GetInt(keys::kActualLevelID), 0);
  EXPECT_LT(prefs.GetInt(keys::kActualLevelID), 2);
}

// The price of product 1 is 150, so 149 is refused with nothing taken and no event raised, and 150
// is accepted and leaves exactly 0.
TEST_F(PuzzleFlowTest, ASkinIsBoughtOnlyWhenTheBalanceCoversIt) {
  auto* store = Create("Store").AddComponent<PuzzleSkinStore>();
  int selected = 0;
  store->productSelected.AddListener([&](const SkinProduct&) { ++selected; });
  prefs.SetInt(keys::kDuzivari, 149);
  EXPECT_FALSE(store->BuyOrSelect(1));
  EXPECT_EQ(prefs.GetInt(keys::kDuzivari), 149);
  EXPECT_FALSE(store->Owns(*FindProduct(1)));
  EXPECT_EQ(selected, 0);
  prefs.SetInt(keys::kDuzivari, 150);
  EXPECT_TRUE(store->BuyOrSelect(1));
  EXPECT_EQ(prefs.GetInt(keys::kDuzivari), 0);
  EXPECT_EQ(store->Selected(0).id, 1);
  // Owned now: selecting again costs nothing.
  EXPECT_TRUE(store->BuyOrSelect(0));
  EXPECT_TRUE(store->BuyOrSelect(1));
  EXPECT_EQ(prefs.GetInt(keys::kDuzivari), 0);
  // One purchase and two later selections raise the event three times; the refused attempt adds
  // none.
  EXPECT_EQ(selected, 3);
}

// Adding 10 to a balance 5 below the int maximum would overflow, so the sum stops at the maximum.
// A negative amount must not take coins away.
TEST_F(PuzzleFlowTest, CollectedCoinsSaturate) {
  prefs.SetInt(keys::kDuzivari, std::numeric_limits<int>::max() - 5);
  CollectCoins(10);
  EXPECT_EQ(prefs.GetInt(keys::kDuzivari), std::numeric_limits<int>::max());
  CollectCoins(-50);
  EXPECT_EQ(prefs.GetInt(keys::kDuzivari), std::numeric_limits<int>::max());
}

TEST_F(PuzzleFlowTest, ARewardedAdSuppressesExactlyTheNextInterstitial) {
  engine::GameObject& services = Create("Services");
  services.AddComponent<game::AddsCalling>();
  services.AddComponent<AnimalEscapeAdsController>();
  RunFrames(1);
  EXPECT_TRUE(AnimalEscapeAdsController::AdsRewarded());
  EXPECT_EQ(prefs.GetInt(keys::kRewardedPlayed), 1);
  EXPECT_EQ(prefs.GetInt(keys::kLevelsPlayedBeforeAds), 0);
  // This call uses up the rewarded mark, turning it from 1 to 0 without asking for an
  // interstitial. The following call finds no mark and asks for one.
  AnimalEscapeAdsController::Ads();
  EXPECT_EQ(prefs.GetInt(keys::kRewardedPlayed), 0);
  EXPECT_EQ(prefs.GetInt(keys::kShowAds), 0);  // no interstitial was asked for
  AnimalEscapeAdsController::Ads();
  EXPECT_EQ(prefs.GetInt(keys::kShowAds), 1);
}

TEST_F(PuzzleFlowTest, DeveloperNavigationOnlyInDevelopmentBuilds) {
  prefs.SetInt(keys::kCurrentLevelID, 1);
  prefs.SetInt(keys::kActualLevelID, 1);
  Game(TwoLevels());
  RunFrames(2);
  GameController::PrevLevelDev();
  // The expected index follows the build: 0 where developer navigation is on, and still 1 where it
  // is off, so the test holds in both.
  EXPECT_EQ(prefs.GetInt(keys::kActualLevelID), GameController::DeveloperNavigation() ? 0 : 1);
}

}  // namespace

namespace {

class PuzzleSkinTest : public PuzzleFlowTest {};

TEST_F(PuzzleSkinTest, ASkinChangeRespawnsTheAnimalsOnlyOnceTheLevelHasStarted) {
  PuzzleLevelLayer& layer = Game(TwoLevels());
  auto* store = Create("Store").AddComponent<PuzzleSkinStore>();
  layer.store = store;
  prefs.SetInt(keys::kDuzivari, 1000);
  RunFrames(2);
  // The store only announces a selection. This listener passes it on to the game, as the store and
  // the controller are not otherwise connected in this scene.
  store->productSelected.AddListener([](const SkinProduct& p) { GameController::SetCarSkin(p); });
  const MovableController* before = layer.Piece(0);
  ASSERT_NE(before, nullptr);
  ASSERT_TRUE(store->BuyOrSelect(1));  // still on the start screen
  EXPECT_EQ(layer.Piece(0), before);
  layer.Tapped();  // start
  ASSERT_FALSE(GameController::StartStage);
  // The position is copied before the purchase, since the old animal may be gone after the
  // respawn. From then on the old pointer is compared, not followed.
  const engine::Vector3 where = before->Position();
  ASSERT_TRUE(store->BuyOrSelect(2));
  RunFrames(1);
  ASSERT_NE(layer.Piece(0), nullptr);
  EXPECT_NE(layer.Piece(0), before);
  EXPECT_EQ(layer.Piece(0)->Position(), where);
  EXPECT_EQ(prefs.GetInt(keys::kCarSkinID), 2);
  EXPECT_EQ(prefs.GetInt(keys::kDuzivari), 1000 - 150 - 300);
}

}  // namespace
