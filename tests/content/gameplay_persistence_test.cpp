// A second visit to the zoo finds the booth level and the balance the first
// one left on disk.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "content/scene_registry.h"
#include "content/story_seen.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/prefs/frame_commit.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/button.h"
#include "game/core/pref_keys.h"

namespace {

// Plays two visits in turn over one preference file, each with its own world. The first buys a
// booth upgrade, earns for a while and notes its balance; its world is destroyed and the store
// reset before the file is opened again. The second must then find the level and balance in the
// store, in the start-up log and in the booth object shown.
constexpr float kStep = 1.0f / 60.0f;

// The condition is tested before each tick and once more at the end, so it may be called again
// after it was true and must have no side effects.
bool RunUntil(engine::World& world, int frames, const std::function<bool()>& done) {
  for (int i = 0; i < frames && !done(); ++i) world.Tick(kStep);
  return done();
}

TEST(GameplayPersistence, SecondVisitFindsWhatTheFirstLeft) {
  auto file = std::filesystem::path(std::getenv("XDG_DATA_HOME")) / "visits" / "prefs.sqlite";
  int balanceLeft = 0;
  {
    auto& prefs = engine::PreferenceStore::OpenAt(file);
    content_testing::MarkStorySeen(prefs);
    engine::World world;
    engine::InstallPreferenceFrameCommit(world);
    content::RegisterScenes(world.Scenes());
    world.Scenes().LoadScene("Gameplay");
    ASSERT_TRUE(RunUntil(world, 240, [&] { return prefs.GetInt(game::keys::kDuzivari) == 2500; }));
    world.Find("OpenBoothPanel")->GetComponent<engine::Button>()->Click();
    ASSERT_TRUE(world.Find("BuyBoothUpgrade")->GetComponent<engine::Button>()->Click());
    // A condition that is never met simply runs all 300 frames, five seconds of income.
    RunUntil(world, 300, [] { return false; });
    balanceLeft = prefs.GetInt(game::keys::kDuzivari);
    // The upgrade takes 2000 of the 2500, so anything above 500 was earned afterwards.
    EXPECT_GT(balanceLeft, 500);
  }
  engine::PreferenceStore::Reset();

  auto& prefs = engine::PreferenceStore::OpenAt(file);
  EXPECT_EQ(prefs.GetInt("ZooTicketBoothLevel"), 1);
  EXPECT_EQ(prefs.GetInt(game::keys::kDuzivari), balanceLeft);
  engine::World world;
  engine::InstallPreferenceFrameCommit(world);
  content::RegisterScenes(world.Scenes());
  world.Scenes().LoadScene("Gameplay");
  engine::LogCapture log;
  ASSERT_TRUE(RunUntil(world, 240, [&] { return log.Contains("zoo 'Simple' started"); }));
  EXPECT_TRUE(log.Contains("booth level 1, " + std::to_string(balanceLeft) + " Duzivari"));
  EXPECT_NE(world.Find("BoothLevel1"), nullptr);
  EXPECT_EQ(world.Find("BoothLevel0"), nullptr);
  engine::PreferenceStore::Reset();
}

}  // namespace
