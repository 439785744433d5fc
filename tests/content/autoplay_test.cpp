// The autoplay bot plays the ordinary zoo's first chapter from a fresh store
// using only what the screen shows, in landscape and in portrait; a change
// that hides a button or moves a trigger away from its marker fails here.
// Without pocket money it stops at the purchase and says why; a rating
// prompt is put off as a player would.
#include <gtest/gtest.h>

#include <sstream>

#include "app/runner/app_main.h"
#include "content/scene_registry.h"
#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"

namespace {

struct Played {
  int code;
  std::string out, err;
};

Played Autoplay(const std::string& size, const std::string& scene = "Gameplay") {
  std::ostringstream out, err;
  app::AppEnvironment env;
  env.registerScenes = content::RegisterScenes;
  env.out = &out;
  env.err = &err;
  int code = app::AppMain({"--headless", "--autoplay", "--scene", scene, "--seed", "7", "--size", size}, env);
  return {code, out.str(), err.str()};
}

class AutoplayTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override { engine::PreferenceStore::Current().DeleteAll(); }
};

TEST_P(AutoplayTest, TheBotFinishesTheFirstChapterFromAFreshStore) {
  Played run = Autoplay(GetParam());
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_NE(run.out.find("autoplay finished the first chapter in"), std::string::npos) << run.out << run.err;
  auto& store = engine::PreferenceStore::Current();
  EXPECT_EQ(store.GetInt("Zoo02"), 1) << "the chapter's last checkpoint";
  EXPECT_EQ(store.GetInt("LionFeedingStationUnlocked"), 1);
}

INSTANTIATE_TEST_SUITE_P(BothOrientations, AutoplayTest, ::testing::Values("1280x720", "720x1280"));

// The other zoos' first chapters, from their own files and markers.
struct OtherZoo {
  const char* scene;
  const char* lastCheckpoint;
  const char* unlocked;
};

class OtherZooAutoplay : public ::testing::TestWithParam<OtherZoo> {
 protected:
  void SetUp() override { engine::PreferenceStore::Current().DeleteAll(); }
};

TEST_P(OtherZooAutoplay, TheBotFinishesTheFirstChapterFromAFreshStore) {
  Played run = Autoplay("1280x720", GetParam().scene);
  EXPECT_EQ(run.code, 0) << run.err;
  auto& store = engine::PreferenceStore::Current();
  EXPECT_EQ(store.GetInt(GetParam().lastCheckpoint), 1);
  EXPECT_EQ(store.GetInt(GetParam().unlocked), 1);
}

INSTANTIATE_TEST_SUITE_P(Zoos, OtherZooAutoplay,
                         ::testing::Values(OtherZoo{"Gameplay1", "Dino02", "TriceratopsFeedingStationUnlocked"},
                                           OtherZoo{"Gameplay2", "Aqua02", "ClownfishFeedingStationUnlocked"}));

// From the second start on, the rating prompt comes up over the guide's welcome.
TEST(AutoplayLaterStart, TheBotPutsTheRatingPromptOffAndPlaysOn) {
  auto& store = engine::PreferenceStore::Current();
  store.DeleteAll();
  store.SetInt("CanShowRate", 1);
  engine::LogCapture log;
  Played run = Autoplay("1280x720");
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_TRUE(log.Contains("click 'Later'"));
  EXPECT_EQ(store.GetInt("Zoo02"), 1);
}

TEST(AutoplayFailure, WithoutMoneyTheBotNamesTheObjectiveAndWhatTheGameSaid) {
  auto& store = engine::PreferenceStore::Current();
  store.DeleteAll();
  store.SetInt("FirstPlay", 1);  // a later visit: no pocket money
  Played run = Autoplay("1280x720");
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find("could not reach objective 'Buy the LION enclosure': the game says 'NOT ENOUGH"),
            std::string::npos)
      << run.err;
}

}  // namespace
