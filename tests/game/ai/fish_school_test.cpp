// The fish school: ceil(Quantity) fish spawn inside the box, swim toward
// their targets without overshooting and stay in the box; bad scene data is
// reported by the school's name and spawns nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/ai/fish_school.h"
#include "support/game_fixture.h"

namespace {

using engine::Vector3;

// Builds a pond scene with one school, lets it spawn, and then inspects the agents it holds. A
// shared loader sets up valid data and hands it to the test for changes before the first frame.
// Counts and faults come from parameter tables, while the swimming case compares positions from
// one frame to the next.
class FishSchoolTest : public testing_support::GameTest {
 protected:
  // The returned school belongs to the loaded scene, so the reference is good only while that
  // scene lives.
  game::FishAI& Load(const std::function<void(game::FishAI&)>& configure) {
    world.Scenes().Register("Pond", [configure](engine::Scene& scene) {
      engine::GameObject& holder = scene.CreateGameObject("Pond");
      holder.transform().SetPosition({10, 2, -4});
      auto& school = *holder.AddComponent<game::FishAI>();
      school.Size = {4, 2, 6};
      school.Fishes.push_back({"Fish", [](engine::GameObject& fish) {
                                 fish.AddComponent<game::FishAgent>()->StopingDistance = 0.2f;
                               }});
      // Comes after the defaults, so a test states only what differs from a valid school.
      configure(school);
    });
    EXPECT_TRUE(world.Scenes().LoadScene("Pond"));
    RunFrames(3);
    return *world.FindObjectOfType<game::FishAI>();
  }
};

struct QuantityCase {
  float quantity;
  std::size_t fish;
};

class FishQuantity : public FishSchoolTest, public testing::WithParamInterface<QuantityCase> {};

TEST_P(FishQuantity, SpawnsTheQuantityRoundedUpInsideTheBox) {
  // GetParam is static, so the lambda can call it without capturing the test.
  game::FishAI& school = Load([](game::FishAI& s) { s.Quantity = GetParam().quantity; });
  ASSERT_EQ(school.spawnedAgents.size(), GetParam().fish);
  for (const auto& fish : school.spawnedAgents) {
    EXPECT_TRUE(school.InBox(fish->transform().Position()));
    EXPECT_TRUE(school.InBox(fish->CurrentTarget));
    EXPECT_EQ(fish->transform().Parent(), &school.transform());
  }
}

// Zero is a valid quantity that spawns nothing, and 0.1 still gives one fish; 2.5 gives three.
INSTANTIATE_TEST_SUITE_P(Counts, FishQuantity,
                         testing::Values(QuantityCase{0, 0}, QuantityCase{2.5f, 3}, QuantityCase{3, 3},
                                         QuantityCase{0.1f, 1}));

TEST_F(FishSchoolTest, FishSwimWithoutOvershootAndStayInTheirBoxForAMinute) {
  game::FishAI& school = Load([](game::FishAI& s) { s.Quantity = 5; });
  ASSERT_EQ(school.spawnedAgents.size(), 5u);
  // At speed 3 a fish covers at most 0.05 units in a frame; the small extra absorbs float
  // rounding.
  const float step = 3 * (1.0f / 60) + 1e-4f;  // MovementSpeed x frame time
  int retargets = 0;
  for (int frame = 0; frame < 60 * 60; ++frame) {
    // Targets are saved before the frame because a fish may choose a new one during it, and its
    // step must be judged against the old one.
    std::vector<Vector3> before, targets;
    for (const auto& fish : school.spawnedAgents) {
      before.push_back(fish->transform().Position());
      targets.push_back(fish->CurrentTarget);
    }
    RunFrames(1);
    for (std::size_t i = 0; i < before.size(); ++i) {
      Vector3 now = school.spawnedAgents[i]->transform().Position();
      ASSERT_LE(engine::Distance(before[i], now), step);
      // A fish that overshot could end up farther from its target than it began; the distance may
      // grow only by rounding.
      ASSERT_LE(engine::Distance(now, targets[i]), engine::Distance(before[i], targets[i]) + 1e-4f);
      ASSERT_TRUE(school.InBox(now, 1e-3f)) << "frame " << frame;
      if (!(school.spawnedAgents[i]->CurrentTarget == targets[i])) ++retargets;
    }
  }
  EXPECT_GT(retargets, 20) << "fish near their target pick a new one";
}

// One way to break a valid school, with the text expected after its name in the log.
struct BadSchool {
  const char* what;
  std::function<void(game::FishAI&)> spoil;
  const char* report;
};

class FishSchoolRefusal : public FishSchoolTest, public testing::WithParamInterface<BadSchool> {};

TEST_P(FishSchoolRefusal, IsReportedByNameAndSpawnsNothing) {
  engine::LogCapture log;
  game::FishAI& school = Load([](game::FishAI& s) {
    // Starts from a valid quantity, so the spoiled value is the only fault in the data.
    s.Quantity = 3;
    GetParam().spoil(s);
  });
  EXPECT_TRUE(log.Contains(std::string("FishAI 'Pond' ") + GetParam().report)) << GetParam().what;
  EXPECT_GT(world.Scenes().GetSceneByName("Pond")->DataErrorCount(), 0);
  EXPECT_TRUE(school.spawnedAgents.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FishSchoolRefusal,
    testing::Values(BadSchool{"no templates", [](game::FishAI& s) { s.Fishes.clear(); }, "has no fish templates"},
                    BadSchool{"negative", [](game::FishAI& s) { s.Quantity = -1; }, "has Quantity -1.0"},
                    BadSchool{"not a number", [](game::FishAI& s) { s.Quantity = std::nanf(""); }, "has Quantity nan"},
                    BadSchool{"flat box", [](game::FishAI& s) { s.Size = {4, 0, 6}; }, "has a Size with no volume"},
                    BadSchool{"infinite box",
                              [](game::FishAI& s) { s.Size.x = std::numeric_limits<float>::infinity(); },
                              "has a Size with no volume"}),
    [](const auto& fault) {
      // Test names may not contain spaces, so "not a number" becomes "not_a_number".
      std::string name = fault.param.what;
      for (char& c : name)
        if (c == ' ') c = '_';
      return name;
    });

}  // namespace
