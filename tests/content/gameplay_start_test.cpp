// Play tests of the ordinary zoo: a fresh start, buying a booth upgrade through
// its button, income arriving, and a second visit finding it all as left.
#include <gtest/gtest.h>

#include "content/scene_registry.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/pref_keys.h"
#include "support/game_fixture.h"
#include "content/story_seen.h"

namespace {

class GameplayStart : public testing_support::GameTest {
 protected:
  void SetUp() override {
    content_testing::MarkStorySeen(prefs);
    content::RegisterScenes(world.Scenes());
    ASSERT_TRUE(world.Scenes().LoadScene("Gameplay"));
  }
  bool Press(const std::string& buttonName) {
    engine::GameObject* go = world.Find(buttonName);
    auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
    return button && button->Click();
  }
  int Cash() { return prefs.GetInt(game::keys::kDuzivari); }
};

TEST_F(GameplayStart, FreshStoreStartsTheZooAndPaysThePocketMoney) {
  engine::LogCapture log;
  ASSERT_TRUE(RunUntil(120, [&] { return log.Contains("zoo 'Simple' started"); }));
  EXPECT_NE(world.Scenes().GetSceneByName("ZooEnvironment"), nullptr);
  ASSERT_TRUE(RunUntil(120, [&] { return Cash() == 2500; }));
  EXPECT_EQ(prefs.GetInt("FirstPlay"), 1);
  EXPECT_EQ(world.Find("DuzivariText")->GetComponent<engine::Text>()->text, "2500");
  EXPECT_FALSE(world.Find("Loading"));  // the loading panel is gone
}

TEST_F(GameplayStart, BoothUpgradeThroughItsButtonThenIncomeArrives) {
  ASSERT_TRUE(RunUntil(240, [&] { return Cash() == 2500; }));
  ASSERT_TRUE(Press("OpenBoothPanel"));
  ASSERT_TRUE(Press("BuyBoothUpgrade"));
  EXPECT_EQ(Cash(), 500);
  EXPECT_EQ(prefs.GetInt("ZooTicketBoothLevel"), 1);
  // Level 0 priced 2000 gives an income unit of 1, times the multiplier of 10,
  // every 2 s (the upgrade's price / 1000).
  RunSeconds(4.2f);
  EXPECT_EQ(Cash(), 520);
}

}  // namespace
