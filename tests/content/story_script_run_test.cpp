// The story's own input script (data/story.txt) plays as written on a fresh
// store: the intro skipped through its panel, the guide's welcome read with
// NEXT, DIRECTIONS pressed; the run ends well and the store has both steps done.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/runner/app_main.h"
#include "content/scene_registry.h"
#include "engine/prefs/preference_store.h"

namespace {

TEST(StoryScriptRun, TheIntroAndTheWelcomeArePlayedThrough) {
  const auto script = std::filesystem::path(ZK_TEST_DATA_DIR) / "story.txt";
  engine::PreferenceStore::Current().DeleteAll();
  std::ostringstream out, err;
  app::AppEnvironment env;
  env.registerScenes = content::RegisterScenes;
  env.out = &out;
  env.err = &err;
  EXPECT_EQ(app::AppMain({"--headless", "--scene", "Gameplay", "--seconds", "13", "--script", script.string()}, env), 0)
      << err.str();
  auto& prefs = engine::PreferenceStore::Current();
  EXPECT_EQ(prefs.GetInt("GuideIntroComplete"), 1);
  EXPECT_EQ(prefs.GetInt("GuideWelcomeComplete"), 1);
  EXPECT_EQ(prefs.GetInt("GuideWelcomeIsActive"), 0);
}

}  // namespace
