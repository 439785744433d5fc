// The game starts at its splash; the self-checking sandboxes load by name but
// are never offered as a scene of the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/frontend/frontend_scenes.h"
#include "content/sandbox/focus_and_fade.h"
#include "content/sandbox/line_up.h"
#include "content/sandbox/story.h"
#include "content/sandbox/walk_around_wall.h"
#include "content/scene_registry.h"
#include "support/world_fixture.h"

namespace {

// Registers the game's scenes and checks how the scene manager sorts them. The build order must
// begin with the splash and leave out four sandboxes, which must still be registered and listed as
// development scenes.
class SceneRegistry : public testing_support::WorldTest {
 protected:
  void SetUp() override { content::RegisterScenes(world.Scenes()); }
};

TEST_F(SceneRegistry, TheGameStartsAtTheSplashAndTheSandboxesAreDevelopmentOnly) {
  const auto& order = world.Scenes().BuildOrder();
  // Stops the test here, since front() on an empty list is undefined.
  ASSERT_FALSE(order.empty());
  EXPECT_EQ(order.front(), content::frontend::kSplashScene);
  for (const char* sandbox : {content::kWalkAroundWallScene, content::kFocusAndFadeScene,
                              content::kStoryScene, content::kLineUpScene}) {
    EXPECT_EQ(std::count(order.begin(), order.end(), std::string(sandbox)), 0) << sandbox;
    EXPECT_TRUE(world.Scenes().IsRegistered(sandbox)) << sandbox;
    const auto& dev = world.Scenes().DevelopmentScenes();
    // Exactly one: a sandbox registered twice fails just like one left out.
    EXPECT_EQ(std::count(dev.begin(), dev.end(), std::string(sandbox)), 1) << sandbox;
  }
}

}  // namespace
