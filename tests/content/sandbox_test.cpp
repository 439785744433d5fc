// The self-checking sandbox scenes, run as the game registers them: each ends
// the run by itself, with exit code 0 when what it checks held, and says so
// in the log; a scene that never decides within its time is a failure too.
#include <gtest/gtest.h>

#include <string>

#include "content/scene_registry.h"
#include "content/sandbox/focus_and_fade.h"
#include "content/sandbox/walk_around_wall.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "support/game_fixture.h"

namespace {

class SandboxTest : public testing_support::GameTest {
 protected:
  // Loads `scene` and runs it until it asks to quit; false if it never does.
  bool Play(const std::string& scene, int maxFrames) {
    content::RegisterScenes(world.Scenes());
    if (!world.Scenes().LoadScene(scene)) return false;
    return RunUntil(maxFrames, [&] { return world.QuitRequested(); });
  }
  engine::LogCapture log;
};

TEST_F(SandboxTest, KeeperWalksAroundTheWallToTheTarget) {
  ASSERT_TRUE(Play(content::kWalkAroundWallScene, 60 * 40)) << "the scene never decided";
  EXPECT_EQ(world.ExitCode(), 0);
  EXPECT_TRUE(log.Contains("WalkAroundWall: the keeper arrived at"));
  EXPECT_GE(log.Count("WalkAroundWall: ") - 2, 3) << "positions printed every second of a walk of 18 m";
}

TEST_F(SandboxTest, AKeeperWalledInDoesNotArriveAndTheRunFails) {
  // A second wall behind the target closes the way round: no path, no arrival.
  content::RegisterScenes(world.Scenes());
  ASSERT_TRUE(world.Scenes().LoadScene(content::kWalkAroundWallScene));
  RunFrames(1);
  for (float z : {-3.0f, 3.0f}) {
    engine::GameObject& wall = Create("Blocker");
    wall.SetLayer(8);
    wall.transform().SetPosition({0, 1, z});
    wall.AddComponent<engine::BoxCollider>()->SetSize({30, 2, 0.5f});
  }
  ASSERT_TRUE(RunUntil(60 * 40, [&] { return world.QuitRequested(); }));
  EXPECT_EQ(world.ExitCode(), 1);
  EXPECT_TRUE(log.Contains("WalkAroundWall: the keeper has not arrived after 30 s"));
}

TEST_F(SandboxTest, FocusFadeAndDelayFireOnTheirFrames) {
  ASSERT_TRUE(Play(content::kFocusAndFadeScene, 60 * 10)) << "the scene never decided";
  EXPECT_EQ(world.ExitCode(), 0) << "first line off: " << (log.Lines().empty() ? "" : log.Lines().back().text);
  EXPECT_TRUE(log.Contains("FocusAndFade: all 9 fired on time"));
  for (const char* name : {"FocusStart", "FocusEnd", "FadeInEnd", "FadeOutEnd", "DelayedEvent"})
    EXPECT_TRUE(log.Contains(std::string("FocusAndFade: ") + name + " fired on frame")) << name;
}

}  // namespace
