// When a scene's builder is done the engine asks every component of it,
// inactive ones too, to check its scene data, once and before anything wakes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "support/world_fixture.h"

using namespace engine;

namespace {

// The checks and wake-ups of all objects append to this one list, so a test can compare their
// order across a whole scene. A registered builder fills the scene with Checked components,
// LoadScene asks for it, and one tick later the list, the log and the scene's error count are
// read. The list outlives a single test, so SetUp empties it first.
std::vector<std::string> events;

struct Checked : Component {
  int spawnPoints = 1;
  void Awake() override { events.push_back(gameObject().Name() + ".Awake"); }
  bool ValidateSceneData(Scene& scene) const override {
    // Recorded before the result is known, so a failing check is listed as well.
    events.push_back(gameObject().Name() + ".Check");
    if (spawnPoints > 0) return true;
    scene.ReportDataError("Checked '" + gameObject().Name() + "' has no spawn points");
    return false;
  }
};

class SceneDataCheck : public testing_support::WorldTest {
 protected:
  void SetUp() override { events.clear(); }
};

TEST_F(SceneDataCheck, EveryComponentIsAskedOnceBeforeAnythingWakes) {
  world.Scenes().Register("Zoo", [](Scene& s) {
    GameObject& root = s.CreateGameObject("Root");
    root.AddComponent<Checked>();
    GameObject& hidden = s.CreateGameObject("Hidden", &root.transform());
    hidden.AddComponent<Checked>();
    // Hidden is switched off while the builder still runs, so it is checked but has no Awake in
    // the expected list.
    hidden.SetActive(false);
  });
  ASSERT_TRUE(world.Scenes().LoadScene("Zoo"));
  world.Tick(kStep);
  EXPECT_EQ(events, (std::vector<std::string>{"Root.Check", "Hidden.Check", "Root.Awake"}));
  EXPECT_EQ(world.Scenes().ActiveScene()->DataErrorCount(), 0);
}

TEST_F(SceneDataCheck, BadDataIsReportedUnderTheScenesNameWithTheObject) {
  world.Scenes().Register("Zoo", [](Scene& s) {
    // The zero is set after AddComponent returns but still inside the builder, so the check sees
    // it and not the default of 1.
    s.CreateGameObject("Lion").AddComponent<Checked>()->spawnPoints = 0;
  });
  LogCapture log;
  ASSERT_TRUE(world.Scenes().LoadScene("Zoo"));
  world.Tick(kStep);
  // The component passes only the text from "Checked" onwards; the scene's name in front is added
  // by the reporting.
  EXPECT_TRUE(log.Contains("scene 'Zoo': Checked 'Lion' has no spawn points"));
  EXPECT_EQ(world.Scenes().ActiveScene()->DataErrorCount(), 1);
}

}  // namespace
