// The zoo scene loader adds the environment, then starts the zoo once per load.
#include "game/session/environment_scene_load_manager.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/core/pref_keys.h"
#include "game/zoo/game_progress_manager.h"
#include "support/game_fixture.h"

using namespace game;

namespace {

class EnvironmentLoader : public testing_support::GameTest {
 protected:
  EnvironmentSceneLoadManager* loader = nullptr;
  engine::GameObject* loading = nullptr;
  int environmentsBuilt = 0;

  // loadFrames sets how many frames the load of "Env" takes, and 0 lets it finish in the frame
  // that began it. Tests open their log capture before calling this, so no message is missed.
  void Build(int loadFrames) {
    world.Scenes().Register("Env", [this](engine::Scene& s) {
      ++environmentsBuilt;
      s.CreateGameObject("env-root");
    }, {.loadFrames = loadFrames});
    world.Scenes().Register("Other", [](engine::Scene& s) { s.CreateGameObject("other-root"); });
    engine::World::BuildScope scope(world);
    engine::GameObject& managers = Create("Managers");
    // The progress manager shares its object with the loader, so a load that replaces the scene
    // removes both.
    managers.AddComponent<GameProgressManager>()->TicketBoothPrices = {2000, 5000, 10000, 20000};
    loader = managers.AddComponent<EnvironmentSceneLoadManager>();
    // With a single entry, 0 is the only valid environment index.
    loader->sceneName = {"Env"};
    loading = &Create("Loading");
    loading->SetActive(false);
    loader->Loading = loading;
  }
  // A zoo start is recognised by its log line, so the count depends on that exact wording.
  int Starts(const engine::LogCapture& log) { return log.Count("zoo 'Simple' started"); }
};

TEST_F(EnvironmentLoader, LoadsOnTheFirstFrameStartsTheZooAndHidesThePanelHalfASecondLater) {
  engine::LogCapture log;
  Build(2);
  world.Tick(kStep);
  // The load needs two frames, so after the first tick the panel is up while the zoo has not
  // started.
  EXPECT_TRUE(loading->ActiveSelf());
  EXPECT_EQ(Starts(log), 0);
  ASSERT_TRUE(RunUntil(10, [&] { return Starts(log) == 1; }));
  EXPECT_EQ(environmentsBuilt, 1);
  // The environment is added beside the scene that holds the managers, which makes two.
  EXPECT_EQ(world.Scenes().SceneCount(), 2);
  EXPECT_TRUE(loading->ActiveSelf());
  // Just over the half second, so the panel is surely gone. The start count is checked again to
  // show that hiding it does not start the zoo a second time.
  RunSeconds(0.55f);
  EXPECT_FALSE(loading->ActiveSelf());
  EXPECT_EQ(Starts(log), 1);
}

TEST_F(EnvironmentLoader, ALoadDoneWithinItsFrameStartsTheZooInThatFrame) {
  engine::LogCapture log;
  Build(0);
  world.Tick(kStep);
  EXPECT_EQ(Starts(log), 1);
}

TEST_F(EnvironmentLoader, IndexOutsideTheListLoadsNothingAndStartsNothing) {
  engine::LogCapture log;
  // Stored before the first frame, because that is when the loader picks its scene.
  prefs.SetInt(std::string(keys::kEnironmentIndex), 3);
  Build(0);
  RunFrames(5);
  EXPECT_EQ(environmentsBuilt, 0);
  EXPECT_EQ(Starts(log), 0);
  EXPECT_TRUE(log.Contains("environment index 3 is outside its 1 scenes"));
}

TEST_F(EnvironmentLoader, ASecondLoadAddsAnotherEnvironmentAndStartsAgain) {
  engine::LogCapture log;
  Build(0);
  world.Tick(kStep);
  // No tick follows: with loadFrames 0 the load and the zoo start are both complete when this call
  // returns. An environment that is already loaded does not stop a second one.
  loader->LoadScene("Env");
  EXPECT_EQ(environmentsBuilt, 2);
  EXPECT_EQ(Starts(log), 2);
}

TEST_F(EnvironmentLoader, SimpleLoadReplacesTheSceneWithoutStartingAZoo) {
  engine::LogCapture log;
  Build(0);
  world.Tick(kStep);
  loader->LoadSceneSimple("Other");
  world.Tick(kStep);
  EXPECT_NE(world.Find("other-root"), nullptr);
  // The managers went with the old scene, so loader points to a destroyed component from here on.
  // The one start counted below came from the first tick.
  EXPECT_EQ(world.Find("Managers"), nullptr);
  EXPECT_EQ(Starts(log), 1);
}

TEST_F(EnvironmentLoader, DisabledWhileLoadingTheZooNeverStarts) {
  engine::LogCapture log;
  Build(3);
  world.Tick(kStep);
  // Disabled one frame into a load of three. The ten frames that follow are far more than the load
  // needs, so a start that was merely late would still be seen.
  loader->SetEnabled(false);
  RunFrames(10);
  EXPECT_EQ(Starts(log), 0);
}

}  // namespace
