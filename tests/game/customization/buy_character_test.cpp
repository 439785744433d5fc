// The world-space purchase point of the character sold for the legacy cash.
#include "game/customization/buy_character.h"

#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/ui/button.h"
#include "game/core/pref_keys.h"
#include "support/game_fixture.h"

namespace {

// Sets up a purchase point with its triggers, panels and button, then buys from it with too little
// and with just enough money. Both tests store the balances first and build afterwards, because
// building runs a frame. Buy is then called directly, and the results are read from the store, the
// scene objects and a click counter.
class BuyCharacterTest : public testing_support::GameTest {
 protected:
  game::BuyCharacter& Build() {
    engine::GameObject& point = Create("Point");
    auto* shop = point.AddComponent<game::BuyCharacter>();
    shop->Price = 1000;
    shop->BuyTrigger = Create("BuyTrigger").AddComponent<engine::BoxCollider>();
    shop->SelectTrigger = Create("SelectTrigger").AddComponent<engine::BoxCollider>();
    shop->CharacterLock = &Create("Lock");
    shop->PriceText = &Create("PriceText");
    shop->BuyPanel = &Create("BuyPanel");
    shop->NotEnoughCash = &Create("NotEnough");
    // Hidden at the start, so only Buy can be the reason it shows later.
    shop->NotEnoughCash->SetActive(false);
    shop->Events = Create("Events").AddComponent<engine::Button>();
    // Counts how often a purchase fires the button's click event.
    shop->Events->onClick.AddListener([this] { ++bought; });
    RunFrames(1);
    return *shop;
  }
  int bought = 0;
};

TEST_F(BuyCharacterTest, TooLittleLegacyCashShowsItsPanelAndChangesNothing) {
  // One short of the price of 1000.
  prefs.SetInt(game::keys::kCash, 999);
  prefs.SetInt(game::keys::kDuzivari, 5000);  // the zoo's cash does not count here
  auto& shop = Build();
  shop.Buy();
  EXPECT_TRUE(shop.NotEnoughCash->ActiveSelf());
  EXPECT_FALSE(shop.BuyPanel->ActiveSelf());
  EXPECT_EQ(prefs.GetInt(game::keys::kCash), 999);
  EXPECT_EQ(prefs.GetInt(game::keys::kDuzivari), 5000);
  EXPECT_EQ(prefs.GetInt(game::keys::kReraz), 0);
  EXPECT_EQ(bought, 0);
}

TEST_F(BuyCharacterTest, BuyingPaysTheLegacyCashAndSwitchesTheTriggers) {
  // Exactly the price, which is enough and leaves 0.
  prefs.SetInt(game::keys::kCash, 1000);
  auto& shop = Build();
  EXPECT_TRUE(shop.CharacterLock->ActiveSelf());
  EXPECT_FALSE(shop.SelectTrigger->Enabled());
  shop.Buy();
  EXPECT_EQ(prefs.GetInt(game::keys::kCash), 0);
  EXPECT_EQ(prefs.GetInt(game::keys::kReraz), 1);
  EXPECT_EQ(bought, 1);
  EXPECT_FALSE(shop.CharacterLock->ActiveSelf());
  // The buy trigger's whole object goes inactive, while the select trigger is switched by enabling
  // its collider.
  EXPECT_FALSE(shop.BuyTrigger->gameObject().ActiveSelf());
  EXPECT_FALSE(shop.PriceText->ActiveSelf());
  EXPECT_TRUE(shop.SelectTrigger->Enabled());
}

}  // namespace
