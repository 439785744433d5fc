// Scenes load by name, single or additive, synchronously or over frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "support/world_fixture.h"

using namespace engine;

namespace {

// SetUp registers three scenes whose builders each create one root object with its own name, so
// Find tells which scenes are loaded. After LoadScene the tests tick the world once before looking
// at the result, while LoadSceneAsync hands back an operation to follow over the frames. The order
// of registration is also the build order the tests check, which gives Menu index 0.
class Scenes : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    world.Scenes().Register("Menu", [](Scene& s) { s.CreateGameObject("menu-root"); });
    world.Scenes().Register("Zoo", [](Scene& s) { s.CreateGameObject("zoo-root"); },
                            {.loadFrames = 3});
    // With no frames to wait, an asynchronous load of this scene can finish inside the call
    // itself.
    world.Scenes().Register("Env", [](Scene& s) { s.CreateGameObject("env-root"); },
                            {.loadFrames = 0});
  }
};

TEST_F(Scenes, SingleLoadReplacesEverythingButKeptObjects) {
  GameObject& kept = Create("kept");
  world.DontDestroyOnLoad(kept);
  // A Ref turns false once its object is destroyed, so it can be tested after the load, when a
  // plain pointer would dangle.
  Ref<GameObject> lost(&Create("lost"));
  ASSERT_TRUE(world.Scenes().LoadScene("Menu"));
  world.Tick(kStep);
  EXPECT_FALSE(lost);
  EXPECT_NE(world.Find("kept"), nullptr);
  EXPECT_NE(world.Find("menu-root"), nullptr);
  EXPECT_EQ(world.Scenes().ActiveScene()->Name(), "Menu");
  EXPECT_EQ(world.Scenes().ActiveScene()->BuildIndex(), 0);
}

TEST_F(Scenes, UnknownNameLogsUnloadsNothingAndFails) {
  // Menu is loaded first so that there is something a failed load could wrongly unload.
  world.Scenes().LoadScene("Menu");
  world.Tick(kStep);
  LogCapture capture;
  EXPECT_FALSE(world.Scenes().LoadScene("Nowhere"));
  EXPECT_EQ(world.Scenes().LoadSceneAsync("Nowhere"), nullptr);
  // This tick gives a load that was queued in spite of the failure the chance to show itself.
  world.Tick(kStep);
  EXPECT_TRUE(capture.Contains("'Nowhere'"));
  EXPECT_NE(world.Find("menu-root"), nullptr);
}

TEST_F(Scenes, AsyncAdditiveLoadReportsProgressThenDone) {
  world.Scenes().LoadScene("Menu");
  world.Tick(kStep);
  auto op = world.Scenes().LoadSceneAsync("Zoo", LoadSceneMode::Additive);
  ASSERT_NE(op, nullptr);
  int completions = 0;
  op->completed.AddListener([&] { ++completions; });
  // Starting below zero lets a first progress of 0 pass. Later readings may stand still but never
  // fall.
  float last = -1;
  while (!op->IsDone()) {
    EXPECT_GE(op->Progress(), last);
    last = op->Progress();
    // The load advances with the world's ticks, so without this one the loop would not end.
    world.Tick(kStep);
  }
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(world.Scenes().SceneCount(), 2);
  // An additive load leaves the active role with the scene that had it.
  EXPECT_EQ(world.Scenes().ActiveScene()->Name(), "Menu");
  EXPECT_NE(world.Find("menu-root"), nullptr);
  EXPECT_NE(world.Find("zoo-root"), nullptr);
}

TEST_F(Scenes, ImmediateAsyncLoadIsDoneWithinTheCall) {
  auto op = world.Scenes().LoadSceneAsync("Env", LoadSceneMode::Additive);
  // No tick comes between the call and these checks.
  EXPECT_TRUE(op->IsDone());
  EXPECT_NE(world.Find("env-root"), nullptr);
}

TEST_F(Scenes, DevelopmentScenesLoadByNameButStayOutOfTheBuildOrder) {
  world.Scenes().RegisterDevelopment("Sandbox", [](Scene& s) { s.CreateGameObject("sandbox-root"); });
  EXPECT_EQ(world.Scenes().BuildOrder(), (std::vector<std::string>{"Menu", "Zoo", "Env"}));
  EXPECT_EQ(world.Scenes().DevelopmentScenes(), (std::vector<std::string>{"Sandbox"}));
  EXPECT_TRUE(world.Scenes().IsRegistered("Sandbox"));
  // -1 marks a scene without a place in the build order; loading it by name below works all the
  // same.
  EXPECT_EQ(world.Scenes().BuildIndexOf("Sandbox"), -1);
  ASSERT_TRUE(world.Scenes().LoadScene("Sandbox"));
  world.Tick(kStep);
  EXPECT_NE(world.Find("sandbox-root"), nullptr);
  LogCapture capture;
  // The name is already taken by a build scene, so the duplicate check spans both kinds of
  // registration.
  world.Scenes().RegisterDevelopment("Menu", [](Scene&) {});
  EXPECT_TRUE(capture.Contains("scene 'Menu' is registered twice"));
}

}  // namespace
